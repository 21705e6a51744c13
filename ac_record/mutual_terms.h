// The coupling terms of a mutual inductance, derived once when the element is typed.
//
// Two inductors with stored susceptances bA = -1000 / (w0 La) and bB = -1000 / (w0 Lb)
// (mS at the reference frequency) and coupling factor k have, with M = k sqrt(La Lb),
// the admittance matrix (1 / jw) [[La, M], [M, Lb]]^-1, that is
//   jw-scaled:  Y_AA = j bA / (r (1 - k^2)),  Y_BB = j bB / (r (1 - k^2)),
//               Y_AB = j k sqrt(bA bB) / (r (1 - k^2))        (r = w / w0).
// The inductors' own stamps give j bA / r and j bB / r; the block of the mutual
// inductance adds MutualSelfA / r and MutualSelfB / r on the diagonal and
// -MutualCoupling / r across, so
//   MutualSelfA = bA k^2 / (1 - k^2),  MutualSelfB = bB k^2 / (1 - k^2),
//   MutualCoupling = -k sqrt(bA bB) / (1 - k^2).
// The sign of the cross term is that of both b-nodes being the dotted ends.
#pragma once

namespace ac_record {

struct MutualTerms {
  double SelfA;
  double SelfB;
  double Coupling;
};

// k is the coupling as a fraction (0 <= k < 1); susceptanceA and susceptanceB are the
// InductorSusceptance values of the two inductors (both negative for real inductors).
MutualTerms ComputeMutualTerms(double k, double susceptanceA, double susceptanceB);

}  // namespace ac_record
