// The working state of the AC analysis, kept beside the circuit record: the real and
// imaginary nodal matrices, the two admittance blocks (which carry y11..y22 out of
// AssembleAndReduce) and the intermediate values of the two-port quantities.
// Nothing in it outlives a frequency point; each call rebuilds what it reads, except
// what follows the circuit alone and not the frequency: the groups of coupled
// inductors and the fast point's state (its plan of element inputs, node order
// and matrix pattern, and the program built on it), derived again only when the
// record fields they come from change.
#pragma once

#include <cstddef>

#include "ac/inductor_groups.h"
#include "network/network.h"

namespace ac {

// Values carried from one two-port routine to the next at one frequency.
struct TwoPortWork {
  double ProductRe = 0.0;  // p = y12 * y21
  double ProductIm = 0.0;
  double SourceSide = 0.0;  // S = Gs + g11
  double LoadSide = 0.0;    // L = Gl + g22
  double GainRe = 0.0;      // Q, the last gain computed
  double GainIm = 0.0;
  double GainSquared = 0.0;  // |Q|^2
  double Phase = 0.0;        // degrees, set by GainAndPhase
};

// The fast point's state, private to the analysis (fast_point/fast_point.h says
// what it holds): room for it here, so that the plain state does not depend on
// its layout.  It is made in the room at the first point.
struct FastPointArea {
  static constexpr std::size_t kBytes = 711760;
  FastPointArea() = default;
  FastPointArea(const FastPointArea&) = delete;  // the state is made in place, never copied
  FastPointArea& operator=(const FastPointArea&) = delete;
  bool Made = false;
  alignas(16) unsigned char Bytes[kBytes];  // the state's alignment: a wider one slows the point
};

struct AcAnalysis {
  network::NetworkMatrix ConductanceMatrix;  // real parts, mS
  network::NetworkMatrix SusceptanceMatrix;  // imaginary parts, mS
  // y11, y12, y21, y22 after AssembleAndReduce: real parts in BlockG.y[0..3],
  // imaginary parts in BlockB.y[0..3].
  network::AdmittanceBlock BlockG;
  network::AdmittanceBlock BlockB;
  TwoPortWork Work;
  InductorGroups Groups;  // of the plain analysis (AssembleAndReducePlain)
  FastPointArea Fast;     // of AssembleAndReduce
};

}  // namespace ac
