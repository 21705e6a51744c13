// The machine's 16-colour graphics adapter and the classic PC drawing library that
// runs on it: adapter detection, the 640x350 and 640x480 screens, colours, line and
// fill styles, lines, circles, pixels, viewports, 8x8 text with justification,
// screen-rectangle images, and the graphics controller's row read used to write
// picture files.  The screen is an in-memory framebuffer of colour values 0..15;
// front-ends show it through ShownColour and kPalette.
//
// Coordinates of drawing calls are relative to the viewport origin; drawing is
// clipped to the viewport when its clip flag is on, and always to the screen.  Any
// argument, however far off the screen, is safe: nothing is written outside the
// framebuffer and nothing that the screen cannot show is walked pixel by pixel.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/machine/graphics_device/graphics_text_layer.h"
#include "platform/machine/graphics_device/zeroed_bytes.h"

namespace platform {

class GraphicsDevice {
 public:
  // The adapter fitted in the machine.
  enum class Adapter { Vga, Ega, EgaMono, Hercules, Cga, None };

  // Driver numbers reported by detection.
  static constexpr int kDetect = 0;
  static constexpr int kDriverCga = 1;
  static constexpr int kDriverEga = 3;
  static constexpr int kDriverEgaMono = 5;
  static constexpr int kDriverHercules = 7;
  static constexpr int kDriverVga = 9;
  static constexpr int kNotDetected = -2;  // driver value when no graphics adapter is found
  // Mode numbers of those drivers.
  static constexpr int kModeEgaHigh = 1;      // 640x350
  static constexpr int kModeEgaMonoHigh = 3;  // 640x350
  static constexpr int kModeVgaMedium = 1;    // 640x350, two pages
  static constexpr int kModeVgaHigh = 2;      // 640x480
  static constexpr int kModeHerculesHigh = 0;
  static constexpr int kModeCgaHigh = 4;

  // Results of InitGraph and SetGraphMode.
  static constexpr int kOk = 0;
  static constexpr int kNoInitGraph = -1;
  // kNotDetected (-2): the driver's adapter is not fitted.
  static constexpr int kInvalidDriver = -4;
  static constexpr int kInvalidMode = -10;

  // Line styles and thicknesses.
  static constexpr int kSolidLine = 0;
  static constexpr int kDottedLine = 1;
  static constexpr int kCenterLine = 2;
  static constexpr int kDashedLine = 3;
  static constexpr int kUserLine = 4;
  static constexpr int kNormalWidth = 1;
  static constexpr int kThickWidth = 3;
  // The 16-bit patterns of the predefined styles.  Along a line the top bit decides
  // the first pixel, the next bit the second, and so on, repeating every 16 pixels.
  static constexpr std::array<std::uint16_t, 4> kLinePatterns = {0xFFFF, 0xCCCC, 0xFC78, 0xF8F8};

  // Fill patterns (8x8, aligned to the screen; 1 bits in the fill colour, 0 bits in
  // colour value 0).
  static constexpr int kEmptyFill = 0;
  static constexpr int kSolidFill = 1;
  static constexpr int kLineFill = 2;
  static constexpr int kLightSlashFill = 3;
  static constexpr int kSlashFill = 4;
  static constexpr int kBackSlashFill = 5;
  static constexpr int kLightBackSlashFill = 6;
  static constexpr int kHatchFill = 7;
  static constexpr int kCrossHatchFill = 8;
  static constexpr int kInterleaveFill = 9;
  static constexpr int kWideDotFill = 10;
  static constexpr int kCloseDotFill = 11;
  static constexpr int kUserFill = 12;

  // Text justification.
  static constexpr int kLeftText = 0;
  static constexpr int kCenterText = 1;
  static constexpr int kRightText = 2;
  static constexpr int kBottomText = 0;
  static constexpr int kTopText = 2;

  // Write modes of lines and image operations.
  static constexpr int kCopyPut = 0;
  static constexpr int kXorPut = 1;
  static constexpr int kOrPut = 2;
  static constexpr int kAndPut = 3;
  static constexpr int kNotPut = 4;

  // The framebuffer: 640 columns, room for 480 rows.
  static constexpr int kWidth = 640;
  static constexpr int kMaxHeight = 480;
  static constexpr int kMaxColor = 15;
  // The RGB value (0xRRGGBB) of each of the 16 colours.
  static constexpr std::array<std::uint32_t, 16> kPalette = {
      0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,
      0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF};

  struct ViewPort {
    int left, top, right, bottom;  // screen coordinates, inclusive
    bool clip;
  };
  struct LineSettings {
    int style;
    std::uint16_t userPattern;  // the pattern given with the last SetLineStyle
    int thickness;
  };
  struct FillSettings {
    int pattern;
    int colour;
  };
  struct TextSettings {
    int horizontal;
    int vertical;
  };

