/*
 * Computes line admittances from doubled hyperbolic functions, split so that the exponential of
 * the attenuation can be kept while the electrical length changes.
 */
#include "ac/line_stamp.h"

#include <algorithm>
#include <cmath>

namespace ac {

LineFactors LineFactorsOf(double attenuation) {
  const double a = std::exp(std::clamp(attenuation, -kLineAttenuationLimit, kLineAttenuationLimit));
  return LineFactors{a - 1.0 / a, a + 1.0 / a};
}

LineAdmittances ComputeLine(double attenuation, double theta, double admittance) {
  return ComputeLineWith(LineFactorsOf(attenuation), theta, admittance);
}

LineAdmittances ComputeLineWith(const LineFactors& factors, double theta, double admittance) {
  const double c = std::cos(theta);
  const double s = std::sin(theta);
  // Twice sinh and cosh of gamma.
  double shRe = factors.Difference * c;
  double shIm = factors.Sum * s;
  double chRe = factors.Sum * c;
  double chIm = factors.Difference * s;
  double shSquare = shRe * shRe + shIm * shIm;
  if (!(shSquare >= kLineVanishingSquare)) {
    shRe = 0.0;
    shIm = std::sqrt(kLineVanishingSquare);
    chRe = c < 0.0 ? -2.0 : 2.0;  // an odd number of half wavelengths inverts
    chIm = 0.0;
    shSquare = kLineVanishingSquare;
  }
  // Dividing by a complex number is multiplying by its conjugate over its square. The doubling
  // cancels in the self term and leaves the factor 2 in the mutual one: a lossless quarter wave
  // has shIm = 2, k = Y0 / 4 and MutualIm = Y0.
  const double k = admittance / shSquare;
  return LineAdmittances{(shRe * chRe + shIm * chIm) * k, (shRe * chIm - shIm * chRe) * k, -2.0 * shRe * k,
                         2.0 * shIm * k};
}

}  // namespace ac
