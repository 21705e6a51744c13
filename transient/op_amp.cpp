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
}  // namespace

void AddOpAmps(Assembly& a) {
  const kwel::CircuitRecord& rec = a.record;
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

void UpdateOpAmp(kwel::CircuitRecord& rec, int k, const network::NodeVector& v, double tolerance) {
  double g = -static_cast<double>(rec.OpAmpGain(k));  // the working gain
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
      g = 2.0 * g;
      rec.NotConverged = 1;
    }
  } else {
    const double w = (g * x - kKnee * hs) / hs / kBand;
    rec.OpAmpLimiterWork = w;
    bias = kKnee * hs + kBand * hs / (1.0 / w + 1.0) + mid;
    g = g / (w + 1.0) / (w + 1.0);
  }
  rec.OpAmpGain(k) = -g;
  rec.OpAmpBias(k) = bias;

  // The output against the model's new bias.
  rec.OpAmpCheckValue = out;
  UpdateIterate(rec.OpAmpCheckValue, bias, tolerance, rec.NotConverged);
}

}  // namespace transient
