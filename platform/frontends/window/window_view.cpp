/*
 * Draws the machine's screen, an optional hint strip and the graph readout in an SDL window.
 * Present gathers what should be visible, compares it with what was last shown and stops there if
 * nothing differs; otherwise it updates the textures and composes the picture anew. The stale_
 * flag forces a redraw when the window changed but the machine did not. SetPointer and Click just
 * record state, which the next Present turns into text for the title and the strip. GraphPixel
 * uses the same layout as the drawing, so the pointer and the picture agree.
 */
#include "platform/frontends/window/window_view.h"

#include <algorithm>
#include <array>

#include "platform/machine/machine.h"

namespace platform::window {

// The largest centred 4:3 rectangle that fits. An output of 1920 x 1080 is too wide: the picture
// becomes 1440 x 1080 with 240 pixels left free on each side. At 1280 x 1024 it is 1280 x 960 with
// 32 free above and below. The products are taken in long long so they cannot overflow an int.
SDL_Rect LetterboxRect(int outputWidth, int outputHeight) {
  SDL_Rect r{0, 0, outputWidth, outputHeight};
  if (outputWidth <= 0 || outputHeight <= 0) return SDL_Rect{0, 0, 0, 0};
  if (static_cast<long long>(outputWidth) * 3 > static_cast<long long>(outputHeight) * 4) {
    r.w = static_cast<int>((static_cast<long long>(outputHeight) * 4 + 1) / 3);
    r.x = (outputWidth - r.w) / 2;
  } else {
    r.h = static_cast<int>((static_cast<long long>(outputWidth) * 3 + 2) / 4);
    r.y = (outputHeight - r.h) / 2;
  }
  return r;
}

// Without a strip the picture is the plain letterbox. With one, an output of 1024 x 799 gives a
// height of min(768, 768), a picture of 1024 x 768 and a strip of 768 / 25 = 30 lines right below
// it. Picture and strip are centred as one block.
WindowLayout LayoutWindow(int outputWidth, int outputHeight, bool hintStrip) {
  WindowLayout layout{LetterboxRect(outputWidth, outputHeight), SDL_Rect{0, 0, 0, 0}};
  if (!hintStrip || outputWidth <= 0 || outputHeight <= 0) return layout;
  // The picture and a 26th row under it: 4 wide, 3 x 26 / 25 high.
  const long long height =
      std::min(static_cast<long long>(outputWidth) * 3 / 4, static_cast<long long>(outputHeight) * 25 / 26);
  const int pictureHeight = static_cast<int>(height);
  const int pictureWidth = std::min(outputWidth, static_cast<int>((height * 4 + 1) / 3));
  const int stripHeight = pictureHeight / 25;
  layout.picture = SDL_Rect{(outputWidth - pictureWidth) / 2, (outputHeight - pictureHeight - stripHeight) / 2,
                            pictureWidth, pictureHeight};
  layout.strip = SDL_Rect{layout.picture.x, layout.picture.y + pictureHeight, pictureWidth, stripHeight};
  return layout;
}

// Picks the largest listed size that fits in 90% of the width and 85% of the height. A usable area
// of 1920 x 1040 leaves room for 1728 x 884, so 1024 x 768 is chosen. When none fits, the smallest
// is used anyway.
void DefaultWindowSize(int usableWidth, int usableHeight, int& width, int& height) {
  static constexpr std::array<std::array<int, 2>, 6> kSizes = {
      {{1440, 1080}, {1280, 960}, {1024, 768}, {960, 720}, {800, 600}, {640, 480}}};
  // Leave room for the window frame, panels and the rest of the desktop.
  const int roomWidth = usableWidth * 9 / 10;
  const int roomHeight = usableHeight * 85 / 100;
  for (const auto& size : kSizes) {
    if (size[0] <= roomWidth && size[1] <= roomHeight) {
      width = size[0];
      height = size[1];
      return;
    }
  }
  width = kSizes.back()[0];
  height = kSizes.back()[1];
}

std::unique_ptr<WindowView> WindowView::Create(const std::string& title, std::string& why) {
  // Sharp pixels, no waiting for the vertical retrace (frames are paced by the
  // front-end), and the desktop's compositor left alone.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "0");
  SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");

  // This size stands when the display's usable area cannot be read.
  int width = 1024;
  int height = 768;
  SDL_Rect usable;
  if (SDL_GetDisplayUsableBounds(0, &usable) == 0) DefaultWindowSize(usable.w, usable.h, width, height);

  SDL_Window* window =
      SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                       SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (window == nullptr) {
    why = std::string("cannot open a window: ") + SDL_GetError();
    return nullptr;
  }
  SDL_SetWindowMinimumSize(window, 320, 240);
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, 0);
  // A machine without a usable graphics driver can still draw in software.
  if (renderer == nullptr) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  if (renderer == nullptr) {
    why = std::string("cannot draw in a window: ") + SDL_GetError();
    // No view owns the window yet, so it is destroyed here, after the error text has been read.
    SDL_DestroyWindow(window);
    return nullptr;
  }
  return std::unique_ptr<WindowView>(new WindowView(window, renderer, title));
}

