#include "graphics/display.h"

#include <algorithm>
#include <new>

namespace graphics {

using platform::GraphicsDevice;

Display::Display(console::Console& console, console::CharacterSets& sets, std::uint8_t& drawColour,
                 std::uint8_t& colourScreen)
    : console_(console), sets_(sets), drawColour_(drawColour), colourScreen_(colourScreen) {}

void Display::CheckAdapter() {
  Device().DetectGraph(driver_, mode_);
  if (driver_ != GraphicsDevice::kDriverEga && driver_ != GraphicsDevice::kDriverEgaMono &&
      driver_ != GraphicsDevice::kDriverVga)
    console_.FatalError(1);
  if (console_.Description().vgaMediumMode && driver_ == GraphicsDevice::kDriverVga)
    mode_ = GraphicsDevice::kModeVgaMedium;
  mode480_ = driver_ == GraphicsDevice::kDriverVga && mode_ == GraphicsDevice::kModeVgaHigh;
}

int Display::RectCount() const {
  const console::SavedAreas& areas = console_.Description().savedAreas;
  return std::clamp(areas.count, 0, static_cast<int>(areas.rects.size()));
}

Display::Rect Display::RectAt(int i) const {
  const console::SavedAreas& areas = console_.Description().savedAreas;
  const console::ScreenRect& a = areas.rects[static_cast<std::size_t>(i)];
  Rect r{a.x1, a.y1, a.x2, a.y2};
  if (mode480_ && i == areas.count - 1 && areas.lastBottom480 > 0) r.y2 = areas.lastBottom480;
  return r;
}

void Display::StartGraphics() {
  GraphicsDevice& g = Device();
  int driver = driver_;
  int mode = mode_;
  g.InitGraph(driver, mode);
  g.SetGraphMode(mode_);
  g.SetColor(drawColour_);
  g.SetBkColor(colourScreen_ * 7);
  const console::FillStyle& fill = console_.Description().fill;
  if (fill.set) g.SetFillStyle(fill.pattern, fill.colour);
  bool failed = false;
  for (int i = 0; i < RectCount(); ++i) {
    const Rect r = RectAt(i);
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
  const int background = console_.Description().restoreBackground;
  if (background >= 0) Device().SetBkColor(background);
  for (int i = 0; i < RectCount(); ++i) {
    const Rect r = RectAt(i);
    if (buffers_[static_cast<std::size_t>(i)]) Device().PutImage(r.x1, r.y1, buffers_[static_cast<std::size_t>(i)].get(), GraphicsDevice::kOrPut);
  }
}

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

void Display::ClearStrip(int x1, int y1, int x2, int y2) {
  GraphicsDevice& g = Device();
  g.SetViewPort(x1, y1, x2, y2, true);
  g.ClearViewPort();
  g.SetViewPort(0, 0, g.GetMaxX(), g.GetMaxY(), false);
}

void Display::ClearStatusLine() {
  GraphicsDevice& g = Device();
  const int maxY = g.GetMaxY();
  const console::StatusStrip& strip = console_.Description().status;
  const int right = strip.fullWidth ? g.GetMaxX() : g.GetMaxX() / 2 + strip.pastCentre;
  ClearStrip(0, maxY - strip.height, right, maxY);
}

void Display::ShowStatus(const std::string& text) {
  GraphicsDevice& g = Device();
  const int maxY = g.GetMaxY();
  const console::StatusStrip& strip = console_.Description().status;
  if (strip.clearsFirst) ClearStatusLine();
  const int x = strip.textX;
  const int y = maxY - strip.textRaise;
  g.SetColor(colourScreen_ ? 6 : 3);
  g.SetTextJustify(GraphicsDevice::kCenterText, GraphicsDevice::kCenterText);
  g.OutTextXY(x, y, text);
}

void Display::ClearReadout() { ClearStrip(0, 0, 250, 60); }

}  // namespace graphics
