#include "ac/transistor_tables.h"

#include "base/real6.h"

namespace ac {

namespace {

constexpr TransistorSet kBuiltIn[3] = {
    {{0.5, 0.001, -34.0, 0.006}, {0.1, 0.007, 0.25, 0.02}},         // bipolar
    {{0.004, 0.004, 5.0, 0.1}, {0.017, 0.0002, -0.0002, 0.01}},     // FET
    {{0.01, 0.003, 2.0, 0.02}, {0.1, 0.002, -0.02, 0.001}},         // MOSFET
};

}  // namespace

const TransistorSet& BuiltInTransistor(int type) { return kBuiltIn[type - 1]; }

double CarriedSusceptance(double b, const Frequency& f) {
  double t = f.ratio * f.referenceFrequency * f.megahertzPerUnit / f.measurementFrequency;
  // A reference frequency of 0 (only a damaged file holds one) would divide by 0.
  if (!(t > 0.0)) t = base::Real6::MinPositive();
  return b > 0.0 ? b * t : b / t;
}

}  // namespace ac
