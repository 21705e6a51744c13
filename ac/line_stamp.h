// The two-port of a uniform transmission line with attenuation A (nepers), electrical
// length theta (radians) and characteristic admittance Y0 (mS):
//   ys = Y0 coth(gamma),  ym = -Y0 / sinh(gamma),  gamma = A + j theta,
// the current into begin+ being ys Vb + ym Ve and into end+ ym Vb + ys Ve.
//
// Two limits keep every result finite.  The attenuation is taken as at most
// kLineAttenuationLimit nepers in magnitude (e^A stays inside the real format; the
// two ends are then isolated far below any shown digit).  A line whose
// |2 sinh(gamma)|^2 falls below kLineVanishingSquare (a lossless line whose
// electrical length is a whole number of half wavelengths, zero included, where
// coth and 1/sinh have poles) is taken as the lossless line of
// 2 sinh(gamma) = j sqrt(kLineVanishingSquare) and 2 cosh(gamma) = 2 cos(theta)
// rounded to +-2: a susceptance of about 2E15 * Y0 that ties the end voltage to
// the begin voltage with the sign of cos(theta), which is what such a line does
// (an odd number of half wavelengths inverts, an even one repeats).
#pragma once

namespace ac {

inline constexpr double kLineAttenuationLimit = 88.0;
inline constexpr double kLineVanishingSquare = 1.0E-30;

struct LineAdmittances {
  double SelfRe, SelfIm;      // ys
  double MutualRe, MutualIm;  // ym
};

LineAdmittances ComputeLine(double attenuation, double theta, double admittance);

// ComputeLine in two steps: the factors of the attenuation alone, which do not
// change with the frequency, then the admittances at the electrical length theta.
// ComputeLine(A, theta, Y0) is ComputeLineWith(LineFactorsOf(A), theta, Y0).
struct LineFactors {
  double Difference;  // e^A - e^-A
  double Sum;         // e^A + e^-A
};
LineFactors LineFactorsOf(double attenuation);
LineAdmittances ComputeLineWith(const LineFactors& factors, double theta, double admittance);

}  // namespace ac
