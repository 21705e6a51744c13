// Where the screens go on a terminal of a given size: the 80 x 25 text screen
// centred, or 24 of its rows on a terminal of 24 rows (on a smaller terminal, a
// message asking for more room), and the graphics picture as large as the terminal
// allows with its shape kept.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace platform::terminal {

struct Area {
  int left = 0;  // 0-based cells
  int top = 0;
  int columns = 0;
  int rows = 0;
  friend bool operator==(const Area&, const Area&) = default;
};

// The smallest terminal the text screen is shown in.
inline constexpr int kMinTextColumns = 80;
inline constexpr int kMinTextRows = 24;

// The text screen's place (25 rows, or 24 on a terminal of 24 rows), or nothing when
// the terminal is smaller than 80 x 24.
std::optional<Area> TextArea(int columns, int rows);

// The first row of the text screen (0-based) that a view of `shownRows` rows shows.
// All 25 rows: 0.  24 rows leave one out: the top row, where the programs' menus and
// prompts are seldom, unless the cursor stands on it or the bottom row is blank (so a
// menu on the bottom row stays in view, and so does the cursor).
int TextViewTop(int shownRows, int cursorRow, bool bottomRowBlank);

// The largest centred area for a picture `pictureAspect` times as wide as high, on
// cells `cellAspect` times as wide as high.
Area PictureArea(int columns, int rows, double pictureAspect, double cellAspect);

// The message shown while the terminal is too small, in lines of at most `columns`
// characters (words longer than that are cut).
std::vector<std::string> TooSmallMessage(const std::string& program, int columns, int rows);

}  // namespace platform::terminal