  GraphicsDevice();
  explicit GraphicsDevice(Adapter adapter);

  // --- Adapter, detection, modes -------------------------------------------------
  void SetAdapter(Adapter adapter) { adapter_ = adapter; }
  Adapter CurrentAdapter() const { return adapter_; }
  // The driver and mode of the fitted adapter (its highest-resolution mode).
  void DetectGraph(int& driver, int& mode) const;
  // Starts the library with a driver and mode (kDetect detects both and writes them
  // back) and enters graphics as SetGraphMode does.  On failure driver is set to the
  // error and the result says why.  Only the 640x350 and 640x480 16-colour modes of
  // the EGA, EGA monochrome and VGA drivers exist on this machine.
  int InitGraph(int& driver, int& mode);
  // Enters graphics in a mode of the started driver: blanks the screen to value 0 and
  // puts every setting back to its default (colour 15, background 0, solid normal
  // lines, solid fill in colour 15, the whole screen as viewport with clipping,
  // position (0, 0), text left/top, write mode copy).
  int SetGraphMode(int mode);
  // Back to the text screen; the graphics memory keeps what it holds.
  void RestoreCrtMode();
  bool InGraphicsMode() const { return inGraphics_; }
  int GetGraphMode() const { return mode_; }
  int GetMaxX() const { return kWidth - 1; }
  int GetMaxY() const { return height_ - 1; }
  int GetMaxColor() const { return kMaxColor; }
  // Vertical pixel size relative to horizontal, as xAspect / yAspect: a circle of
  // radius r is r pixels wide and r * xAspect / yAspect pixels high.
  void GetAspectRatio(int& xAspect, int& yAspect) const;

  // --- Settings ---------------------------------------------------------------
  // Values outside the valid ranges leave a setting as it was.
  void SetColor(int colour);
  int GetColor() const { return colour_; }
  // The colour that value 0 shows (palette entry 0).
  void SetBkColor(int colour);
  int GetBkColor() const { return bkColour_; }
  // style 0..4, thickness 1 or 3; the pattern is used by the user style only.
  void SetLineStyle(int style, std::uint16_t pattern, int thickness);
  LineSettings GetLineSettings() const { return {lineStyle_, userLinePattern_, thickness_}; }
  // The 16-bit pattern lines are drawn with now.
  std::uint16_t ActiveLinePattern() const;
  void SetFillStyle(int pattern, int colour);  // pattern 0..11
  void SetFillPattern(const std::uint8_t pattern[8], int colour);  // selects kUserFill
  FillSettings GetFillSettings() const { return {fillStyle_, fillColour_}; }
  void SetWriteMode(int mode);  // kCopyPut or kXorPut, for lines
  void SetTextJustify(int horizontal, int vertical);
  TextSettings GetTextSettings() const { return {textH_, textV_}; }

  // --- Viewport and position ---------------------------------------------------------
  // Screen coordinates; a viewport that does not lie on the screen is refused.
  // Moves the position to the new origin.
  void SetViewPort(int left, int top, int right, int bottom, bool clip);
  ViewPort GetViewSettings() const { return view_; }
  // Fills the viewport with value 0 and moves the position to its origin.
  void ClearViewPort();
  // Fills the screen with value 0 and moves the position to the viewport origin.
  void ClearDevice();
  void MoveTo(int x, int y);
  void MoveRel(int dx, int dy);
  int GetX() const { return cpX_; }
  int GetY() const { return cpY_; }

  // --- Drawing ---------------------------------------------------------------------
  void PutPixel(int x, int y, int colour);  // always copy, ignores the line style
  int GetPixel(int x, int y) const;         // 0 off the screen
  // Lines include both end points; the pattern restarts at each call.
  void Line(int x1, int y1, int x2, int y2);
  void LineTo(int x, int y);
  void LineRel(int dx, int dy);
  void Rectangle(int left, int top, int right, int bottom);
  // Fills a rectangle with the fill style, no outline.
  void Bar(int left, int top, int right, int bottom);
  // A circle drawn one pixel wide in the drawing colour, scaled vertically by the
  // aspect ratio.  Negative radii and radii above 32767 draw nothing.
  void Circle(int x, int y, int radius);

