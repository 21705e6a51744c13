/*
 * Writes the starting values of a circuit straight into the record: ports first, then the real
 * lists, the transistor parameters and finally the node arrays as one block of bytes. The fields
 * it does not name are left alone, so it is no full clearing of the record.
 */
#include "ac_record/fresh_circuit.h"

#include <cstring>

namespace ac_record {

namespace {

void FillReals(RealList& list, double value) {
  for (Real6& r : list) r = value;
}

}  // namespace

void FreshCircuit(AcCircuitRecord& record) {
  record.InputPlus = 1;
  record.InputMinus = 2;
  record.OutputMinus = 2;
  record.ReferenceFrequency = 1.0;

  for (RealList* list :
       {&record.ResistorConductance, &record.CapacitorSusceptance, &record.InductorSusceptance, &record.InductorQ,
        &record.SourceTransconductance, &record.LineAttenuation, &record.LineAdmittance, &record.LineAngle,
        &record.LineLength, &record.MutualSelfA, &record.MutualSelfB, &record.MutualCoupling, &record.MutualFactor,
        &record.MutualSpare}) {
    FillReals(*list, 0.0);
  }
  for (TransistorParameters& p : record.TransistorParameterList) {
    for (Real6& g : p.G) g = 1.0;
    for (Real6& b : p.B) b = 1.0;
    p.Spare = 1.0;
  }
  // The 24 node arrays lie back to back, from ResistorNodeA to CoupledInductorB.
  constexpr std::size_t first = offsetof(AcCircuitRecord, ResistorNodeA);
  // One past the last byte of CoupledInductorB. The assertion below stops the build if the span is
  // no longer 24 arrays of one byte per element.
  constexpr std::size_t end = offsetof(AcCircuitRecord, CoupledInductorB) + kElementLimit;
  static_assert(end - first == 24 * kElementLimit);
  std::memset(ImageBytes(record) + first, 1, end - first);
  std::memset(record.NodeOrder, 1, sizeof record.NodeOrder);
}

}  // namespace ac_record
