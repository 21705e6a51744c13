// Validated entry of the numbers the user types: small integers, reals between
// bounds, digit fields and node pairs.  Every routine reads at the cursor, loops with
// the error tone until the value is acceptable, and leaves the cursor at a fixed
// place after the field so that the caller can go on writing the line.  The cursor
// place after a field and the node-pair details follow the field style of the
// console's program description.  `what` names a field and its unit for the hint
// of a refused value ("R in kΩ"), the range comes from the bounds (field_hint.h);
// without it a hint around the call stands, else the range alone.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "console/console.h"

namespace console {

// Keys returned by ReadDigitKey besides the digits '0'..'9'.
namespace digit_key {
inline constexpr int kBackspace = 8, kEnter = 13, kEsc = 27;
}

class FieldEntry {
 public:
  explicit FieldEntry(Console& console) : console_(console) {}

  // An integer v with lo < v < hi (both bounds excluded), typed as a line.
  std::uint8_t ReadSmallInt(int lo, int hi, std::string_view what = {});
  // A real x with lo < x < hi, typed as a line.
  double ReadRealOpen(double lo, double hi, std::string_view what = {});
  // A real x with lo <= x < hi, typed as a line.
  double ReadRealHalfOpen(double lo, double hi, std::string_view what = {});
  // A real x with lo < x < hi; after acceptance the field shows the typed text with
  // every 'e' made 'E' and the blanks removed, the cursor after it.
  double ReadRealTidy(double lo, double hi, std::string_view what = {});

  // One key out of Backspace, Enter, Esc and '0'..'9' (returned as its code).  Other
  // keys are ignored; all but Backspace, Enter and the digits sound a short high tone.
  int ReadDigitKey();
  // Up to maxDigits + 1 digits, ending by itself after the last one or on Enter.
  // -1 when Esc is pressed, -2 when Enter comes before any digit.  F1 shows `keys`,
  // or the digit field's keys of the program description.  lowest..highest, where the
  // caller gives them, is the range it takes (a hint for key generators; the field
  // itself returns any number typed).
  int ReadNumberField(int maxDigits, const PromptHelp* keys = nullptr, int lowest = 0, int highest = -1);
  // Two different node numbers in 1..maxNode, each typed or kept (Enter alone takes
  // the value passed in, also after equal nodes made the pair start again).  maxNode is the node count, or the inductor
  // count when the two "nodes" are the coupled inductors of a mutual inductance (`what` "inductors").
  // Enter keeps only a node in 1..maxNode (a node count typed again lower leaves none
  // beyond it); the coupled inductors of a damaged image are kept as held
  // (Kept::AsHeld), where they couple nothing.
  enum class Kept { WithinMaximum, AsHeld };
  void ReadNodePair(std::uint8_t& first, std::uint8_t& second, int maxNode, std::string_view what = "nodes",
                    Kept kept = Kept::WithinMaximum);

  Console& Con() { return console_; }

 private:
  enum class Bounds { Open, HalfOpen };
  double ReadRealLine(double lo, double hi, Bounds bounds, bool tidy, std::string_view what);
  // The hint of a line field: `what` with the range, or the hint around the call.
  std::string LineHint(std::string_view what, const std::string& range) const;
  // Clears to the end of the line, reads a line with its echo (noting where the echo
  // began and how long it is) and goes back to the field start.
  std::string ReadFieldLine();
  // After a rejected line: blanks what its echo wrote on the rows below the field's,
  // and where the echo scrolled the screen, takes the field up to its row's new place.
  void ClearWrappedEcho();
  // Reads one node of a pair into `node`; Enter alone takes `old`, the node the
  // pair held when its entry began.
  void ReadNode(std::uint8_t& node, std::uint8_t old, int maxNode, bool second, Kept kept);
  void PlaceAfterField(int shift);

  Console& console_;
  int echoColumn_ = 1;
  int echoRow_ = 1;
  int echoLength_ = 0;
};

}  // namespace console
