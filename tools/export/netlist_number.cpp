/*
 * Formats doubles so that they read back exactly, and values computed from a stored Real6 so that
 * the inverse computation gives that real again. Scaled and Reciprocal compute the value and hand
 * ShortestFor the matching inverse; it tries candidates of growing length through DecimalDigits
 * and ParseDecimal and formats its choice with Shortest.
 */
#include "tools/export/netlist_number.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace circuit_export {

std::string Shortest(double value) {
  if (!std::isfinite(value) || value == 0.0) {
    char text[32];
    const auto result = std::to_chars(text, text + sizeof text, value);
    return std::string(text, result.ptr);
  }
  // The fewest digits that parse as the value, as d.ddde+xx, then written without
  // the exponent where that is no longer (10000, 0.25; but 1e+05, 2e-09).
  char text[40];
  const auto result = std::to_chars(text, text + sizeof text, value, std::chars_format::scientific);
  const std::string scientific(text, result.ptr);
  const bool negative = scientific[0] == '-';
  const auto e = scientific.find('e');
  std::string digits;
  for (std::size_t i = negative ? 1 : 0; i < e; ++i) {
    if (scientific[i] != '.') digits += scientific[i];
  }
  const int exponent = std::atoi(scientific.c_str() + e + 1);
  std::string fixed;
  const int length = static_cast<int>(digits.size());
  if (exponent >= 0) {
    // For 1234.5 the digits are 12345 and the exponent 3, so the point goes after the fourth
    // digit; for 10000 the single digit 1 gets four zeros.
    fixed = exponent + 1 >= length ? digits + std::string(static_cast<std::size_t>(exponent + 1 - length), '0')
                                   : digits.substr(0, static_cast<std::size_t>(exponent + 1)) + "." +
                                         digits.substr(static_cast<std::size_t>(exponent + 1));
  } else {
    fixed = "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
  }
  if (negative) fixed = "-" + fixed;
  // A tie goes to the plain form: 0.00025 and 2.5e-04 are both seven characters long.
  return fixed.size() <= scientific.size() ? fixed : scientific;
}

std::string DecimalDigits(double value, int digits) {
  char text[40];
  std::snprintf(text, sizeof text, "%.*g", digits, value);
  return text;
}

double ParseDecimal(const std::string& text) { return std::strtod(text.c_str(), nullptr); }

std::string Scaled(base::Real6 stored, double unit) {
  const double value = static_cast<double>(stored) * unit;
  if (!std::isfinite(value)) return Shortest(value);
  return ShortestFor(value, stored, [unit](double d) { return d / unit; });
}

std::string Reciprocal(base::Real6 stored, double numerator) {
  const double value = numerator / static_cast<double>(stored);
  // A stored 0 makes the quotient infinite, so the search for a shorter decimal is skipped.
  if (!std::isfinite(value)) return Shortest(value);
  return ShortestFor(value, stored, [numerator](double d) { return numerator / d; });
}

}  // namespace circuit_export
