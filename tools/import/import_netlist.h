// A SPICE netlist made into a circuit of the programs: a KWEL circuit (.KWE) for
// a transient netlist, a PUXAN/ZEPIN circuit (.PUX) for a two-port.  The entry
// point that spice2circuit and the fuzz targets call: text in, a circuit-file
// image or a refusal out, nothing read or written elsewhere.
//
// Values are stored as the programs' entry dialogues store them: every value is
// turned into the number the user would type (in the circuit's units) and handed
// to the dialogues' own conversion routines.  What cannot be held is refused with
// the line and the reason; what is held only in part (a model parameter the
// programs' fixed devices do not have) is named in a warning.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "tools/import/netlist_deck.h"

namespace circuit_import {

enum class Target { Unknown, Transient, FrequencyDomain };

struct ImportOptions {
  Target target = Target::Unknown;  // Unknown: from the netlist (see ChooseTarget)
  // The two-port of a .PUX: node names of the netlist, Rg and Rl in Ohm.  Empty
  // names and 0 resistances: from the netlist's notes or its drive and load.
  std::string inputPlus, inputMinus, outputPlus, outputMinus;
  double sourceOhm = 0.0;
  double loadOhm = 0.0;
  std::string fileName;  // the circuit file's name, as the programs keep it; may be empty
};

struct NodeName {
  std::string name;  // as in the netlist, lower-cased; "0" for ground
  int number = 0;
};

// A warning: the line it concerns and the text.
struct Warning {
  int line = 0;
  std::string text;
};

struct ImportResult {
  bool ok = false;
  Refusal refusal;  // when not ok: refusal.line >= 1
  Target target = Target::Unknown;
  std::string image;                  // the circuit file's bytes
  std::vector<Warning> warnings;
  std::vector<NodeName> nodes;        // the mapping, by number
};

ImportResult ImportNetlist(std::string_view text, const ImportOptions& options = {});

}  // namespace circuit_import
