// The working state of the AC analysis, kept beside the circuit record: the real and
// imaginary nodal matrices, the two admittance blocks (which carry y11..y22 out of
// AssembleAndReduce) and the intermediate values of the two-port quantities.
// Nothing in it outlives a frequency point; each call rebuilds what it reads, except
// what follows the circuit alone and not the frequency: the point plan (element
// values, node order, matrix pattern), the point program built on it and the
// groups of coupled inductors, derived again only when the record fields they
// come from change.
#pragma once

#include "ac/inductor_groups.h"
#include "ac/fast_point/point_plan.h"
#include "ac/fast_point/point_program.h"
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

struct AcAnalysis {
  network::NetworkMatrix ConductanceMatrix;  // real parts, mS
  network::NetworkMatrix SusceptanceMatrix;  // imaginary parts, mS
  // y11, y12, y21, y22 after AssembleAndReduce: real parts in BlockG.y[0..3],
  // imaginary parts in BlockB.y[0..3].
  network::AdmittanceBlock BlockG;
  network::AdmittanceBlock BlockB;
  TwoPortWork Work;
  InductorGroups Groups;  // of the plain analysis (AssembleAndReducePlain)
  PointPlan Plan;         // of AssembleAndReduce
  PointProgram Program;   // of AssembleAndReduce: its stamps and work area
};

}  // namespace ac
