// Adapter detection, mode switching, the drawing settings, the viewport and single
// pixels of the graphics device.
#include "platform/machine/graphics_device/graphics_device.h"

#include <algorithm>

#include "platform/machine/fonts/fonts.h"

namespace platform {

GraphicsDevice::GraphicsDevice() : GraphicsDevice(Adapter::Vga) {}

// The offset of 1024 bytes passes the 128 glyphs of 8 bytes each for codes 0-127, so upperGlyphs_
// starts at code 128.
GraphicsDevice::GraphicsDevice(Adapter adapter)
    : adapter_(adapter), upperGlyphs_(fonts::kRom8x8 + 128 * 8) {
  ResetSettings();
}

void GraphicsDevice::DetectGraph(int& driver, int& mode) const {
  switch (adapter_) {
    case Adapter::Vga: driver = kDriverVga; mode = kModeVgaHigh; return;
    case Adapter::Ega: driver = kDriverEga; mode = kModeEgaHigh; return;
    case Adapter::EgaMono: driver = kDriverEgaMono; mode = kModeEgaMonoHigh; return;
    case Adapter::Hercules: driver = kDriverHercules; mode = kModeHerculesHigh; return;
    case Adapter::Cga: driver = kDriverCga; mode = kModeCgaHigh; return;
    case Adapter::None: break;
  }
  driver = kNotDetected;
  mode = 0;
}

// The modes this machine can show: the 16-colour 640x350 and 640x480 screens of the
// drivers the fitted adapter can run (a VGA also runs the EGA driver).
bool GraphicsDevice::ModeValid(int driver, int mode) const {
  switch (driver) {
    case kDriverVga: return mode == kModeVgaMedium || mode == kModeVgaHigh;
    case kDriverEga: return mode == kModeEgaHigh;
    case kDriverEgaMono: return mode == kModeEgaMonoHigh;
    default: return false;
  }
}

// Both arguments work in and out: kDetect replaces them with the adapter's driver and its high
// mode, and a failure puts the error code into `driver`. With a Hercules card, detection succeeds
// but the call still ends in kInvalidDriver. driver_ is set only after every check, so a refused
// call leaves the current screen alone.
int GraphicsDevice::InitGraph(int& driver, int& mode) {
  if (driver == kDetect) DetectGraph(driver, mode);
  if (driver == kNotDetected) return kNotDetected;
  const bool fitted = (driver == kDriverVga && adapter_ == Adapter::Vga) ||
                      (driver == kDriverEga && (adapter_ == Adapter::Ega || adapter_ == Adapter::Vga)) ||
                      (driver == kDriverEgaMono && adapter_ == Adapter::EgaMono) ||
                      (driver == kDriverHercules && adapter_ == Adapter::Hercules) ||
                      (driver == kDriverCga && adapter_ == Adapter::Cga);
  int result = kOk;
  if (!fitted) {
    result = kNotDetected;
  } else if (driver != kDriverVga && driver != kDriverEga && driver != kDriverEgaMono) {
    result = kInvalidDriver;  // no screen of that adapter is emulated
  } else if (!ModeValid(driver, mode)) {
    result = kInvalidMode;
  }
  if (result != kOk) {
    driver = result;
    return result;
  }
  driver_ = driver;
  return SetGraphMode(mode);
}

int GraphicsDevice::SetGraphMode(int mode) {
  // The mode is checked against the driver chosen by InitGraph; while driver_ is kNotDetected
  // there is none to check against.
  if (driver_ == kNotDetected) return kNoInitGraph;
  if (!ModeValid(driver_, mode)) return kInvalidMode;
  mode_ = mode;
  // The height must be set before ResetSettings, which builds the full-screen viewport from it:
  // its bottom line is 479 or 349.
  height_ = (driver_ == kDriverVga && mode == kModeVgaHigh) ? 480 : 350;
  inGraphics_ = true;
  pixels_.Clear();
  textLayer_.Clear();
  ResetSettings();
  ++generation_;
  return kOk;
}

// The driver, mode and pixels are kept, so SetGraphMode can return to graphics without another
// InitGraph, though it clears the picture.
void GraphicsDevice::RestoreCrtMode() {
  inGraphics_ = false;
  ++generation_;
}

void GraphicsDevice::GetAspectRatio(int& xAspect, int& yAspect) const {
  // The two numbers give a pixel's width against its height: square at 480 lines, 0.775 as wide as
  // tall at 350.
  xAspect = height_ == 480 ? 10000 : 7750;
  yAspect = 10000;
}

// Does not bump generation_, so a caller that changes a visible screen this way must do it, as
// SetGraphMode does.
void GraphicsDevice::ResetSettings() {
  colour_ = kMaxColor;
  bkColour_ = 0;
  lineStyle_ = kSolidLine;
  userLinePattern_ = 0xFFFF;
  thickness_ = kNormalWidth;
  fillStyle_ = kSolidFill;
  fillColour_ = kMaxColor;
  writeMode_ = kCopyPut;
  textH_ = kLeftText;
  textV_ = kTopText;
  view_ = ViewPort{0, 0, kWidth - 1, height_ - 1, true};
  cpX_ = 0;
  cpY_ = 0;
}

void GraphicsDevice::SetColor(int colour) {
  if (colour >= 0 && colour <= kMaxColor) colour_ = colour;
}

void GraphicsDevice::SetBkColor(int colour) {
  if (colour < 0 || colour > kMaxColor) return;
  bkColour_ = colour;
  // The background counts as a change of the picture already shown, whereas SetColor only affects
  // later drawing and leaves the generation alone.
  ++generation_;
}

// Style and thickness are both checked before anything is stored, so a bad call changes nothing.
// The pattern is stored with any style, but ActiveLinePattern uses it only for kUserLine.
void GraphicsDevice::SetLineStyle(int style, std::uint16_t pattern, int thickness) {
  if (style < kSolidLine || style > kUserLine) return;
  if (thickness != kNormalWidth && thickness != kThickWidth) return;
  lineStyle_ = style;
  userLinePattern_ = pattern;
  thickness_ = thickness;
}

std::uint16_t GraphicsDevice::ActiveLinePattern() const {
  return lineStyle_ == kUserLine ? userLinePattern_ : kLinePatterns[static_cast<std::size_t>(lineStyle_)];
}

void GraphicsDevice::SetWriteMode(int mode) {
  if (mode == kCopyPut || mode == kXorPut) writeMode_ = mode;
}

void GraphicsDevice::SetTextJustify(int horizontal, int vertical) {
  if (horizontal < kLeftText || horizontal > kRightText) return;
  if (vertical < kBottomText || vertical > kTopText) return;
  textH_ = horizontal;
  textV_ = vertical;
}

// A rectangle that is reversed or reaches off the screen is ignored whole, and the old viewport
// and current position stay.
void GraphicsDevice::SetViewPort(int left, int top, int right, int bottom, bool clip) {
  if (left < 0 || top < 0 || right > GetMaxX() || bottom > GetMaxY() || left > right || top > bottom) return;
  view_ = ViewPort{left, top, right, bottom, clip};
  cpX_ = 0;
  cpY_ = 0;
}

// Without viewport clipping the screen edges still bound the drawing, because Plot does not check
// its coordinates.
GraphicsDevice::Clip GraphicsDevice::DrawingClip() const {
  Clip c{0, 0, GetMaxX(), GetMaxY()};
  if (view_.clip) c = Clip{view_.left, view_.top, view_.right, view_.bottom};
  return c;
}

// Clears the viewport's rectangle whether or not its clip flag is set, and writes colour 0, not
// the number in bkColour_. Both edges belong to it: left 10 and right 19 clear 10 pixels per row.
void GraphicsDevice::ClearViewPort() {
  const Clip whole{view_.left, view_.top, view_.right, view_.bottom};
  for (int y = whole.top; y <= whole.bottom; ++y) {
    std::fill_n(pixels_.data() + y * kWidth + whole.left, whole.right - whole.left + 1, std::uint8_t{0});
  }
  textLayer_.ClearArea(whole.left, whole.top, whole.right, whole.bottom, 8);
  cpX_ = 0;
  cpY_ = 0;
  ++generation_;
}

void GraphicsDevice::ClearDevice() {
  pixels_.Clear();
  textLayer_.Clear();
  cpX_ = 0;
  cpY_ = 0;
  ++generation_;
}

void GraphicsDevice::MoveTo(int x, int y) {
  cpX_ = x;
  cpY_ = y;
}

void GraphicsDevice::MoveRel(int dx, int dy) {
  // Adding as unsigned wraps round at the limits, where signed overflow would be undefined.
  cpX_ = static_cast<int>(static_cast<unsigned>(cpX_) + static_cast<unsigned>(dx));
  cpY_ = static_cast<int>(static_cast<unsigned>(cpY_) + static_cast<unsigned>(dy));
}

// Takes screen coordinates that the caller has already clipped; others would index outside the
// pixels. In XOR mode drawing twice restores the pixel: 5 with 3 gives 6, and 6 with 3 gives 5
// again. Copy mode stores the colour unmasked, so the caller keeps it within 0-15.
void GraphicsDevice::Plot(int sx, int sy, int colour, int writeMode) {
  std::uint8_t& p = pixels_[static_cast<std::size_t>(sy) * kWidth + static_cast<std::size_t>(sx)];
  p = writeMode == kXorPut ? static_cast<std::uint8_t>((p ^ colour) & 0x0F) : static_cast<std::uint8_t>(colour);
}

void GraphicsDevice::PutPixel(int x, int y, int colour) {
  // The sum is made in 64 bits, since a large x plus the viewport's left edge could overflow an
  // int and slip past the clip test.
  const long long sx = static_cast<long long>(view_.left) + x;
  const long long sy = static_cast<long long>(view_.top) + y;
  const Clip c = DrawingClip();
  if (sx < c.left || sx > c.right || sy < c.top || sy > c.bottom) return;
  // Single pixels are always copied; the write mode set by SetWriteMode does not apply here.
  Plot(static_cast<int>(sx), static_cast<int>(sy), colour & 0x0F, kCopyPut);
  ++generation_;
}

// Coordinates count from the viewport's corner, but only the screen edges limit them, so pixels
// outside a clipping viewport can be read. Off the screen the result is 0, the same as for a pixel
// of colour 0.
int GraphicsDevice::GetPixel(int x, int y) const {
  const long long sx = static_cast<long long>(view_.left) + x;
  const long long sy = static_cast<long long>(view_.top) + y;
  if (sx < 0 || sx > GetMaxX() || sy < 0 || sy > GetMaxY()) return 0;
  return pixels_[static_cast<std::size_t>(sy) * kWidth + static_cast<std::size_t>(sx)];
}

void GraphicsDevice::RestoreFrom(const GraphicsDevice& copy) {
  // The assignment would also bring back the copy's generation, perhaps a number an observer has
  // already seen, and the change would go unnoticed. So the count goes on from this object's own:
  // at 42, restoring a copy made at 17 gives 43.
  const std::uint64_t generation = generation_;
  *this = copy;
  generation_ = generation + 1;
}

}  // namespace platform
