#include "platform/frontends/terminal/screen_layout.h"

#include <gtest/gtest.h>

namespace platform::terminal {
namespace {

TEST(ScreenLayout, TextScreenCentredOrRefused) {
  EXPECT_EQ(TextArea(80, 25), (Area{0, 0, 80, 25}));
  EXPECT_EQ(TextArea(100, 30), (Area{10, 2, 80, 25}));
  EXPECT_EQ(TextArea(81, 26), (Area{0, 0, 80, 25}));
  EXPECT_EQ(TextArea(80, 24), (Area{0, 0, 80, 24}));
  EXPECT_EQ(TextArea(90, 24), (Area{5, 0, 80, 24}));
  EXPECT_FALSE(TextArea(79, 25).has_value());
  EXPECT_FALSE(TextArea(80, 23).has_value());
  EXPECT_FALSE(TextArea(70, 20).has_value());
}

TEST(ScreenLayout, TwentyFourRowsLeaveOutTheTopRowUnlessTheCursorOrABlankBottomSaysOtherwise) {
  struct Case {
    int cursorRow;
    bool bottomBlank;
    int top;
  };
  const Case cases[] = {
      {24, false, 1},  // a menu on the bottom row, the cursor after it
      {10, false, 1},  // the cursor mid-screen: the bottom row's menu stays in view
      {0, false, 0},   // the cursor on the top row
      {0, true, 0},
      {10, true, 0},   // nothing to see on the bottom row
      {24, true, 1},   // the cursor on the bottom row, though blank
  };
  for (const Case& c : cases) {
    EXPECT_EQ(TextViewTop(24, c.cursorRow, c.bottomBlank), c.top) << "cursor row " << c.cursorRow;
    EXPECT_EQ(TextViewTop(25, c.cursorRow, c.bottomBlank), 0);
    EXPECT_EQ(TextViewTop(40, c.cursorRow, c.bottomBlank), 0);
  }
}

TEST(ScreenLayout, PictureFillsOneDirectionWithItsShapeKept) {
  // 4:3 on cells half as wide as high: 100 columns want 37.5 rows.
  EXPECT_EQ(PictureArea(100, 40, 4.0 / 3.0, 0.5), (Area{0, 1, 100, 38}));
  // A wide terminal: all 40 rows, 106.7 columns, centred.
  EXPECT_EQ(PictureArea(200, 40, 4.0 / 3.0, 0.5), (Area{46, 0, 107, 40}));
  // Square cells.
  EXPECT_EQ(PictureArea(80, 80, 4.0 / 3.0, 1.0), (Area{0, 10, 80, 60}));
}

TEST(ScreenLayout, TooSmallMessageNamesBothSizesAndFitsTheWidth) {
  for (int width : {70, 30, 12}) {
    const std::vector<std::string> lines = TooSmallMessage("kwel", width, 20);
    std::string all;
    for (const std::string& line : lines) {
      EXPECT_LE(static_cast<int>(line.size()), width);
      all += (all.empty() ? "" : " ") + line;
    }
    EXPECT_EQ(all,
              "kwel needs a terminal of at least 80 x 24 characters; this one is " + std::to_string(width) +
                  " x 20. Please make it larger.");
  }
}

}  // namespace
}  // namespace platform::terminal
