// Reading the message between the two right and the two left arrows off a text
// screen: its rows, and the text they show together.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/machine/text_screen.h"

namespace test_support {

// The rows from the one starting with the two right arrows to the one ending with
// the two left arrows, trailing blanks dropped; none when no such rows are shown.
inline std::vector<std::string> ArrowMessageRows(const platform::TextScreen& screen) {
  std::vector<std::string> rows;
  for (int r = 1; r <= platform::TextScreen::kRows; ++r) {
    std::string row;
    for (int c = 1; c <= platform::TextScreen::kColumns; ++c) row += static_cast<char>(screen.At(c, r).ch);
    while (!row.empty() && row.back() == ' ') row.pop_back();
    if (rows.empty() && row.rfind("\x10\x10", 0) != 0) continue;
    rows.push_back(row);
    if (row.size() >= 2 && row.compare(row.size() - 2, 2, "\x11\x11") == 0) return rows;
  }
  return {};
}

// The text of those rows: the arrows and the two blanks that start a continued row
// taken off, each row break read as the blank it stands for.
inline std::string ArrowMessageText(const std::vector<std::string>& rows) {
  std::string text;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    std::string part = rows[i].substr(2);
    if (i + 1 == rows.size()) part.resize(part.size() - 2);
    text += (i == 0 ? "" : " ") + part;
  }
  return text;
}

// Whether the message between the arrows stands on `rowCount` rows, each within 79
// columns (so no word or number is cut at the screen's edge), and reads `text`.
inline ::testing::AssertionResult ShowsArrowMessage(const platform::TextScreen& screen, std::size_t rowCount,
                                                    const std::string& text) {
  const std::vector<std::string> rows = ArrowMessageRows(screen);
  if (rows.size() != rowCount) {
    return ::testing::AssertionFailure() << "the message takes " << rows.size() << " rows, not " << rowCount;
  }
  for (const std::string& row : rows) {
    if (row.size() > 79) return ::testing::AssertionFailure() << "a row passes column 79: " << row;
  }
  const std::string shown = ArrowMessageText(rows);
  if (shown != text) return ::testing::AssertionFailure() << "the message reads \"" << shown << "\"";
  return ::testing::AssertionSuccess();
}

}  // namespace test_support
