// The window that shows the machine's active screen: the text screen (640x400 with
// the 8x16 set, 640x350 with the 8x14 set) or the graphics screen, stretched to a
// 4:3 picture as a monitor showed it, scaled with sharp pixels and letterboxed in a
// resizable window.  In text mode the PC's underline cursor is drawn on top.  With
// hints on, a strip one text row high under the picture shows the program's hint.
#pragma once

#include <SDL.h>

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/machine/graph_readout.h"
#include "platform/machine/snapshot/screen_image.h"

namespace platform {
class Machine;
}

namespace platform::window {

// Where a 4:3 picture goes in an output of the given size: as large as fits, centred.
SDL_Rect LetterboxRect(int outputWidth, int outputHeight);

// The picture and, with a hint strip, the strip under it: a 25th of the picture's
// height, as wide as the picture, the two as large as fit and centred together.
// Without the strip the picture is the LetterboxRect and the strip empty.
struct WindowLayout {
  SDL_Rect picture;
  SDL_Rect strip;
};
WindowLayout LayoutWindow(int outputWidth, int outputHeight, bool hintStrip);

// The window size chosen at start: the largest of the usual 4:3 sizes that leaves
// room on a display whose usable area is the given size.
void DefaultWindowSize(int usableWidth, int usableHeight, int& width, int& height);

class WindowView {
 public:
  // Opens the window (hidden until Show); nullptr and the reason when it cannot.
  static std::unique_ptr<WindowView> Create(const std::string& title, std::string& why);
  ~WindowView();
  WindowView(const WindowView&) = delete;
  WindowView& operator=(const WindowView&) = delete;

  // Before Show: a strip for the program's hint under the picture, the window made
  // that much higher.
  void AddHintStrip();
  void Show();
  void ToggleFullscreen();
  // Where the pointer is, in window coordinates; inside false when it left the window.
  void SetPointer(int x, int y, bool inside);
  // A click at the pointer: pins a marker on the graph there, a second one beside it
  // with the difference; a third starts again.  Off the graph: nothing.
  void Click(const Machine& machine);
  // A line of the window's own (a file saved) beside the readout, until the pointer
  // moves; empty: none.
  void SetNote(std::string note) { note_ = std::move(note); }
  // The picture must be drawn again (the window was exposed or resized).
  void Invalidate() { stale_ = true; }
  // The refresh rate of the display the window is on, 0 when unknown.
  int RefreshRate() const;

  // Shows the machine's screen if it changed since the last frame (or the window
  // needs it); returns true when a frame was presented.
  bool Present(const Machine& machine, bool cursorOn);

 private:
  struct Shown {
    bool graphics = false;
    std::uint64_t generation = 0;
    int charHeight = 0;
    int cursorColumn = 0;  // 0: no cursor drawn
    int cursorRow = 0;
    std::uint64_t hintGeneration = 0;
    std::string readout;  // the graph's values under the pointer
    bool operator==(const Shown&) const = default;
  };

  WindowView(SDL_Window* window, SDL_Renderer* renderer, std::string title)
      : window_(window), renderer_(renderer), title_(std::move(title)) {}
  // The graphics screen's pixel under the pointer; false off the picture or in text.
  bool GraphPixel(const Machine& machine, GraphReadout::Place& place) const;
  // The readout of the graph under the pointer, the markers and the note, UTF-8;
  // empty with none of them.
  std::string ReadoutText(const Machine& machine) const;
  std::string MarkerText(const Machine& machine) const;
  void ShowTitle(const std::string& readout);
  bool Upload(const Machine& machine, const Shown& next);
  // The strip's texture, made again when its text changed: the hint, else the
  // readout; false with neither.
  bool UploadHint(const Machine& machine, const Shown& next);
  void DrawCursor(const Machine& machine, int column, int row, int charHeight, bool on);

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* texture_ = nullptr;
  int textureWidth_ = 0;
  int textureHeight_ = 0;
  RgbImage frame_;
  bool hintStrip_ = false;
  SDL_Texture* hintTexture_ = nullptr;
  RgbImage hintFrame_;
  std::string stripShown_;
  std::string title_;
  std::string titleShown_;
  int pointerX_ = 0;
  int pointerY_ = 0;
  bool pointerInside_ = false;
  std::array<GraphReadout::Place, 2> markers_{};
  int markerCount_ = 0;
  std::uint64_t markerGeneration_ = 0;  // the readout's generation they were pinned on
  std::string note_;
  Shown shown_;
  bool stale_ = true;
};

}  // namespace platform::window
