#include "console/field_entry.h"

#include <algorithm>
#include <string>

#include "console/field_hint.h"
#include "console/prompt_help.h"
#include "base/number_format.h"

namespace console {

namespace {

bool IsDigit(int key) { return key >= '0' && key <= '9'; }

// The typed text with every 'e' made 'E' and the blanks removed.
std::string Tidy(const std::string& text) {
  std::string out;
  for (char c : text) {
    if (c == ' ') continue;
    out.push_back(c == 'e' ? 'E' : c);
  }
  return out;
}

}  // namespace

void FieldEntry::PlaceAfterField(int shift) {
  // Where GotoField keeps the field start, every field ends at one fixed shift.
  const int fixed = console_.Description().fields.fixedShiftAfterField;
  console_.GotoField(fixed >= 0 ? fixed : shift);
}

std::string FieldEntry::ReadFieldLine() {
  console_.ClrEol();
  echoColumn_ = console_.WhereX();
  echoRow_ = console_.WhereY();
  std::string text = console_.Machine().ReadLine();
  echoLength_ = static_cast<int>(text.size());
  console_.GotoField(-3);
  return text;
}

void FieldEntry::ClearWrappedEcho() {
  constexpr int kColumns = platform::TextScreen::kColumns;
  constexpr int kRows = platform::TextScreen::kRows;
  // The echo's cells counted from column 1 of its first row; a long line wraps
  // (up to 127 characters, over two rows more).
  const int reach = echoColumn_ - 1 + echoLength_;
  const int wrapped = reach / kColumns;
  if (wrapped == 0) return;  // the field's own row is cleared as the line is read again
  // The line end after the echo went down a row more; each row past the last one
  // scrolled the screen, the echo with it.
  const int scrolled = std::max(0, echoRow_ + wrapped + 1 - kRows);
  const int top = echoRow_ - scrolled;
  platform::TextScreen& screen = console_.Screen();
  const platform::Cell blank{' ', screen.TextAttr()};
  for (int i = 1; i <= wrapped; ++i) {
    const int cells = i < wrapped ? kColumns : reach - wrapped * kColumns;
    for (int column = 1; column <= cells; ++column) screen.Put(column, top + i, blank);
  }
  console_.SetFieldRow(top);
}

std::string FieldEntry::LineHint(std::string_view what, const std::string& range) const {
  if (what.empty() && !console_.FieldHintText().empty()) return console_.FieldHintText();
  return HintLine(what, range);
}

std::uint8_t FieldEntry::ReadSmallInt(int lo, int hi, std::string_view what) {
  const PromptKeys keys(console_, console_.Description().help.numberField,
                        platform::InputHint::Number(platform::InputHint::Kind::Integer, lo, hi));
  const FieldHint hint(console_, LineHint(what, WholeRange(std::max(lo + 1, 0), std::min(hi - 1, 255))));
  console_.MarkField();
  for (;;) {
    keys.Expect();
    const std::string text = ReadFieldLine();
    long value = 0;
    if (base::ParseInt(text, value) && value > lo && value < hi && value >= 0 && value <= 255) {
      PlaceAfterField(0);
      return static_cast<std::uint8_t>(value);
    }
    console_.ErrorBeep();
    ClearWrappedEcho();
    console_.GotoField(-3);
  }
}

double FieldEntry::ReadRealLine(double lo, double hi, Bounds bounds, bool tidy, std::string_view what) {
  const PromptKeys keys(console_, console_.Description().help.numberField,
                        platform::InputHint::Number(platform::InputHint::Kind::Real, lo, hi));
  const FieldHint hint(console_, LineHint(what, RealRange(lo, hi, bounds == Bounds::HalfOpen)));
  console_.MarkField();
  for (;;) {
    keys.Expect();
    const std::string text = ReadFieldLine();
    double value = 0;
    if (base::ParseReal(text, value) && (bounds == Bounds::Open ? value > lo : value >= lo) && value < hi) {
      if (tidy) {
        console_.ClrEol();
        console_.Write(Tidy(text));
      } else {
        PlaceAfterField(2);
      }
      return value;
    }
    console_.ErrorBeep();
    ClearWrappedEcho();
    console_.GotoField(-3);
  }
}

double FieldEntry::ReadRealOpen(double lo, double hi, std::string_view what) {
  return ReadRealLine(lo, hi, Bounds::Open, false, what);
}

double FieldEntry::ReadRealHalfOpen(double lo, double hi, std::string_view what) {
  return ReadRealLine(lo, hi, Bounds::HalfOpen, false, what);
}

double FieldEntry::ReadRealTidy(double lo, double hi, std::string_view what) {
  return ReadRealLine(lo, hi, Bounds::Open, true, what);
}

int FieldEntry::ReadDigitKey() {
  for (;;) {
    // An extended key is answered with the tone once; its scan code is no digit.
    const int key = console_.ReadKeyCode();
    if (IsDigit(key) || key == digit_key::kBackspace || key == digit_key::kEnter) return key;
    console_.Tone(2000, 30);
    if (key == digit_key::kEsc) return key;
  }
}

int FieldEntry::ReadNumberField(int maxDigits, const PromptHelp* keys, int lowest, int highest) {
  if (highest < lowest) {
    lowest = 0;
    highest = 1;
    for (int i = 0; i <= maxDigits; ++i) highest *= 10;
    --highest;
  }
  const PromptKeys shown(console_, keys != nullptr ? *keys : console_.Description().help.digitField,
                         platform::InputHint::Number(platform::InputHint::Kind::Digits, lowest - 1, highest + 1,
                                                     maxDigits + 1));
  int key = ReadDigitKey();
  if (key == digit_key::kEsc) return -1;
  console_.Write(static_cast<std::uint8_t>(key));
  std::string text(1, static_cast<char>(key));
  int count = 1;
  while (key != digit_key::kEnter && count <= maxDigits) {
    key = ReadDigitKey();
    if (IsDigit(key)) {
      ++count;
      text.push_back(static_cast<char>(key));
      console_.Write(static_cast<std::uint8_t>(key));
    } else if (key == digit_key::kBackspace) {
      if (count > 0) {
        --count;
        console_.Write(8);
        console_.Write(' ');
        console_.Write(8);
        text.resize(static_cast<std::size_t>(count));
      }
    } else if (key == digit_key::kEsc) {
      return -1;
    }
  }
  if (text == "\r") return -2;
  long value = 0;
  // A text that is no number (a leading Backspace, or nothing left) reads as 0,
  // which no node or count accepts.
  if (!base::ParseInt(text, value)) value = 0;
  return static_cast<int>(value);
}

void FieldEntry::ReadNode(std::uint8_t& node, std::uint8_t old, int maxNode, bool second, Kept kept) {
  const FieldStyle& style = console_.Description().fields;
  for (;;) {
    if (style.markEachNode) console_.MarkField();
    const int typed = ReadNumberField(2, nullptr, 1, maxNode);
    if (typed == -2 && (kept == Kept::AsHeld || (old >= 1 && old <= maxNode))) {
      // Enter alone takes the node from before the pair was entered and shows it
      // again, also when a restart follows a node typed in the first attempt; not a
      // node beyond the maximum (the node count typed again lower), which would
      // make a circuit that no load takes back.
      node = old;
      console_.GotoField(second ? style.keptSecondNodeShift : -3);
      console_.Write(std::to_string(node));
      console_.Write("  ");
      return;
    }
    if (typed >= 1 && typed <= maxNode) {
      node = static_cast<std::uint8_t>(typed);
      console_.GotoField(0);
      return;
    }
    // Rejected: 0, above the maximum, Esc, or Enter with no node to keep.
    console_.GotoField(-3);
    if (style.blankRefusedNode) {
      console_.Write("     ");
    } else {
      console_.ClrEol();
    }
    console_.ErrorBeep();
    console_.GotoField(-3);
  }
}

void FieldEntry::ReadNodePair(std::uint8_t& first, std::uint8_t& second, int maxNode, std::string_view what,
                              Kept kept) {
  const FieldStyle& style = console_.Description().fields;
  const FieldHint hint(console_, HintLine(what, WholeRange(1, maxNode) + ", the two different"));
  if (style.pairScrollsLastRow && console_.WhereY() == platform::TextScreen::kRows) {
    const int column = console_.WhereX();
    console_.Write(13);
    console_.Write(10);
    console_.GotoXY(column, platform::TextScreen::kRows - 1);
  }
  console_.MarkField();
  const int pairColumn = console_.FieldColumn();
  const int pairRow = console_.FieldRow();
  const std::uint8_t oldFirst = first;
  const std::uint8_t oldSecond = second;
  for (;;) {
    ReadNode(first, oldFirst, maxNode, false, kept);
    console_.Write("-  ");
    console_.MarkField();
    ReadNode(second, oldSecond, maxNode, true, kept);
    if (first != second) break;
    if (style.pairRetypeFieldColumn > 0) {
      // The pair is typed again from a fixed column of the line.
      console_.SetFieldColumn(style.pairRetypeFieldColumn);
      console_.GotoField(0);
      console_.MarkField();
      console_.ClrEol();
      console_.ErrorBeep();
    } else {
      console_.GotoXY(pairColumn, pairRow);
      console_.MarkField();
      console_.ErrorBeep();
      console_.ClrEol();
    }
  }
  if (style.skipAfterPair) {
    console_.GotoField(0);
    console_.MarkAndSkip(4);
    console_.MarkField();
  }
}

}  // namespace console
