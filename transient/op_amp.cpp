#include "transient/op_amp.h"

#include <cmath>

#include "transient/convergence.h"

namespace transient {

namespace {
constexpr double kInputConductance = 0.001;  // 1 MOhm, mS
constexpr double kOutputConductance = 100.0; // 10 Ohm, mS
constexpr double kFullGain = 100000.0;
constexpr double kKnee = 0.95;  // the soft limiting starts at 95 % of the half range
constexpr double kBand = 0.05;  // the outer band it works in
// Limiting divides the working gain by (1 + w)² in every iteration; an op amp
// held far beyond its limits would take it down to 0, after which the divisions
// by it fail and doubling never brings it back.  Limiting keeps it at least
// kSmallestGain (the record's reals hold it); once the inputs drive the output
// back into its range the gain restarts from kRegrowFloor, ten doublings below
// its full value.
constexpr double kSmallestGain = 1e-30;
constexpr double kRegrowFloor = kFullGain / 1024.0;

// The working gain with at least the magnitude `floor`; a gain of 0 takes the
// sign entry gives it (the working gain is the negated entered gain).
double AtLeast(double g, double floor) {
  if (std::fabs(g) >= floor) return g;
  return g > 0.0 ? floor : -floor;
}
}  // namespace

void AddOpAmps(Assembly& a) {
  const kwel_record::CircuitRecord& rec = a.record;
  for (int k = 1; k <= rec.OpAmpCount; ++k) {
    const double gain = rec.OpAmpGain(k);
    const double bias = rec.OpAmpBias(k);
    network::AdmittanceBlock block{};
    block.Yaa() = kInputConductance;
    block.Yab() = -kInputConductance;
    block.Yba() = -kInputConductance;
    block.Ybb() = kInputConductance;
    block.Yca() = kOutputConductance * gain;
    block.Ycb() = -kOutputConductance * gain;
    block.Ycc() = kOutputConductance;
    const int output = rec.OpAmpOutput(k);
    const int common = rec.OpAmpCommon(k);
    network::StampFourTerminal(rec.OpAmpMinusInput(k), rec.OpAmpPlusInput(k), output, common, block, a.matrix);
    a.Inject(output, kOutputConductance * bias);
    a.Inject(common, -kOutputConductance * bias);
  }
}

void UpdateOpAmp(kwel_record::CircuitRecord& rec, int k, const network::NodeVector& v, double tolerance) {
  double g = AtLeast(-static_cast<double>(rec.OpAmpGain(k)), kSmallestGain);  // the working gain
  const double upper = rec.OpAmpUpperLimit(k);
  const double lower = rec.OpAmpLowerLimit(k);
  const double half = (upper - lower) / 2.0;
  const double mid = upper - half;
  const double out = v(rec.OpAmpOutput(k)) - v(rec.OpAmpCommon(k));
  const double x = out / g - mid / g;
  const double lim = kKnee * half / g;

  double bias = 0.0;
  double hs = 0.0;  // the half range towards the limit being approached
  bool limiting = true;
  if (x < lim) {
    hs = half;
  } else if (-lim < x) {
    hs = -half;
  } else {
    limiting = false;
  }
  if (!limiting) {
    // Linear range: keep the present output as the bias; the gain grows back
    // towards its full value after limiting.
    bias = out;
    if (std::fabs(g) < kFullGain) {
      g = AtLeast(g, kRegrowFloor / 2.0);
      g = 2.0 * g;
      rec.NotConverged = 1;
    }
  } else {
    const double w = (g * x - kKnee * hs) / hs / kBand;
    rec.OpAmpLimiterWork = w;
    bias = kKnee * hs + kBand * hs / (1.0 / w + 1.0) + mid;
    g = AtLeast(g / (w + 1.0) / (w + 1.0), kSmallestGain);
    // Inputs that drive the output back into its range (a reduced gain would
    // hold it at the limit for ever) give the gain back its floor to grow from.
    const double drive = -g * (v(rec.OpAmpPlusInput(k)) - v(rec.OpAmpMinusInput(k)));
    if (drive * hs < 0.0) g = AtLeast(g, kRegrowFloor);
  }
  rec.OpAmpGain(k) = -g;
  rec.OpAmpBias(k) = bias;

  // The output against the model's new bias.
  rec.OpAmpCheckValue = out;
  UpdateIterate(rec.OpAmpCheckValue, bias, tolerance, rec.NotConverged);
}

}  // namespace transient
