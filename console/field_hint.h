// What the field being typed takes, in one line of the program's code page ("R in
// kΩ: above 0, below 1E20").  While a FieldHint lives, a refused value (the error
// tone) publishes the line for the front-ends that show it beside the screen, and
// F1 shows it under the field's keys; when the field is left, the line it published
// is withdrawn.  Hints nest: the innermost one counts.
#pragma once

#include <string>

#include "console/console.h"

namespace console {

class FieldHint {
 public:
  FieldHint(Console& console, std::string text);
  ~FieldHint();
  FieldHint(const FieldHint&) = delete;
  FieldHint& operator=(const FieldHint&) = delete;

 private:
  Console& console_;
  std::string text_;
  std::string outer_;
};

// A bound as a person writes it: the shortest of up to ten digits, an exponent
// without its plus sign and leading zeros (1E20, 2.2E-9).
std::string Bound(double value);
// The values a real field takes: "above LO, below HI", "LO or above, below HI" with
// the low bound included; a high bound just above a short number r reads "up to r".
std::string RealRange(double lo, double hi, bool lowIncluded);
// The values from lo to hi, both included.
std::string WholeRange(int lo, int hi);
// The element numbers of a Change of a kind with `count` elements (at most
// `limit`): those typed again, the one more appended, 0 removing one.
std::string ElementNumberHint(char kind, int count, int limit);
// `what` (a name and unit, may be empty) and the range: "what: range".
std::string HintLine(std::string_view what, const std::string& range);

}  // namespace console
