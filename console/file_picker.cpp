/*
 * Lists the files of one extension in three columns and gets a file name from the user. ChooseFile
 * collects, sorts and prints the entries, offers a name already set, and otherwise leaves the
 * entry to AskFileName, which hands typing to EditFileName and the Up key to PickFromList. The
 * picker reads names back from the screen cells, so it depends on the columns Print uses and on
 * the prompt standing directly below the list. An Esc is reported through escaped_, while the
 * return value carries the search result.
 */
#include "console/file_picker.h"

#include <algorithm>
#include <utility>

#include "console/file_name.h"
#include "console/prompt_help.h"
#include "base/number_format.h"

namespace console {

namespace {

constexpr int kListColumns[3] = {2, 28, 54};
constexpr std::uint8_t kHighlight = 112;  // black on light grey

// A name the listing and the picker can show: eight name characters at most, a
// point and an extension of at most three, nothing that cannot be typed.
bool Listable(const std::string& name) {
  // The first point splits the name; a second one fails in the loop, since IsNameCharacter refuses
  // points. A.B.C passes the length tests and is rejected there.
  const auto dot = name.find('.');
  if (dot == std::string::npos || dot == 0 || dot > 8 || name.size() - dot - 1 > 3) return false;
  for (std::size_t i = 0; i < name.size(); ++i) {
    const auto c = static_cast<std::uint8_t>(name[i]);
    if (i != dot && !IsNameCharacter(c)) return false;
  }
  return true;
}

// Sorted on the first eight characters by code; a name that is a prefix of the
// other keeps its place.
bool OutOfOrder(const std::string& a, const std::string& b) {
  // The point takes part in the comparison: AB.X comes before AB1.X because '.' is 46 and '1' is
  // 49. The unsigned casts put codes above 127 after the letters.
  const std::size_t n = std::min<std::size_t>({a.size(), b.size(), 8});
  for (std::size_t i = 0; i < n; ++i) {
    const auto ca = static_cast<std::uint8_t>(a[i]);
    const auto cb = static_cast<std::uint8_t>(b[i]);
    if (ca != cb) return ca > cb;
  }
  return false;
}

}  // namespace

std::string SizeColumn(std::uint64_t bytes) {
  if (bytes <= 999999) return base::FormatInt(static_cast<long>(bytes), 6);
  std::uint64_t scaled = bytes;
  for (const char unit : {'K', 'M', 'G'}) {
    // Each step rounds up, so 1000000 bytes become 977 with the unit K. Five digits and a unit
    // fill the same six columns as a plain byte count.
    scaled = (scaled + 1023) / 1024;
    if (scaled <= 99999 || unit == 'G') return base::FormatInt(static_cast<long>(scaled), 5) + unit;
  }
  return {};
}

int FilePicker::Collect(std::string_view extension) {
  platform::FileSystem& files = console_.Machine().Files();
  count_ = 0;
  const std::string pattern = "*." + std::string(extension);
  platform::DirEntry entry;
  int first = files.FindFirst(pattern, entry);
  int result = first;
  while (result == platform::file_error::kNone && count_ < kMaxEntries) {
    if (Listable(entry.name)) entries_[static_cast<std::size_t>(count_++)] = Entry{entry.name, entry.size};
    result = files.FindNext(entry);
  }
  // The search found files but none was listable; this counts as no file, so ChooseFile does not
  // go on to an empty list.
  if (first == platform::file_error::kNone && count_ == 0) first = platform::file_error::kNoMoreFiles;
  return first;
}

void FilePicker::Sort() {
  for (int top = count_ - 1; top >= 1; --top)
    for (int i = 0; i < top; ++i) {
      auto& a = entries_[static_cast<std::size_t>(i)];
      auto& b = entries_[static_cast<std::size_t>(i + 1)];
      if (OutOfOrder(a.name, b.name)) std::swap(a, b);
    }
}

void FilePicker::Print() {
  for (int i = 0; i < count_; ++i) {
    const Entry& e = entries_[static_cast<std::size_t>(i)];
    const int row = console_.WhereY();
    if (i % 3 == 0) {
      console_.GotoXY(1, row);
      console_.ClrEol();
    }
    const int column = kListColumns[i % 3];
    console_.GotoXY(column, row);
    console_.Write(e.name);
    console_.GotoXY(column + 13, row);
    console_.Write(SizeColumn(e.size));
    console_.Write(" B  \xB3");
    if (i % 3 == 2) console_.WriteLine();
    if ((i + 1) % kPageEntries == 0) {
      console_.Write("< PgDown >");
      console_.ExpectKeys("", "\x51");
      // Any extended key goes on, since its leading 0 ends the wait and the scan code is read
      // without a test; ordinary keys are ignored.
      while (console_.Machine().ReadKey() != 0) {
      }
      console_.Machine().ReadKey();  // the scan code
      console_.DelLine();
      console_.GotoXY(1, console_.WhereY());
    }
  }
  // A full last row got its line end in the loop; a second one would leave an empty row above the
  // prompt and shift the rows PickFromList computes.
  if (count_ % 3 != 0) console_.WriteLine();
}

int FilePicker::ChooseFile(std::string_view extension, std::string& name, char& lastAnswer,
                           const ChooseRules& rules) {
  const int found = Collect(extension);
  escapable_ = rules.escapable;
  escaped_ = false;
  console_.MarkField();
  if (found != platform::file_error::kNone) {
    count_ = 0;
    const ProgramDescription& p = console_.Description();
    console_.Write(p.noFileText);
    console_.Write(extension);
    console_.WriteLine(" on the disk.");
    const bool fresh = rules.usedElements == p.noFileRule.freshKinds;
    const bool atOnce = p.noFileRule.needsChangeFile ? (fresh && rules.inChangeFile) : (fresh || rules.inChangeFile);
    // Without this return a name passed in is kept unasked, and an empty one has to be typed, as
    // Up does nothing while count_ is 0.
    if (atOnce) return found;
  } else {
    Sort();
    Print();
    if (!name.empty()) {
      // The name offered, after the prompt that N brings back.
      console_.Write(console_.Description().fileNamePrompt);
      console_.Write(name);
      console_.Write(" ? [Y/N]");
      const char answer = console_.AskChoice(console_.Description().help.keepName,
                                             escapable_ ? std::string_view("YN\x1B") : std::string_view("YNN"));
      if (answer == key::kEsc) {
        escaped_ = true;
        return found;
      }
      if (answer == 'Y') {
        lastAnswer = 'A';
        return found;
      }
      lastAnswer = 'N';
      // Deleting the question lets the new prompt take its row, right below the list, from which
      // PickFromList counts upward.
      console_.DelLine();
      name.clear();
      console_.GotoXY(1, console_.WhereY());
    }
  }
  AskFileName(name, extension);
  return found;
}

void FilePicker::AskFileName(std::string& name, std::string_view extension) {
  console_.Write(console_.Description().fileNamePrompt);
  console_.Write(name);
  console_.Write(' ');
  console_.Write(8);
  const PromptKeys keys(console_, console_.Description().help.fileName, platform::InputHint::FileName());
  while (name.empty() && !escaped_) {
    // Extended keys are negative, so the range test below must come before the cast: Down, -80,
    // would turn into 176 and pass as a name character.
    const int key = console_.ReadKeyCode();
    if (key == key::kEsc && escapable_) {
      escaped_ = true;
    } else if (key == key::kUp) {
      if (count_ > 0) name = PickFromList(count_ + 1);
    } else if (key > 32 && key <= 255 && IsNameCharacter(static_cast<std::uint8_t>(key))) {
      name = EditFileName(console_, extension, static_cast<std::uint8_t>(key), escapable_);
      escaped_ = name.empty();  // only Esc ends a typed name empty
    }
  }
}

std::string FilePicker::ReadHighlighted(int& column, int row) {
  platform::TextScreen& screen = console_.Screen();
  const auto blank = [&](int c) {
    const std::uint8_t ch = screen.At(c, row).ch;
    return ch == ' ' || ch == 0;
  };
  // From an empty place of a short last row, back to the last name of that row.
  int at = column;
  while (blank(at + 1) && at > 1) at -= 26;
  column = at;
  std::string name;
  if (blank(at + 1)) return name;
  int c = at + 1;
  for (;;) {
    const platform::Cell cell = screen.At(c, row);
    console_.GotoXY(c, row);
    screen.WriteAtCursor(cell.ch, kHighlight);
    // The blank that ends the name is highlighted and kept too, so that the caller's redraw covers
    // it; PickFromList then cuts it off.
    name.push_back(static_cast<char>(cell.ch));
    if (cell.ch == ' ' || cell.ch == 0 || c >= platform::TextScreen::kColumns) break;
    ++c;
  }
  return name;
}

std::string FilePicker::PickFromList(int count) {
  const int startColumn = console_.WhereX();
  const int promptRow = console_.WhereY();
  const int last = promptRow - 1;
  // Here count is one more than the number of files. With 7 files and the prompt on row 12, last
  // is 11 and first is 9; with 6 files first also comes out as 9 and is corrected to 10.
  int first = last - (count - 1) / 3;
  if ((count - 1) % 3 == 0) ++first;
  if (first < 1) first = 1;  // rows scrolled off the top are not visited
  if (last < first) return {};
  int x = 1;
  int y = first;
  console_.GotoXY(x, y);
  const PromptKeys keys(console_, console_.Description().help.picker, "\r",
                        "\x4d\x50\x4b\x48\x51");  // Enter; Right, Down, Left, Up, PgDn
  for (;;) {
    // ReadHighlighted may step its copy back to a filled column; x stays as the user moved it, so
    // leaving a short last row returns to the same column.
    int at = x;
    std::string name = ReadHighlighted(at, y);
    int key = 0;
    keys.Expect();
    do {
      key = console_.ReadKeyCode();
    } while (key != key::kRight && key != key::kDown && key != key::kLeft && key != key::kUp &&
             key != key::kPgDown && key != key::kEnter && !(key == key::kEsc && escapable_));
    console_.GotoXY(at + 1, y);
    console_.Write(name);
    if (!name.empty()) name.pop_back();
    switch (key) {
      case key::kRight: x = x >= 53 ? 1 : x + 26; break;
      case key::kLeft: x = x < 3 ? 53 : x - 26; break;
      case key::kDown: y = y >= last ? first : y + 1; break;
      case key::kUp: y = y <= first ? last : y - 1; break;
      case key::kPgDown: console_.GotoXY(startColumn, last + 1); return {};
      case key::kEsc:
        escaped_ = true;
        console_.GotoXY(startColumn, last + 1);
        return {};
      default:
        if (name.empty()) break;  // nothing under the highlight: stay
        console_.GotoXY(startColumn, last + 1);
        return name;
    }
    console_.GotoXY(x, y);
    console_.Write(' ');
    console_.Write(8);
  }
}

}  // namespace console
