/*
 * Starts graphics, moves between the text and graphics screens, and draws messages on a strip
 * along the bottom of the graph. CheckAdapter must come first, since it fixes the driver and mode
 * that StartGraphics and SwitchScreen use; StartGraphics then makes the image buffers that
 * SaveGraph fills and RestoreGraph puts back. A long message uses a second store: ShowStatus keeps
 * the graph rows it covers in underStatus_, with their top row in statusTop_, and ClearStatusLine
 * returns them.
 */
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
  // Worked out after the medium-mode override, so a VGA put into that mode does not count as 480
  // lines.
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
  // In 480-line mode the last area alone may reach lower; zero or less in lastBottom480 keeps its
  // normal bottom.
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
  // colourScreen_ is a factor: 0 gives background 0, while 1 gives 7 here and 15 in SwitchScreen.
  g.SetBkColor(colourScreen_ * 7);
  const console::FillStyle& fill = console_.Description().fill;
  if (fill.set) g.SetFillStyle(fill.pattern, fill.colour);
  bool failed = false;
  for (int i = 0; i < RectCount(); ++i) {
    const Rect r = RectAt(i);
    buffers_[static_cast<std::size_t>(i)].reset(new (std::nothrow) std::uint8_t[GraphicsDevice::ImageSize(r.x1, r.y1, r.x2, r.y2)]);
    if (!buffers_[static_cast<std::size_t>(i)]) failed = true;
  }
  // Text mode comes back before the fatal error, so that the error is reported from the text
  // screen.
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
    // The OR merges the image with what is on the screen: a saved 4 over a 1 shows 5, so the copy
    // is exact where the screen holds 0.
    if (buffers_[static_cast<std::size_t>(i)]) Device().PutImage(r.x1, r.y1, buffers_[static_cast<std::size_t>(i)].get(), GraphicsDevice::kOrPut);
  }
}

void Display::SwitchScreen(char to) {
  GraphicsDevice& g = Device();
  if (to == 'A') {
    // The graph must be read while graphics mode is still on. The way back does not redraw it; the
    // caller runs RestoreGraph, as SavePicture does.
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
    g.SetBkColor(colourScreen_ * kPaperColour);
  }
}

void Display::ClearStrip(int x1, int y1, int x2, int y2) {
  GraphicsDevice& g = Device();
  g.SetViewPort(x1, y1, x2, y2, true);
  g.ClearViewPort();
  g.SetViewPort(0, 0, g.GetMaxX(), g.GetMaxY(), false);
}

int Display::StatusRight() {
  GraphicsDevice& g = Device();
  const console::StatusStrip& strip = console_.Description().status;
  return strip.fullWidth ? g.GetMaxX() : g.GetMaxX() / 2 + strip.pastCentre;
}

void Display::ClearStatusLine() {
  GraphicsDevice& g = Device();
  const int maxY = g.GetMaxY();
  const console::StatusStrip& strip = console_.Description().status;
  ClearStrip(0, maxY - strip.height, StatusRight(), maxY);
  if (statusTop_ >= 0) {
    g.PutImage(0, statusTop_, underStatus_.data(), GraphicsDevice::kCopyPut);
    // Marks the rows as returned, so a second clear does not paint the old image over a newer
    // graph.
    statusTop_ = -1;
  }
}

void Display::ShowStatus(const std::string& text) {
  GraphicsDevice& g = Device();
  const int maxY = g.GetMaxY();
  const console::StatusStrip& strip = console_.Description().status;
  if (strip.clearsFirst) ClearStatusLine();
  const int x = strip.textX;
  const int y = maxY - strip.textRaise;
  const int right = StatusRight();
  // The widest text that, centred on x, stays within columns 0 to right.
  const int room = 2 * std::max(0, std::min(x, right + 1 - x));

  // Broken between words; a word wider than the room is broken where it must be.
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size() || lines.empty()) {
    std::size_t end = text.size();
    // With room for 8 equally wide characters, "SAVE THE FILE" is cut at the space at index 8, and
    // the next line starts at 9 with "FILE". At least one character stays on a line, so the outer
    // loop advances even when there is no room.
    while (end > start + 1 && g.TextWidth(text.substr(start, end - start)) > room) {
      const std::size_t space = text.rfind(' ', end - 1);
      end = space != std::string::npos && space > start ? space : end - 1;
    }
    lines.push_back(text.substr(start, end - start));
    start = end;
    if (start < text.size() && text[start] == ' ') ++start;
  }

  const int above = static_cast<int>(lines.size()) - 1;
  if (above > 0) {
    // The rows the lines above take, kept as they are to be put back on clearing.
    const int top = std::max(0, maxY - strip.height * (above + 1));
    // With maxY 349, a height of 10 and three lines, rows 319 to 338 are saved and the strip
    // itself keeps 339 to 349.
    const int bottom = maxY - strip.height - 1;
    // Rows under an earlier message go back first, or its text would be saved as part of the
    // graph.
    if (statusTop_ >= 0) ClearStatusLine();
    underStatus_.resize(GraphicsDevice::ImageSize(0, top, right, bottom));
    g.GetImage(0, top, right, bottom, underStatus_.data());
    statusTop_ = top;
    ClearStrip(0, top, right, bottom);
  }
  g.SetColor(colourScreen_ ? 6 : 3);
  g.SetTextJustify(GraphicsDevice::kCenterText, GraphicsDevice::kCenterText);
  for (int i = 0; i <= above; ++i) g.OutTextXY(x, y - strip.height * (above - i), lines[static_cast<std::size_t>(i)]);
}

void Display::ClearReadout(int right, int bottom) { ClearStrip(0, 0, right, bottom); }

}  // namespace graphics
