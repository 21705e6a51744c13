/*
 * Words the hints for entry fields and keeps the current one on the console. A FieldHint saves the
 * console's text and restores it when destroyed, so nested hints must end in reverse order.
 */
#include "console/field_hint.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace console {

std::string Bound(double value) {
  char text[40];
  std::snprintf(text, sizeof text, "%.10G", value);
  std::string s(text);
  const std::size_t e = s.find('E');
  if (e == std::string::npos) return s;
  std::string exponent = s.substr(e + 1);
  std::string sign;
  // The exponent arrives with a sign and at least two digits: +20 becomes 20, -09 becomes -9.
  if (!exponent.empty() && (exponent[0] == '+' || exponent[0] == '-')) {
    if (exponent[0] == '-') sign = "-";
    exponent.erase(0, 1);
  }
  while (exponent.size() > 1 && exponent[0] == '0') exponent.erase(0, 1);
  return s.substr(0, e) + "E" + sign + exponent;
}

FieldHint::FieldHint(Console& console, std::string text)
    : console_(console), text_(std::move(text)), outer_(console.FieldHintText()) {
  console_.SetFieldHintText(text_);
}

FieldHint::~FieldHint() {
  platform::Machine& machine = console_.Machine();
  // The line is withdrawn only while the machine still shows this very text.
  if (!text_.empty() && machine.Hint() == text_) machine.ShowHint({});
  console_.SetFieldHintText(outer_);
}

std::string RealRange(double lo, double hi, bool lowIncluded) {
  const std::string out = lowIncluded ? Bound(lo) + " or above, " : "above " + Bound(lo) + ", ";
  // x < hi where hi is the next double after a short number r means x <= r.
  const std::string shortHigh = Bound(hi);
  const double r = std::strtod(shortHigh.c_str(), nullptr);
  // With hi the next double above 100, ten digits print 100, which reads back just below hi: "up
  // to 100". With hi exactly 100, r equals hi: "below 100".
  if (r < hi && std::nextafter(r, hi) == hi) return out + "up to " + shortHigh;
  return out + "below " + shortHigh;
}

std::string WholeRange(int lo, int hi) { return "from " + std::to_string(lo) + " to " + std::to_string(hi); }

std::string ElementNumberHint(char kind, int count, int limit) {
  std::string out =
      std::string(1, kind) + "(?): " + (count == 1 ? std::string("1") : WholeRange(1, count)) + " typed again";
  // For 3 elements of a higher limit the line ends "4 one more, 0 removes one".
  if (count < limit) out += ", " + std::to_string(count + 1) + " one more";
  if (count > 1) out += ", 0 removes one";
  return out;
}

std::string HintLine(std::string_view what, const std::string& range) {
  if (what.empty()) return range;
  return std::string(what) + ": " + range;
}

}  // namespace console