// Destroying a renderer also frees its textures, so they have to go before it, and the renderer
// before its window.
WindowView::~WindowView() {
  if (texture_ != nullptr) SDL_DestroyTexture(texture_);
  if (hintTexture_ != nullptr) SDL_DestroyTexture(hintTexture_);
  SDL_DestroyRenderer(renderer_);
  SDL_DestroyWindow(window_);
}

void WindowView::AddHintStrip() {
  if (hintStrip_) return;
  hintStrip_ = true;
  int width = 0;
  int height = 0;
  SDL_GetWindowSize(window_, &width, &height);
  // Rounded up: 768 lines become 799, from which LayoutWindow gets the 768 back. With 798 the
  // picture would shrink to 767 lines.
  SDL_SetWindowSize(window_, width, (height * 26 + 24) / 25);  // the picture keeps its size
  SDL_SetWindowPosition(window_, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
  stale_ = true;
}

void WindowView::Show() {
  SDL_ShowWindow(window_);
  SDL_RaiseWindow(window_);
  stale_ = true;
}

void WindowView::ToggleFullscreen() {
  const bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
  SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
  stale_ = true;
}

// Returns 0 when the rate is unknown, which the frame pacer takes as 60.
int WindowView::RefreshRate() const {
  SDL_DisplayMode mode;
  const int display = SDL_GetWindowDisplayIndex(window_);
  if (display < 0 || SDL_GetCurrentDisplayMode(display, &mode) != 0) return 0;
  return mode.refresh_rate;
}

void WindowView::DrawCursor(const Machine& machine, int column, int row, int charHeight, bool on) {
  // The underline of a PC text cursor: two scan lines near the bottom of the cell,
  // in the cell's foreground colour; off, the cell's own pixels come back.
  const SDL_Rect r{(column - 1) * 8, (row - 1) * charHeight + charHeight - 3, 8, 2};
  std::array<std::uint32_t, 16> pixels;
  for (int y = 0; y < r.h; ++y)
    for (int x = 0; x < r.w; ++x)
      pixels[static_cast<std::size_t>(y * 8 + x)] =
          on ? PaletteColour(machine.Text().At(column, row).attr & 0x0F)
             : frame_.pixels[static_cast<std::size_t>((r.y + y) * frame_.width + r.x + x)];
  SDL_UpdateTexture(texture_, &r, pixels.data(), 8 * static_cast<int>(sizeof(std::uint32_t)));
}

bool WindowView::Upload(const Machine& machine, const Shown& next) {
  // A change in just the cursor, hint or readout is not counted as content, which spares rendering
  // the whole screen at every blink.
  const bool content = texture_ == nullptr || next.graphics != shown_.graphics ||
                       next.generation != shown_.generation || next.charHeight != shown_.charHeight;
  if (content) {
    RenderScreen(machine, frame_);
    // Text and graphics screens can differ in size, and a texture's size is fixed once it is made.
    if (texture_ == nullptr || frame_.width != textureWidth_ || frame_.height != textureHeight_) {
      if (texture_ != nullptr) SDL_DestroyTexture(texture_);
      texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING, frame_.width,
                                   frame_.height);
      // With no texture left, the next Present starts over and tries again.
      if (texture_ == nullptr) return false;
      textureWidth_ = frame_.width;
      textureHeight_ = frame_.height;
    }
    SDL_UpdateTexture(texture_, nullptr, frame_.pixels.data(),
                      frame_.width * static_cast<int>(sizeof(std::uint32_t)));
  } else if (shown_.cursorColumn > 0) {
    // Only the cursor changed: put back the cell it was drawn over.
    DrawCursor(machine, shown_.cursorColumn, shown_.cursorRow, shown_.charHeight, false);
  }
  // Present sets a column when the cursor is lit and inside the text screen. After a full upload
  // the old cursor is already gone, so just the new one is drawn.
  if (next.cursorColumn > 0) DrawCursor(machine, next.cursorColumn, next.cursorRow, next.charHeight, true);
  return true;
}

