#include "ac_record/mutual_terms.h"

#include <cmath>

namespace ac_record {

MutualTerms ComputeMutualTerms(double k, double susceptanceA, double susceptanceB) {
  const double leak = 1.0 - k * k;
  const double factor = k * k / leak;
  // |bA bB|: the product of two inductive susceptances is positive; the magnitude
  // keeps a hand-made pair of mixed signs from producing a NaN.
  const double mean = std::sqrt(std::fabs(susceptanceA * susceptanceB));
  return MutualTerms{susceptanceA * factor, susceptanceB * factor, -k * mean / leak};
}

}  // namespace ac_record
