/*
 * Starts graphics mode and moves between the text screen and the graph, keeping the graph area in
 * memory meanwhile. CheckAdapter must come first, since StartGraphics and SwitchScreen use the
 * driver and mode it stores; StartGraphics then allocates one buffer for each rectangle of RectAt.
 * SaveGraph and RestoreGraph go through the same rectangles, so the buffer sizes and positions
 * agree. The status and strip routines leave the view port on the full screen with clipping off.
 */
#include "graphics/display.h"

#include <new>

namespace graphics {

using platform::GraphicsDevice;
using console::Program;

Display::Display(console::Console& console, console::CharacterSets& sets, std::uint8_t& drawColour,
                 std::uint8_t& colourScreen)
    : console_(console), sets_(sets), drawColour_(drawColour), colourScreen_(colourScreen) {}

void Display::CheckAdapter() {
  Device().DetectGraph(driver_, mode_);
  if (driver_ != GraphicsDevice::kDriverEga && driver_ != GraphicsDevice::kDriverEgaMono &&
      driver_ != GraphicsDevice::kDriverVga)
    console_.FatalError(1);
  // KWEL and PUXAN are held to the medium VGA mode, so mode480_ can become true in ZEPIN alone.
  if (console_.Variant() != Program::Zepin && driver_ == GraphicsDevice::kDriverVga)
    mode_ = GraphicsDevice::kModeVgaMedium;
  mode480_ = driver_ == GraphicsDevice::kDriverVga && mode_ == GraphicsDevice::kModeVgaHigh;
}

int Display::RectCount() const { return console_.Variant() == Program::Zepin ? 3 : 2; }

Display::Rect Display::RectAt(int i) const {
  if (console_.Variant() == Program::Zepin) {
    static constexpr Rect kZepin[2] = {{0, 0, 639, 100}, {211, 101, 639, 220}};
    if (i < 2) return kZepin[i];
    return Rect{211, 221, 639, mode480_ ? 475 : 375};
  }
  static constexpr Rect kGraph[2] = {{100, 10, 635, 150}, {100, 151, 635, 310}};
  return kGraph[i];
}

void Display::StartGraphics() {
  GraphicsDevice& g = Device();
  // InitGraph works on copies, so driver_ and mode_ keep the values found by CheckAdapter.
  int driver = driver_;
  int mode = mode_;
  g.InitGraph(driver, mode);
  g.SetGraphMode(mode_);
  g.SetColor(drawColour_);
  g.SetBkColor(colourScreen_ * 7);
  if (console_.Variant() == Program::Puxan) g.SetFillStyle(GraphicsDevice::kLightBackSlashFill, 14);
  if (console_.Variant() == Program::Zepin) g.SetFillStyle(GraphicsDevice::kSolidFill, 7);
  bool failed = false;
  for (int i = 0; i < RectCount(); ++i) {
    const Rect r = RectAt(i);
    // The non-throwing form gives null when memory runs out, which lets the text mode come back
    // before the error is reported.
    buffers_[static_cast<std::size_t>(i)].reset(new (std::nothrow) std::uint8_t[GraphicsDevice::ImageSize(r.x1, r.y1, r.x2, r.y2)]);
    if (!buffers_[static_cast<std::size_t>(i)]) failed = true;
  }
  if (failed) {
    g.RestoreCrtMode();
    console_.FatalError(2);
  }
}

void Display::SaveGraph() {
  for (int i = 0; i < RectCount(); ++i) {
    const Rect r = RectAt(i);
    if (buffers_[static_cast<std::size_t>(i)]) Device().GetImage(r.x1, r.y1, r.x2, r.y2, buffers_[static_cast<std::size_t>(i)].get());
  }
}

void Display::RestoreGraph() {
  if (console_.Variant() == Program::Zepin) Device().SetBkColor(7);
  for (int i = 0; i < RectCount(); ++i) {
    const Rect r = RectAt(i);
    // The image is merged by OR with what is on the screen, so it comes back unchanged only over a
    // cleared area.
    if (buffers_[static_cast<std::size_t>(i)]) Device().PutImage(r.x1, r.y1, buffers_[static_cast<std::size_t>(i)].get(), GraphicsDevice::kOrPut);
  }
}

// The graph is saved before the text mode replaces it. The way back does not redraw it: the caller
// follows with RestoreGraph, as SavePicture does. Any value other than 'A' selects graphics.
void Display::SwitchScreen(char to) {
  GraphicsDevice& g = Device();
  if (to == 'A') {
    SaveGraph();
    sets_.RemoveGlyphTable();
    g.RestoreCrtMode();
    console_.Screen().ResetMode();
    sets_.LoadTextFont(driver_);
    sets_.SelectFontBlock();
    console_.ClrScr();
  } else {
    g.SetGraphMode(mode_);
    sets_.InstallGlyphTable();
    g.SetBkColor(colourScreen_ * 15);
  }
}

// ClearViewPort clears the current view port, so the strip is made the view port for a moment; the
// full one must follow, as drawing coordinates count from its corner.
void Display::ClearStrip(int x1, int y1, int x2, int y2) {
  GraphicsDevice& g = Device();
  g.SetViewPort(x1, y1, x2, y2, true);
  g.ClearViewPort();
  g.SetViewPort(0, 0, g.GetMaxX(), g.GetMaxY(), false);
}

void Display::ClearStatusLine() {
  GraphicsDevice& g = Device();
  const int maxY = g.GetMaxY();
  switch (console_.Variant()) {
    case Program::Kwel: ClearStrip(0, maxY - 12, g.GetMaxX(), maxY); break;
    case Program::Puxan: ClearStrip(0, maxY - 8, g.GetMaxX(), maxY); break;
    case Program::Zepin: ClearStrip(0, maxY - 10, g.GetMaxX() / 2 + 50, maxY); break;
  }
}

// KWEL clears the old message here; in the other two programs the caller clears it first when one
// is showing. The text colour and the centred justification stay in force afterwards.
void Display::ShowStatus(const std::string& text) {
  GraphicsDevice& g = Device();
  const int maxY = g.GetMaxY();
  int x = 0;
  int y = 0;
  switch (console_.Variant()) {
    case Program::Kwel:
      ClearStatusLine();
      x = 347;
      y = maxY - 7;
      break;
    case Program::Puxan:
      x = 350;
      y = maxY - 4;
      break;
    case Program::Zepin:
      x = 227;
      y = maxY - 3;
      break;
  }
  g.SetColor(colourScreen_ ? 6 : 3);
  g.SetTextJustify(GraphicsDevice::kCenterText, GraphicsDevice::kCenterText);
  g.OutTextXY(x, y, text);
}

void Display::ClearReadout() { ClearStrip(0, 0, 250, 60); }

}  // namespace graphics
