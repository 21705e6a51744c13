/*
 * Takes the voltages of the latest solve, forms each device's controlling voltages from its node
 * numbers, and stores them while measuring how far they moved. Storing and measuring are one step,
 * so a second call with the same voltages finds diodes and transistors unmoved.
 */
#include "transient/convergence.h"

#include <cmath>

#include "transient/op_amp.h"

namespace transient {

void UpdateIterate(base::Real6& s, double u, double tolerance, std::uint8_t& notConverged) {
  const double old = s;
  s = u;
  const double d = static_cast<double>(s) - old;
  // The flag is only ever set here, so a later device at rest cannot hide an earlier move. With a
  // tolerance of 0.001, a step from 0.650 to 0.652 sets it.
  if (std::fabs(d) > tolerance) notConverged = 1;
}

void CheckConvergence(kwel_record::CircuitRecord& rec, const network::NodeVector& v, double tolerance,
                      RunControl& control, bool& stopRequested) {
  rec.NotConverged = 0;
  for (int i = 1; i <= rec.NonlinearKindCount; ++i) {
    switch (kwel_record::NonlinearKind(rec, i)) {
      case 'D':
        for (int k = 1; k <= rec.DiodeCount; ++k) {
          UpdateIterate(rec.DiodeVoltage(k), v(rec.DiodeAnode(k)) - v(rec.DiodeCathode(k)), tolerance, rec.NotConverged);
        }
        break;
      case 'T':
        for (int k = 1; k <= rec.TransistorCount; ++k) {
          const double emitter = v(rec.TransistorEmitter(k));
          UpdateIterate(rec.TransistorVbe(k), v(rec.TransistorBase(k)) - emitter, tolerance, rec.NotConverged);
          UpdateIterate(rec.TransistorVce(k), v(rec.TransistorCollector(k)) - emitter, tolerance, rec.NotConverged);
        }
        break;
      case 'O':
        for (int k = 1; k <= rec.OpAmpCount; ++k) UpdateOpAmp(rec, k, v, tolerance);
        break;
      default: break;
    }
  }
  if (control.KeyWaiting()) stopRequested = true;
}

}  // namespace transient
