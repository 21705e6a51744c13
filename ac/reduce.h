// The reduction of the complex nodal matrix to the two-port between the input pair
// and the output pair.
#pragma once

#include <cstdint>

#include "ac/ac_analysis.h"
#include "ac_record/circuit_record.h"

namespace ac {

// The output pair as the reduction uses it.  When OutputPlus is one of the input
// nodes the pair is taken the other way round (Plus = OutputMinus), so that the
// port node at position 2 of the order is never an input node; y12 and y21 of the
// reversed port are the negatives of those of the pair as typed.
struct OutputPort {
  int Plus;
  int Minus;
  bool Reversed;
};

// A pivot of magnitude 0 (a node whose own admittance cancels or is missing while
// others still couple through it) is taken as the small real sqrt(1E-15), squared
// magnitude 1E-15: the couplings through the node then come out very large, as
// for a node held by a tiny admittance, instead of vanishing.
inline constexpr double kZeroPivotSquare = 1.0E-15;
inline constexpr double kZeroPivot = 3.1622776601683794E-8;  // sqrt(kZeroPivotSquare)

// The output pair as the reduction uses it (see OutputPort).
OutputPort ChooseOutputPort(const ac_record::AcCircuitRecord& record);

// NodeOrder[1] = InputPlus, [2] = port.Plus, [NodeCount] = InputMinus, positions
// 3..NodeCount-1 the remaining nodes in increasing order.
void ArrangeNodes(ac_record::AcCircuitRecord& record, const OutputPort& port);
// The same order written to order[0..NodeCount-1] (position k at order[k - 1]).
void ArrangeNodes(const ac_record::AcCircuitRecord& record, const OutputPort& port, std::uint8_t* order);

// With port.Minus != InputMinus: adds row port.Plus to row port.Minus, then column
// port.Plus to column port.Minus, in both matrices.  The variable at port.Plus is
// then the port voltage and its equation carries the port current.
void FoldOutputPort(const ac_record::AcCircuitRecord& record, const OutputPort& port, AcAnalysis& analysis);

// Complex elimination of the nodes at positions NodeCount-1 down to 3, pivoting on
// the largest diagonal magnitude among positions 3..k (the first of equal ones); a
// pivot of magnitude 0 is taken as the real sqrt(1E-15) (squared magnitude 1E-15),
// so what couples through that node becomes very large.  Products with a zero row
// or column factor are skipped.  Positions 1 and 2 are left holding the
// reduced 2 x 2 matrix; NodeOrder records the elimination order.
//
// ReducePlain scans the full rows and columns of the positions still to be
// eliminated in the analysis's matrices; the fast point's Reduce
// (fast_point/sparse_reduce.h) gives the same bits.
void ReducePlain(ac_record::AcCircuitRecord& record, AcAnalysis& analysis);

}  // namespace ac