// Returns true when the strip has something to show; otherwise its place stays black.
bool WindowView::UploadHint(const Machine& machine, const Shown& next) {
  if (!hintStrip_) return false;
  // The character set has no delta: the strip says d.
  std::string readout = next.readout;
  // The delta takes two bytes in UTF-8 and the d one, so the text gets shorter and the search can
  // go on from the same place.
  for (std::size_t at = readout.find("\xCE\x94"); at != std::string::npos; at = readout.find("\xCE\x94", at))
    readout.replace(at, 2, "d");
  // The program's hint goes before the readout, which can still be read in the title.
  const std::string& text = machine.Hint().empty() ? readout : machine.Hint();
  if (text.empty()) return false;
  if (hintTexture_ == nullptr || text != stripShown_) {
    // Rendered again when the text differs from the last one. The texture is made once, at the
    // size of the first hint, so RenderHint has to keep to one size.
    RenderHint(text, hintFrame_);
    if (hintTexture_ == nullptr)
      hintTexture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING, hintFrame_.width,
                                       hintFrame_.height);
    if (hintTexture_ == nullptr) return false;
    SDL_UpdateTexture(hintTexture_, nullptr, hintFrame_.pixels.data(),
                      hintFrame_.width * static_cast<int>(sizeof(std::uint32_t)));
    stripShown_ = text;
  }
  return true;
}

// Takes window units, as the mouse events give them; GraphPixel converts them when the place is
// needed.
void WindowView::SetPointer(int x, int y, bool inside) {
  pointerX_ = x;
  pointerY_ = y;
  pointerInside_ = inside;
}

// Finds the graphics pixel under the pointer, or returns false when there is none. In a 1024 x 768
// window with an output of 2048 x 1536 and no strip, the pointer at (512, 384) is output pixel
// (1024, 768); on a graphics screen of 640 x 350 that is pixel (320, 175).
bool WindowView::GraphPixel(const Machine& machine, GraphReadout::Place& place) const {
  const GraphicsDevice& g = machine.Graphics();
  if (!pointerInside_ || !g.InGraphicsMode()) return false;
  int windowWidth = 0;
  int windowHeight = 0;
  SDL_GetWindowSize(window_, &windowWidth, &windowHeight);
  int outputWidth = 0;
  int outputHeight = 0;
  SDL_GetRendererOutputSize(renderer_, &outputWidth, &outputHeight);
  if (windowWidth <= 0 || windowHeight <= 0) return false;
  const WindowLayout layout = LayoutWindow(outputWidth, outputHeight, hintStrip_);
  if (layout.picture.w <= 0 || layout.picture.h <= 0) return false;
  // The pointer in output pixels (more than window units on a high-density display),
  // then in the graphics screen's pixels.
  const long long x = static_cast<long long>(pointerX_) * outputWidth / windowWidth - layout.picture.x;
  const long long y = static_cast<long long>(pointerY_) * outputHeight / windowHeight - layout.picture.y;
  // Tested before scaling, so the borders and the strip count as outside and the results stay
  // within the screen.
  if (x < 0 || y < 0 || x >= layout.picture.w || y >= layout.picture.h) return false;
  const int height = g.GetMaxY() + 1;
  place.x = static_cast<int>(x * g.Width() / layout.picture.w);
  place.y = static_cast<int>(y * height / layout.picture.h);
  return true;
}

