/*
 * Computes the terminated admittances and the gains of a two-port from its y-parameters in real
 * arithmetic, real and imaginary parts apart. PrepareTwoPort puts the shared product and the two
 * loaded conductances into analysis.Work, and the other functions read them there. The gain
 * functions run it themselves; the admittance functions rely on an earlier call with the same
 * parameters and resistances.
 */
#include "ac/two_port.h"

namespace ac {

namespace {

struct Y {
  double g11, g12, g21, g22, b11, b12, b21, b22;
};

Y ParametersOf(const AcAnalysis& analysis) {
  // The four entries lie row by row: 11, 12, 21, 22.
  const double* g = analysis.BlockG.y;
  const double* b = analysis.BlockB.y;
  return Y{g[0], g[1], g[2], g[3], b[0], b[1], b[2], b[3]};
}

// Each gain result goes through here, the zero ones too, so the stored parts and their square
// agree.
double SetGain(TwoPortWork& work, double re, double im) {
  work.GainRe = re;
  work.GainIm = im;
  work.GainSquared = re * re + im * im;
  return work.GainSquared;
}

}  // namespace

void PrepareTwoPort(const ac_record::AcCircuitRecord& record, AcAnalysis& analysis) {
  const Y y = ParametersOf(analysis);
  TwoPortWork& w = analysis.Work;
  w.ProductRe = y.g12 * y.g21 - y.b12 * y.b21;
  w.ProductIm = y.g12 * y.b21 + y.b12 * y.g21;
  // Only the conductances are stored; b11 and b22 are no part of them and must be brought in
  // separately wherever the full admittance is needed.
  w.SourceSide = 1.0 / static_cast<double>(record.SourceResistance) + y.g11;
  w.LoadSide = 1.0 / static_cast<double>(record.LoadResistance) + y.g22;
}

namespace {
// A port's own admittance g + jb, less y12·y21 over the other port's y plus its
// termination (conductance part `side`, susceptance `otherB`); exactly 0 there
// leaves the port alone.
Admittance Terminated(double g, double b, double side, double otherB, const TwoPortWork& w) {
  // The quotient is formed by multiplying with the conjugate of side + j otherB. With p = 4, side
  // = 2 and otherB = 0, d is 4 and the term taken off g is 4 * 2 / 4 = 2.
  const double d = side * side + otherB * otherB;
  if (d == 0.0) return Admittance{g, b};
  return Admittance{g - (w.ProductRe * side + w.ProductIm * otherB) / d,
                    b - (w.ProductIm * side - w.ProductRe * otherB) / d};
}
}  // namespace

Admittance InputAdmittance(const AcAnalysis& analysis) {
  const Y y = ParametersOf(analysis);
  return Terminated(y.g11, y.b11, analysis.Work.LoadSide, y.b22, analysis.Work);
}

Admittance OutputAdmittance(const AcAnalysis& analysis) {
  const Y y = ParametersOf(analysis);
  // The mirror image of the input case: the far port is now port 1, so its loaded conductance goes
  // with b11.
  return Terminated(y.g22, y.b22, analysis.Work.SourceSide, y.b11, analysis.Work);
}

double VoltageGain(const ac_record::AcCircuitRecord& record, AcAnalysis& analysis) {
  PrepareTwoPort(record, analysis);
  const Y y = ParametersOf(analysis);
  TwoPortWork& w = analysis.Work;
  const double deltaRe = w.SourceSide * w.LoadSide - y.b11 * y.b22 - w.ProductRe;
  const double deltaIm = w.SourceSide * y.b22 + y.b11 * w.LoadSide - w.ProductIm;
  const double m = deltaRe * deltaRe + deltaIm * deltaIm;
  if (m == 0.0) return SetGain(w, 0.0, 0.0);
  const double rg = record.SourceResistance;
  // This is -y21 times the conjugate of Delta over Rg |Delta|^2; the minus sign is already worked
  // into the imaginary part by the swapped order of its terms.
  return SetGain(w, -(y.g21 * deltaRe + y.b21 * deltaIm) / rg / m, (y.g21 * deltaIm - y.b21 * deltaRe) / rg / m);
}

double CurrentGain(const ac_record::AcCircuitRecord& record, AcAnalysis& analysis) {
  PrepareTwoPort(record, analysis);
  const Y y = ParametersOf(analysis);
  TwoPortWork& w = analysis.Work;
  const double rl = record.LoadResistance;
  // The determinant uses the bare g11 and g22, not the loaded sums in Work, since Rl enters as a
  // factor here. In mS and kOhm the product is again in mS and can be added to y11.
  const double dRe = (y.g11 * y.g22 - y.b11 * y.b22 - w.ProductRe) * rl + y.g11;
  const double dIm = (y.g11 * y.b22 + y.b11 * y.g22 - w.ProductIm) * rl + y.b11;
  const double m = dRe * dRe + dIm * dIm;
  if (m == 0.0) return SetGain(w, 0.0, 0.0);
  return SetGain(w, (y.g21 * dRe + y.b21 * dIm) / m, (y.b21 * dRe - y.g21 * dIm) / m);
}

}  // namespace ac
