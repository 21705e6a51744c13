/*
 * Evaluates exponential junctions as a current and its slope, which is what a Newton step needs.
 * ExpCurrent caps the voltage and supplies the exponential; JunctionCurrent and DiodeModel
 * subtract the saturation current and, past the cap, add the tangent. AddDiodes stamps the slope
 * as a conductance and the remainder as a current source, at the stored iterate.
 */
#include "transient/junctions.h"

#include <cmath>

namespace transient {

namespace {
constexpr double kClampVoltage = 0.8;
constexpr double kExponentFloor = -88.0;
constexpr double kBipolarIs = 1.0E-10;
constexpr double kBipolarVt = 0.026;
constexpr double kDiodeIs = 1.0E-6;
constexpr double kDiodeVt = 0.04;
}  // namespace

ExpResult ExpCurrent(double v, double is, double vt) {
  const double vc = v > kClampVoltage ? kClampVoltage : v;
  const double x = vc / vt;
  const double e = x > kExponentFloor ? std::exp(x) : 0.0;
  // Also true at exactly 0.8 V, where the callers' tangent term is zero.
  return ExpResult{is * e, vc == kClampVoltage};
}

JunctionResult JunctionCurrent(double p1, double p2) {
  const double v = p1 - p2;
  const ExpResult law = ExpCurrent(v, kBipolarIs, kBipolarVt);
  const double g = law.current / kBipolarVt;
  double current = law.current - kBipolarIs;
  if (law.clamped) current = current + (v - kClampVoltage) * g;
  return JunctionResult{current, g};
}

JunctionResult DiodeModel(double v) {
  const ExpResult law = ExpCurrent(v, kDiodeIs, kDiodeVt);
  const double g = law.current / kDiodeVt;
  double current = law.current - kDiodeIs;
  // At v = 0.84 the excess of 0.04 V times g, which is law.current / 0.04, adds one more
  // law.current.
  if (law.clamped) current = current + (v - kClampVoltage) * g;
  return JunctionResult{current, g};
}

void AddDiodes(Assembly& a) {
  const kwel_record::CircuitRecord& rec = a.record;
  for (int k = 1; k <= rec.DiodeCount; ++k) {
    const double v = rec.DiodeVoltage(k);
    const JunctionResult diode = DiodeModel(v);
    const double j = diode.current - v * diode.conductance;  // the linearised diode's current at 0 V
    const int anode = rec.DiodeAnode(k);
    const int cathode = rec.DiodeCathode(k);
    network::StampConductance(anode, cathode, diode.conductance, a.matrix);
    a.Inject(anode, -j);
    a.Inject(cathode, j);
  }
}

}  // namespace transient
