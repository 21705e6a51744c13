/*
 * Turns a frequency and a normalised admittance into three texts and draws them side by side on
 * one row.
 */
#include "zepin/readout.h"

#include <cmath>

#include "base/number_format.h"

namespace zepin {

std::string ReadoutFrequency(char prefix, double f) {
  return base::FormatFixed(f, 6, 2) + " " + std::string(1, prefix) + "Hz: ";
}

std::string ReadoutReal(double gValue) { return base::FormatExp(gValue, 9); }

std::string ReadoutImaginary(double bValue) {
  // The sign is split off so that it comes before the j: -0.5 gives "-j" and then 0.5 in exponent
  // form.
  return std::string(bValue < 0.0 ? "-" : "+") + "j" + base::FormatExp(std::fabs(bValue), 9);
}

void ShowReadout(platform::GraphicsDevice& g, char prefix, double f, double gValue, double bValue, int row) {
  g.OutTextXY(kReadoutFrequencyX, row, ReadoutFrequency(prefix, f));
  g.OutTextXY(kReadoutRealX, row, ReadoutReal(gValue));
  g.OutTextXY(kReadoutImaginaryX, row, ReadoutImaginary(bValue));
}

}  // namespace zepin
