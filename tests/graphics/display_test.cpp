#include "graphics/display.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "tests/graphics/graph_session.h"

namespace {

using platform::GraphicsDevice;
using testing_files::GraphSession;
using testing_files::Program;

// The smallest rectangle holding every pixel for which `test` holds; x1 > x2 when
// there is none.
struct Box {
  int x1 = 9999, y1 = 9999, x2 = -1, y2 = -1;
  long count = 0;
};
template <class Test>
Box BoxOf(GraphSession& s, Test test) {
  Box b;
  for (int y = 0; y <= s.G().GetMaxY(); ++y)
    for (int x = 0; x <= s.G().GetMaxX(); ++x)
      if (test(s.G().GetPixel(x, y))) {
        b.x1 = std::min(b.x1, x);
        b.y1 = std::min(b.y1, y);
        b.x2 = std::max(b.x2, x);
        b.y2 = std::max(b.y2, y);
        ++b.count;
      }
  return b;
}

void FillScreen(GraphSession& s, int colour) {
  for (int y = 0; y <= s.G().GetMaxY(); ++y)
    for (int x = 0; x <= s.G().GetMaxX(); ++x) s.G().PutPixel(x, y, colour);
}

struct Case {
  Program program;
  GraphicsDevice::Adapter adapter;
  int maxY;
  // The graph area that comes back through the screen-image buffers: its pixel
  // count and bounding box.
  long restored;
  Box area;
  int restoreBackground;  // the background after RestoreGraph
  Box strip;              // what ClearStatusLine clears
};

// Per program and adapter: the screen's height, the rectangles saved on the way to
// the text screen (two under the graph of the first two programs, with rows 9 and
// 311, where values beyond the graph's range are drawn; three of the chart,
// the last ending at 375 or, in the 480-line mode, 475), and the status strip.
const Case kCases[] = {
    {Program::Kwel, GraphicsDevice::Adapter::Vga, 349, 536L * 303, {100, 9, 635, 311}, 15, {0, 337, 639, 349}},
    {Program::Puxan, GraphicsDevice::Adapter::Vga, 349, 536L * 303, {100, 9, 635, 311}, 15, {0, 341, 639, 349}},
    {Program::Puxan, GraphicsDevice::Adapter::Ega, 349, 536L * 303, {100, 9, 635, 311}, 15, {0, 341, 639, 349}},
    {Program::Zepin, GraphicsDevice::Adapter::Vga, 479, 640L * 101 + 429L * 375, {0, 0, 639, 475}, 7,
     {0, 469, 369, 479}},
    {Program::Zepin, GraphicsDevice::Adapter::Ega, 349, 640L * 101 + 429L * 249, {0, 0, 639, 349}, 7,
     {0, 339, 369, 349}},
};

TEST(Display, ScreenImageBuffersAndStatusStripPerProgram) {
  for (const Case& k : kCases) {
    GraphSession s(k.program, "", k.adapter);
    const int program = static_cast<int>(k.program);
    ASSERT_EQ(k.maxY, s.G().GetMaxY()) << program;

    FillScreen(s, 4);
    s.display.SwitchScreen('A');
    s.display.SwitchScreen('G');
    s.display.RestoreGraph();
    const Box back = BoxOf(s, [](int c) { return c == 4; });
    EXPECT_EQ(k.restored, back.count) << program;
    EXPECT_EQ(k.area.x1, back.x1) << program;
    EXPECT_EQ(k.area.y1, back.y1) << program;
    EXPECT_EQ(k.area.x2, back.x2) << program;
    EXPECT_EQ(k.area.y2, back.y2) << program;
    EXPECT_EQ(k.restoreBackground, s.G().GetBkColor()) << program;

    FillScreen(s, 4);
    s.display.ClearStatusLine();
    const Box cleared = BoxOf(s, [](int c) { return c != 4; });
    EXPECT_EQ(static_cast<long>(k.strip.x2 - k.strip.x1 + 1) * (k.strip.y2 - k.strip.y1 + 1), cleared.count) << program;
    EXPECT_EQ(k.strip.x1, cleared.x1) << program;
    EXPECT_EQ(k.strip.y1, cleared.y1) << program;
    EXPECT_EQ(k.strip.x2, cleared.x2) << program;
    EXPECT_EQ(k.strip.y2, cleared.y2) << program;
    const auto view = s.G().GetViewSettings();
    EXPECT_EQ(s.G().GetMaxX(), view.right) << "the whole screen again";
    EXPECT_EQ(s.G().GetMaxY(), view.bottom);
  }
}

// Right after the start: the drawing colour, the background (grey on a colour
// screen) and the fill of the program's bars.
TEST(Display, StartGraphicsColoursAndFill) {
  struct Start {
    Program program;
    int pattern, colour;  // the fill; pattern -1: the library's default left alone
  };
  for (const Start& k : {Start{Program::Kwel, -1, 0}, Start{Program::Puxan, GraphicsDevice::kLightBackSlashFill, 14},
                         Start{Program::Zepin, GraphicsDevice::kSolidFill, 7}}) {
    platform::Machine m;
    console::Console con(m, testing_files::Describe(k.program));
    console::CharacterSets sets(m);
    std::uint8_t draw = 2, colour = 1;
    graphics::Display d(con, sets, draw, colour);
    d.CheckAdapter();
    const GraphicsDevice::FillSettings untouched = m.Graphics().GetFillSettings();
    d.StartGraphics();
    EXPECT_EQ(2, m.Graphics().GetColor());
    EXPECT_EQ(7, m.Graphics().GetBkColor());
    const GraphicsDevice::FillSettings fill = m.Graphics().GetFillSettings();
    EXPECT_EQ(k.pattern < 0 ? untouched.pattern : k.pattern, fill.pattern) << static_cast<int>(k.program);
    EXPECT_EQ(k.pattern < 0 ? untouched.colour : k.colour, fill.colour) << static_cast<int>(k.program);
  }
}

// The status message is centred on a fixed point in the status-line colour; only
// the transient program clears the strip first.
TEST(Display, ShowStatusPlaceAndClearing) {
  struct Where {
    Program program;
    int x, raise;
    bool clears;
  };
  for (const Where& k : {Where{Program::Kwel, 347, 7, true}, Where{Program::Puxan, 350, 4, false},
                         Where{Program::Zepin, 227, 3, false}}) {
    GraphSession s(k.program, "");
    const int maxY = s.G().GetMaxY();
    s.G().PutPixel(2, maxY - 1, 9);  // a pixel of an earlier message at the strip's left end
    s.display.ShowStatus("XX");
    const Box text = BoxOf(s, [](int c) { return c == 6; });
    ASSERT_GT(text.count, 0);
    // Two 8x8 characters centred on the point: columns x-8..x+7, rows y-4..y+3.
    EXPECT_LE(k.x - 8, text.x1);
    EXPECT_GE(k.x + 7, text.x2);
    EXPECT_LE(maxY - k.raise - 4, text.y1);
    EXPECT_GE(maxY - k.raise + 3, text.y2);
    EXPECT_EQ(k.clears ? 0 : 9, s.G().GetPixel(2, maxY - 1));
  }
}

TEST(Display, ClearReadoutClearsTheChartsCorner) {
  GraphSession s(Program::Zepin, "");
  FillScreen(s, 4);
  s.display.ClearReadout(252, 60);
  const Box cleared = BoxOf(s, [](int c) { return c != 4; });
  EXPECT_EQ(253L * 61, cleared.count);
  EXPECT_EQ(0, cleared.x1);
  EXPECT_EQ(0, cleared.y1);
  EXPECT_EQ(252, cleared.x2);
  EXPECT_EQ(60, cleared.y2);
}

}  // namespace
