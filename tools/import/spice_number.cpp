#include "tools/import/spice_number.h"

#include <cctype>
#include <string>

#include "base/number_format.h"

namespace circuit_import {

namespace {

char Lower(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }

bool StartsWith(std::string_view text, std::string_view head) {
  if (text.size() < head.size()) return false;
  for (std::size_t i = 0; i < head.size(); ++i) {
    if (Lower(text[i]) != head[i]) return false;
  }
  return true;
}

// The power of ten of a scale suffix, 0 for none ("mil" is no power of ten and is
// handled apart).
int SuffixExponent(std::string_view rest) {
  if (StartsWith(rest, "meg")) return 6;
  if (rest.empty()) return 0;
  switch (Lower(rest[0])) {
    case 'f': return -15;
    case 'p': return -12;
    case 'n': return -9;
    case 'u': return -6;
    case 'm': return -3;
    case 'k': return 3;
    case 'g': return 9;
    case 't': return 12;
    default: return 0;
  }
}

}  // namespace

bool SpiceNumber(std::string_view text, double& value) {
  std::size_t i = 0;
  std::string digits;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) digits += text[i++];
  std::size_t mantissa = 0;
  while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) digits += text[i++], ++mantissa;
  if (i < text.size() && text[i] == '.') {
    digits += text[i++];
    while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) digits += text[i++], ++mantissa;
  }
  if (mantissa == 0) return false;
  long exponent = 0;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    std::size_t j = i + 1;
    bool negative = false;
    if (j < text.size() && (text[j] == '+' || text[j] == '-')) negative = text[j++] == '-';
    const std::size_t first = j;
    while (j < text.size() && std::isdigit(static_cast<unsigned char>(text[j])) && j - first < 6) {
      exponent = exponent * 10 + (text[j] - '0');
      ++j;
    }
    if (j > first) {  // "1e" alone is not an exponent: the e stays a letter
      if (negative) exponent = -exponent;
      i = j;
    }
  }
  const std::string_view rest = text.substr(i);
  for (char c : rest) {
    if (!std::isalpha(static_cast<unsigned char>(c))) return false;
  }
  if (StartsWith(rest, "mil")) {
    double mils = 0.0;
    if (!base::ParseReal(digits + "E" + std::to_string(exponent), mils)) return false;
    value = mils * 25.4e-6;
    return true;
  }
  exponent += SuffixExponent(rest);
  // The scale goes into the exponent so the decimal is rounded once, as if typed.
  return base::ParseReal(digits + "E" + std::to_string(exponent), value);
}

}  // namespace circuit_import