  // --- Text in the 8x8 font --------------------------------------------------------
  // Codes 0-127 come from the adapter's 8x8 set, codes 128-255 from the table the
  // glyph vector points at.  Only the set bits of a glyph are drawn, in the drawing
  // colour, clipped pixel by pixel.  The string is judged against (x, y) by the text
  // justification: left x, centre x - width/2, right x - width; top y, centre
  // y - height/2, bottom y - height, giving the top-left corner of the first glyph.
  void OutTextXY(int x, int y, const std::string& text);
  // At the position; left-justified text moves the position to the end of the text.
  void OutText(const std::string& text);
  int TextWidth(const std::string& text) const;
  int TextHeight(const std::string& text) const;
  // The glyph vector: 1024 bytes, 8 per glyph, codes 128..255.  Null points it back
  // at the upper half of the adapter's 8x8 set.
  void SetUpperGlyphTable(const std::uint8_t* table);
  const std::uint8_t* UpperGlyphTable() const { return upperGlyphs_; }
  // The 8 rows of a code's glyph (top row first, leftmost pixel in the top bit).
  const std::uint8_t* Glyph(std::uint8_t code) const;
  // The strings written since the screen was last cleared, and whether the glyph
  // at `index` of a run still shows: every set bit of it in the run's colour.
  const GraphicsTextLayer& TextLayer() const { return textLayer_; }
  bool GlyphShown(const TextRun& run, std::size_t index) const;

  // --- Images ------------------------------------------------------------------------
  // Bytes an image of the rectangle needs: 6 + ((w + 7) / 8) * 4 * h.  The format is
  // width - 1 and height - 1 as little-endian 16-bit values, then per row four bit
  // planes of (w + 7) / 8 bytes (plane 0 first, leftmost pixel in the top bit).
  static std::size_t ImageSize(int left, int top, int right, int bottom);
  // Stores the rectangle (corners in either order, relative to the viewport);
  // pixels off the screen are stored as 0.  Rectangles wider or higher than 65536
  // pixels are refused (the buffer is left untouched).
  void GetImage(int left, int top, int right, int bottom, void* buffer) const;
  // Puts an image with its top-left corner at (x, y) relative to the viewport,
  // combining with the screen by op (copy, xor, or, and, not); clipped at the screen edge.
  void PutImage(int x, int y, const void* buffer, int op);

  // --- Graphics controller ---------------------------------------------------------
  // One screen row as the controller's read mode 1 gives it with compare colour 0
  // and every plane compared: 80 bytes, bit 1 where the pixel's value is 0, the top
  // bit the leftmost pixel.  Rows off the screen read as all background (FFh) and
  // return false.
  bool ReadRowBackgroundMask(int row, std::uint8_t out[80]) const;

  // --- Framebuffer for front-ends and snapshots --------------------------------------
  // kWidth x kMaxHeight values 0..15, row-major; rows 0..GetMaxY() are in use.
  const std::uint8_t* Pixels() const { return pixels_.data(); }
  int Width() const { return kWidth; }
  int Height() const { return height_; }
  std::uint8_t ShownColour(std::uint8_t value) const {
    return value == 0 ? static_cast<std::uint8_t>(bkColour_) : static_cast<std::uint8_t>(value & 0x0F);
  }
  // Bumped by every call that changes the picture.
  std::uint64_t Generation() const { return generation_; }

  // Everything as in `copy`, a copy of this device taken earlier (a window was drawn
  // over the screen for a while): pixels, texts, settings and mode.  The generation
  // still moves on, so front-ends show the picture again.
  void RestoreFrom(const GraphicsDevice& copy);

 private:
  struct Clip {
    int left, top, right, bottom;
  };
  void ResetSettings();
  bool ModeValid(int driver, int mode) const;
  Clip DrawingClip() const;
  void Plot(int sx, int sy, int colour, int writeMode);  // screen coordinates, unchecked clip
  void DrawLine(long long x1, long long y1, long long x2, long long y2);
  void DrawLineOnce(long long x1, long long y1, long long x2, long long y2, std::uint16_t pattern,
                    const Clip& clip);
  void FillRect(long long left, long long top, long long right, long long bottom, const Clip& clip);
  void DrawGlyph(long long sx, long long sy, const std::uint8_t* glyph, const Clip& clip);

  Adapter adapter_ = Adapter::Vga;
  int driver_ = kNotDetected;
  int mode_ = -1;
  bool inGraphics_ = false;
  int height_ = 350;

  int colour_ = kMaxColor;
  int bkColour_ = 0;
  int lineStyle_ = kSolidLine;
  std::uint16_t userLinePattern_ = 0xFFFF;
  int thickness_ = kNormalWidth;
  int fillStyle_ = kSolidFill;
  int fillColour_ = kMaxColor;
  std::array<std::uint8_t, 8> userFill_{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
  int writeMode_ = kCopyPut;
  int textH_ = kLeftText;
  int textV_ = kTopText;
  ViewPort view_{0, 0, kWidth - 1, 349, true};
  int cpX_ = 0;
  int cpY_ = 0;
  const std::uint8_t* upperGlyphs_;

  ZeroedBytes pixels_{static_cast<std::size_t>(kWidth) * kMaxHeight};
  GraphicsTextLayer textLayer_;
  std::uint64_t generation_ = 0;
};

}  // namespace platform
