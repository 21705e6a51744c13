/*
 * Turns numbers into padded text and text back into numbers. The real formatters reduce a finite
 * value to a string of decimal digits with a power of ten, round that string at the place the
 * layout asks for and then write it out, so rounding acts on decimal characters and not on the
 * binary value. The parsers scan the whole text by hand and write the caller's value only as their
 * last step, which leaves it untouched on failure. Conversions from real to integer share one
 * clamp to the 32-bit range. The functions keep no state between calls.
 */
#include "base/number_format.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "base/real6.h"

namespace base {

namespace {

// The real shows at most this many significant digits; later ones print as 0.
constexpr int kSignificant = 11;

constexpr long kLongMin = -2147483647L - 1;  // the runtime's integers are 32 bits
constexpr long kLongMax = 2147483647L;

// A finite nonzero magnitude as decimal digits: value = d0.d1d2... x 10^exponent.
// count 0 means the value is 0.
struct Digits {
  // Characters '0' to '9', not numbers. Places from count on may hold leftovers of rounding, so
  // read through DigitAt where the index can pass the end.
  char digit[kSignificant];
  int count;
  int exponent;
};

// Rounds digit[0..count) to its first `keep` digits, half away from zero (keep < 0
// gives 0).  A carry out of the first digit turns 99.. into 10.. one order higher.
void RoundDigits(char* digit, int& count, int& exponent, int keep) {
  // Also keeps digit[keep] below inside the valid digits.
  if (keep >= count) return;
  if (keep < 0) {
    count = 0;
    return;
  }
  const bool up = digit[keep] >= '5';
  count = keep;
  if (!up) return;
  int i = keep - 1;
  while (i >= 0 && digit[i] == '9') digit[i--] = '0';
  if (i >= 0) {
    ++digit[i];
  } else {
    // Reached when every kept digit was 9 or none was kept. 9.96 to two digits: 99 becomes 00,
    // then 10 with exponent 1. 0.7 to zero digits: count goes from 0 to 1, giving 1 with exponent
    // 0.
    digit[0] = '1';
    if (count == 0) count = 1;
    ++exponent;
  }
}

void RoundTo(Digits& d, int keep) { RoundDigits(d.digit, d.count, d.exponent, keep); }

// |x| as the real shows it: correctly rounded to 17 digits, then rounded half away
// from zero to 11 significant digits.
Digits ToDigits(double x) {
  Digits d{};
  if (x == 0.0) return d;
  char buf[40];
  // The text has fixed places: the first digit at 0, the point at 1, sixteen digits from 2, 'e' at
  // 18 and the signed exponent from 19. The offsets below depend on the precision of 16.
  std::snprintf(buf, sizeof buf, "%.16e", std::fabs(x));  // "d.dddddddddddddddde+XXX"
  char all[17];
  all[0] = buf[0];
  for (int i = 1; i < 17; ++i) all[i] = buf[i + 1];
  int count = 17;
  int exponent = std::atoi(buf + 19);
  RoundDigits(all, count, exponent, kSignificant);
  for (int i = 0; i < count; ++i) d.digit[i] = all[i];
  d.count = count;
  d.exponent = exponent;
  return d;
}

// A negative index stands for a zero between the point and the first digit: 0.05 has exponent -2,
// so its first decimal asks for index -1 and its second for index 0.
char DigitAt(const Digits& d, int index) {
  return (index >= 0 && index < d.count) ? d.digit[index] : '0';
}

std::string NonFinite(double x, int width) {
  // NaN is tested first, because it compares false with 0 and would otherwise print as INF.
  if (std::isnan(x)) return PadLeft("NAN", width);
  return PadLeft(x < 0 ? "-INF" : "INF", width);
}

bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// The limits are compared as doubles before the cast, since casting a value outside the target's
// range is undefined.
long Saturate(double x) {
  if (std::isnan(x)) return 0;
  if (x <= static_cast<double>(kLongMin)) return kLongMin;
  if (x >= static_cast<double>(kLongMax)) return kLongMax;
  return static_cast<long>(x);
}

}  // namespace

std::string PadLeft(std::string_view text, int width) {
  std::string out;
  const auto length = static_cast<int>(text.size());
  // The test also stops a negative difference from becoming a huge unsigned count.
  if (width > length) out.assign(static_cast<std::size_t>(width - length), ' ');
  out.append(text);
  return out;
}

std::string FormatFixed(double x, int width, int decimals) {
  if (!std::isfinite(x)) return NonFinite(x, width);
  if (decimals < 0) decimals = 0;
  Digits d = ToDigits(x);
  // Keep the digits down to the last decimal place: digit k stands for 10^(exponent-k).
  if (d.count > 0) {
    // 1234.5 with no decimals keeps 3 + 0 + 1 = 4 digits and gives 1235. 0.05 with one decimal
    // keeps 0 digits, and its 5 carries up to 0.1. A negative result means even the first digit
    // lies beyond the rounding place.
    const long keep = static_cast<long>(d.exponent) + decimals + 1;
    if (keep < d.count) RoundTo(d, keep < 0 ? -1 : static_cast<int>(keep));
  }
  std::string text;
  if (d.count > 0 && x < 0) text += '-';  // a value rounded to 0 has no sign
  if (d.count == 0 || d.exponent < 0) {
    text += '0';
  } else {
    for (int i = 0; i <= d.exponent; ++i) text += DigitAt(d, i);
  }
  if (decimals > 0) {
    text += '.';
    for (int j = 1; j <= decimals; ++j) text += DigitAt(d, d.exponent + j);
  }
  return PadLeft(text, width);
}

std::string FormatInt(long n, int width) { return PadLeft(std::to_string(n), width); }

std::string FormatExp(double x, int width) {
  if (!std::isfinite(x)) return NonFinite(x, width);
  // Width 10 leaves 3 decimals, so 1234 prints as " 1.234E+03".
  int decimals = width - 7;  // sign, digit, point, 'E', sign, two exponent digits
  if (decimals < 1) decimals = 1;
  if (decimals > kSignificant - 1) decimals = kSignificant - 1;
  Digits d = ToDigits(x);
  RoundTo(d, decimals + 1);
  std::string text;
  text += (x < 0 && d.count > 0) ? '-' : ' ';
  text += d.count == 0 ? '0' : d.digit[0];
  text += '.';
  for (int i = 1; i <= decimals; ++i) text += DigitAt(d, i);
  const int e = d.count == 0 ? 0 : d.exponent;
  char exp[16];
  std::snprintf(exp, sizeof exp, "E%c%02d", e < 0 ? '-' : '+', e < 0 ? -e : e);
  text += exp;
  return PadLeft(text, width);
}

std::string FormatExpDefault(double x) { return FormatExp(x, 17); }

bool ParseReal(std::string_view text, double& value) {
  std::size_t i = 0;
  const std::size_t n = text.size();
  while (i < n && IsBlank(text[i])) ++i;
  bool negative = false;
  if (i < n && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  // from_chars takes no leading '+' or blanks, so both are skipped before this point.
  const std::size_t start = i;  // the unsigned number, handed to from_chars
  std::size_t mantissaDigits = 0;
  long order = 0;  // rough decimal order of magnitude, to tell underflow from overflow
  bool leading = true;
  while (i < n && IsDigit(text[i])) {
    if (text[i] != '0') leading = false;
    if (!leading) ++order;
    ++mantissaDigits;
    ++i;
  }
  if (i < n && text[i] == '.') {
    ++i;
    while (i < n && IsDigit(text[i])) {
      // Zeros after the point count only before the first nonzero digit: "0.005" ends with order
      // -2, "123" with 3.
      if (leading && text[i] == '0') --order;
      if (text[i] != '0') leading = false;
      ++mantissaDigits;
      ++i;
    }
  }
  // Rejects "." and a lone sign, and also words such as "inf", which from_chars would accept.
  if (mantissaDigits == 0) return false;
  if (i < n && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    bool expNegative = false;
    if (i < n && (text[i] == '+' || text[i] == '-')) expNegative = text[i++] == '-';
    long exponent = 0;
    std::size_t expDigits = 0;
    while (i < n && IsDigit(text[i])) {
      // Further digits are still consumed but no longer added, so a very long exponent cannot
      // overflow.
      if (exponent < 100000) exponent = exponent * 10 + (text[i] - '0');
      ++expDigits;
      ++i;
    }
    if (expDigits == 0) return false;
    order += expNegative ? -exponent : exponent;
  }
  if (i != n) return false;

  double magnitude = 0.0;
  const auto result = std::from_chars(text.data() + start, text.data() + n, magnitude,
                                      std::chars_format::general);
  // from_chars reports too large and too small with the same code, so order decides: "1e400" has
  // 401 and fails, "1e-400" has -399 and becomes 0.
  if (result.ec == std::errc::result_out_of_range) {
    if (order > 0) return false;
    magnitude = 0.0;  // underflow
  } else if (result.ec != std::errc() || result.ptr != text.data() + n) {
    return false;
  }
  if (!std::isfinite(magnitude) || magnitude > Real6::Max()) return false;
  if (magnitude < Real6::MinPositive()) magnitude = 0.0;  // below the real's range
  value = negative ? -magnitude : magnitude;
  return true;
}

// Accumulates in 64 bits and checks after each digit, so the sum cannot wrap before the 32-bit
// limit is noticed.
bool ParseInt(std::string_view text, long& value) {
  std::size_t i = 0;
  const std::size_t n = text.size();
  while (i < n && IsBlank(text[i])) ++i;
  bool negative = false;
  if (i < n && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  std::int64_t result = 0;
  if (i < n && text[i] == '$') {
    // Hexadecimal: up to 32 bits, read as a two's-complement 32-bit integer.
    ++i;
    if (i == n) return false;
    std::uint64_t bits = 0;
    for (; i < n; ++i) {
      const int h = HexValue(text[i]);
      if (h < 0) return false;
      bits = bits * 16 + static_cast<std::uint64_t>(h);
      if (bits > 0xFFFFFFFFu) return false;
    }
    // "$FFFFFFFF" gives -1.
    result = static_cast<std::int32_t>(static_cast<std::uint32_t>(bits));
    if (negative) {
      // The negation of the lowest value does not fit 32 bits, so "-$80000000" is refused.
      if (result == kLongMin) return false;
      result = -result;
    }
  } else {
    if (i == n) return false;
    for (; i < n; ++i) {
      if (!IsDigit(text[i])) return false;
      result = result * 10 + (text[i] - '0');
      // One above the maximum is let through for the sake of "-2147483648"; without the minus sign
      // the check after the loop refuses it.
      if (result > static_cast<std::int64_t>(kLongMax) + 1) return false;
    }
    if (negative) result = -result;
    if (result > kLongMax) return false;
  }
  value = static_cast<long>(result);
  return true;
}

// 2.5 gives 3 and -2.5 gives -3; results beyond 32 bits stop at the nearest limit.
long RoundHalfAway(double x) {
  if (std::isnan(x)) return 0;
  return Saturate(std::round(x));
}

double IntPart(double x) { return std::trunc(x); }

// The fraction keeps the sign of x, so -2.75 gives -0.75. For an infinity modf gives zero, where a
// subtraction would give NaN.
double FracPart(double x) {
  double whole = 0.0;
  return std::modf(x, &whole);
}

// -2.7 gives -2, 3e9 stops at 2147483647, and NaN gives 0.
long Trunc(double x) { return Saturate(std::trunc(x)); }

}  // namespace base
