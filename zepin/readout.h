// One row of the readout in the chart's top-left corner: a frequency and the
// normalised admittance there.
#pragma once

#include <string>

#include "platform/machine/graphics_device/graphics_device.h"

namespace zepin {

// Where a row's three texts start, and the corner the readout's rows and legends
// take: the imaginary part ("+j" or "-j" and nine characters, in cells of 8 pixels)
// reaches x 252, the last row (55) y 58.
inline constexpr int kReadoutFrequencyX = 10;
inline constexpr int kReadoutRealX = 90;
inline constexpr int kReadoutImaginaryX = 165;
inline constexpr int kReadoutRight = kReadoutImaginaryX + 11 * 8 - 1;
inline constexpr int kReadoutBottom = 60;

// "fff.ff pHz: " at x 10, g in the exponent form of width 9 at x 90, "+j" or "-j"
// and |b| likewise at x 165, each drawn at `row` with the current justification.
void ShowReadout(platform::GraphicsDevice& g, char prefix, double f, double gValue, double bValue, int row);

// The three texts of a readout row.
std::string ReadoutFrequency(char prefix, double f);
std::string ReadoutReal(double gValue);
std::string ReadoutImaginary(double bValue);

}  // namespace zepin