void WindowView::Click(const Machine& machine) {
  const GraphReadout& readout = machine.Readout();
  GraphReadout::Place place;
  // A click where the graph has nothing to read leaves the markers as they are.
  if (!GraphPixel(machine, place) || readout.TextAt(place.x, place.y).empty()) return;
  // The third click starts over with a first marker, as does a click on a new graph. The reset
  // also keeps the index below at 0 or 1.
  if (markerGeneration_ != readout.Generation() || markerCount_ == 2) markerCount_ = 0;
  markerGeneration_ = readout.Generation();
  markers_[static_cast<std::size_t>(markerCount_++)] = place;
}

// One marker gives its reading; two give both readings and the difference between them, parted by
// bars.
std::string WindowView::MarkerText(const Machine& machine) const {
  const GraphReadout& readout = machine.Readout();
  // A marker belongs to the graph it was pinned on.
  if (markerCount_ == 0 || markerGeneration_ != readout.Generation() || !machine.Graphics().InGraphicsMode())
    return {};
  const GraphReadout::Place a = markers_[0];
  std::string text = "marker " + readout.TextAt(a.x, a.y);
  if (markerCount_ == 2) {
    const GraphReadout::Place b = markers_[1];
    text += " | marker " + readout.TextAt(b.x, b.y) + " | " + readout.DifferenceText(a, b);
  }
  return text;
}

// Joins the reading under the pointer, the markers and the note, in that order, leaving out empty
// parts so no bar stands alone.
std::string WindowView::ReadoutText(const Machine& machine) const {
  std::string text;
  GraphReadout::Place place;
  if (machine.Readout().Shown() != GraphReadout::Kind::None && GraphPixel(machine, place))
    text = machine.Readout().TextAt(place.x, place.y);
  for (const std::string& more : {MarkerText(machine), note_}) {
    if (more.empty()) continue;
    if (!text.empty()) text += " | ";
    text += more;
  }
  return text;
}

void WindowView::ShowTitle(const std::string& readout) {
  const std::string title = readout.empty() ? title_ : title_ + " - " + readout;
  // Present comes here at every call, so the window system is asked for a new title just when the
  // text differs.
  if (title == titleShown_) return;
  SDL_SetWindowTitle(window_, title.c_str());
  titleShown_ = title;
}

// Returns true when a new picture was shown, and false when nothing had changed or the texture
// could not be made.
bool WindowView::Present(const Machine& machine, bool cursorOn) {
  Shown next;
  next.hintGeneration = machine.HintGeneration();
  next.readout = ReadoutText(machine);
  ShowTitle(next.readout);
  next.graphics = machine.Graphics().InGraphicsMode();
  next.generation = next.graphics ? machine.Graphics().Generation() : machine.Text().Generation();
  // Zero in graphics mode, so the text screen's character height cannot cause a redraw there.
  next.charHeight = next.graphics ? 0 : machine.Text().CharHeight();
  const int column = machine.Text().WhereX();
  const int row = machine.Text().WhereY();
  if (!next.graphics && cursorOn && column >= 1 && column <= TextScreen::kColumns && row >= 1 &&
      row <= TextScreen::kRows) {
    next.cursorColumn = column;
    next.cursorRow = row;
  }
  if (next == shown_ && !stale_ && texture_ != nullptr) return false;
  if (!Upload(machine, next)) return false;
  // Upload needs the old state to find the cursor it must erase, so the new one is stored after
  // it. When Upload fails the old state stays and the next call tries again.
  shown_ = next;
  stale_ = false;

  int outputWidth = 0;
  int outputHeight = 0;
  SDL_GetRendererOutputSize(renderer_, &outputWidth, &outputHeight);
  const WindowLayout layout = LayoutWindow(outputWidth, outputHeight, hintStrip_);
  // The whole output is cleared to black first, which gives the borders around the picture.
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  SDL_RenderCopy(renderer_, texture_, nullptr, &layout.picture);
  if (UploadHint(machine, next)) SDL_RenderCopy(renderer_, hintTexture_, nullptr, &layout.strip);
  SDL_RenderPresent(renderer_);
  return true;
}

}  // namespace platform::window
