// Number formats and text-to-number conversions of the language runtime.
//
// Reals are shown the way the runtime shows its 6-byte real: at most 11 significant
// digits; any digit past the 11th prints as 0.  Rounding is half away from zero.
// A width pads on the left with blanks; a text longer than the width is never cut.
#pragma once

#include <string>
#include <string_view>

namespace base {

// x:w:d -- fixed point with d decimals (d < 0 is taken as 0), right-aligned in w
// (w <= 0: no filling).  A value that rounds to zero prints without a minus sign.
std::string FormatFixed(double x, int width, int decimals);

// n:w -- decimal integer right-aligned in w.
std::string FormatInt(long n, int width);

// x:w -- exponent form: blank or '-', one digit, '.', as many decimals as the width
// leaves room for (at least 1, at most 10), 'E', sign, at least two exponent digits.
// The shortest text is 8 characters (" 1.0E+03"); a smaller width still gives it.
std::string FormatExp(double x, int width);

// x with no width: the runtime's default for reals, 17 characters
// (" 1.2340000000E+03").
std::string FormatExpDefault(double x);

// Pads text on the left with blanks to width characters (never truncates).
std::string PadLeft(std::string_view text, int width);

// The runtime's real conversion: leading blanks; optional sign; digits with an
// optional point and fraction (at least one digit in all; "1." and ".5" are valid);
// optional exponent E/e with optional sign and at least one digit; nothing after.
// Returns false (value untouched) for empty or invalid text, or a value outside the
// 6-byte real range.
bool ParseReal(std::string_view text, double& value);

// Integer conversion: leading blanks, optional sign, decimal digits, or the
// hexadecimal form "$1F" (optionally signed).  Invalid on overflow of 32 bits.
bool ParseInt(std::string_view text, long& value);

long RoundHalfAway(double x);  // Round: nearest integer, halves away from zero
double IntPart(double x);      // Int: truncated toward zero, as a real
double FracPart(double x);     // Frac: x - Int(x)
long Trunc(double x);          // Trunc: truncated toward zero

}  // namespace base
