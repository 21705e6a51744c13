// Choosing a file: the files of one extension in the current folder, listed sorted
// three to a row with their sizes; the user keeps the name in use, types a new one,
// or moves a highlight over the listed names and takes one.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "console/console.h"

namespace console {

// What the chooser's "return at once" rule looks at when it finds no file: the kinds
// in use and whether the Change-File command runs (the rule itself is the program
// description's NoFileRule).
struct ChooseRules {
  std::string_view usedElements;
  bool inChangeFile = false;
  // Esc at the question, the name prompt, the picker or while a name is typed leaves
  // the chooser without a name (FilePicker::Escaped): the Change-File command's way
  // back to the menu with the circuit it had.
  bool escapable = false;
};

// A file size as the listing shows it, right-aligned in six columns: the bytes up to
// 999999, above that whole KiB, MiB or GiB (rounded up) with the letter K, M or G.
std::string SizeColumn(std::uint64_t bytes);

class FilePicker {
 public:
  static constexpr int kMaxEntries = 99;
  static constexpr int kPageEntries = 69;

  explicit FilePicker(Console& console) : console_(console) {}

  // Lists the files "*." + extension and settles `name`; `lastAnswer` becomes 'A'
  // when the offered name is kept and 'N' when not.  The question that offers the
  // name shows it after the name prompt.  Returns the result of the directory
  // search: 0 when at least one file exists, otherwise its error number.
  int ChooseFile(std::string_view extension, std::string& name, char& lastAnswer, const ChooseRules& rules);
  // The last ChooseFile was left with Esc (only where the rules allow it); `name`
  // and `lastAnswer` then mean nothing.
  bool Escaped() const { return escaped_; }
  // Writes the program's name prompt and fills an empty `name`, by typing (a name
  // character starts EditFileName) or picking (Up starts PickFromList).
  void AskFileName(std::string& name, std::string_view extension);
  // The name under the highlight when Enter is pressed, or "" after PgDown.
  // `count` is the number of listed names + 1; the listing stands directly above
  // the cursor row.  Only rows of the listing that are on the screen are visited.
  std::string PickFromList(int count);

  int ListedCount() const { return count_; }
  const std::string& ListedName(int i) const { return entries_[static_cast<std::size_t>(i)].name; }

 private:
  struct Entry {
    std::string name;
    std::uint64_t size = 0;
  };
  int Collect(std::string_view extension);
  void Sort();
  void Print();
  std::string ReadHighlighted(int& column, int row);

  Console& console_;
  std::array<Entry, kMaxEntries> entries_{};
  int count_ = 0;
  bool escapable_ = false;  // Esc leaves the chooser running now
  bool escaped_ = false;
};

}  // namespace console
