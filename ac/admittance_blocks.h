// The terms in which each element kind describes its stamp: an element has up to
// four terminals and one or two blocks on them, each a form of stamp into the real
// (G) or the imaginary (B) nodal matrix, and fills the values of its blocks at a
// frequency.  The plain analysis places the blocks into the matrices as it goes;
// the fast point records once where each block's values go and per point only
// computes the values.  Both read the same description (element_stamps.h).
#pragma once

#include <cstdint>

#include "ac_record/circuit_record.h"
#include "ac/inductor_groups.h"
#include "ac/point_frequency.h"

namespace ac {

enum class Part : std::uint8_t { G, B };  // the real or the imaginary matrix

enum class Form : std::uint8_t {
  Conductance,       // between terminals 0 and 1; one value
  Transconductance,  // controlled by 0, 1, driving into 2 and out of 3 (network::StampTransconductance); one value
  Coupling,          // + (0, 2), - (0, 3), - (1, 2), + (1, 3); one value
  ThreeTerminal,     // 0, 1 against 2 (network::StampThreeTerminal); four values
  FourTerminal,      // 0, 1, 2 against 3 (network::StampFourTerminal); nine values
};

constexpr int ValueCount(Form form) {
  return form == Form::ThreeTerminal ? 4 : form == Form::FourTerminal ? 9 : 1;
}

constexpr int TerminalCount(Form form) {
  return form == Form::Conductance ? 2 : form == Form::ThreeTerminal ? 3 : 4;
}

// One block of an element.  A block whose values do not follow the frequency is
// the same at every point.
struct Block {
  Form form;
  Part part;
  bool followsFrequency;
};

struct Terminals {
  int node[4];
};

// Where the elements come from: the record, and the groups of coupled inductors
// derived from it.
struct ElementSource {
  const ac_record::AcCircuitRecord& record;
  const InductorGroups& groups;
};

// The values of all blocks of a kind, block after block.
template <class Kind>
constexpr int KindValueCount() {
  int n = 0;
  for (const Block& b : Kind::kBlocks) n += ValueCount(b.form);
  return n;
}

// The terminals an element of a kind uses.
template <class Kind>
constexpr int KindTerminalCount() {
  int n = 0;
  for (const Block& b : Kind::kBlocks) n = TerminalCount(b.form) > n ? TerminalCount(b.form) : n;
  return n;
}

}  // namespace ac
