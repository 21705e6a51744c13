// Graphics start-up and the two screens: the adapter check, the graphics start with
// the screen-image buffers, the switch between text and graphics (saving the graph
// area on the way out), and the one-line status messages under a graph.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "console/character_sets.h"
#include "console/console.h"

namespace graphics {

// The colour the background of the graphics screen shows on colour screens: white.
inline constexpr int kPaperColour = 15;

class Display {
 public:
  // `drawColour` and `colourScreen` are the circuit record's adapter colours.
  Display(console::Console& console, console::CharacterSets& sets, std::uint8_t& drawColour,
          std::uint8_t& colourScreen);

  // Detects the adapter; anything but EGA, EGA monochrome and VGA ends the program.
  void CheckAdapter();
  void StartGraphics();
  // 'A' to the text screen (saving the graph area first), 'G' to graphics.
  void SwitchScreen(char to);
  void SaveGraph();
  void RestoreGraph();
  // Clears the status strip, and puts back the graph under the lines a long
  // message took above it.
  void ClearStatusLine();
  // A message on the status strip, centred on the program's status position.  A
  // message wider than the strip is broken between words onto lines above the
  // strip's own (the graph under them is kept and put back when the strip is
  // cleared), so the whole text stands within the strip's width.
  void ShowStatus(const std::string& text);
  // The readout corner (0, 0)-(right, bottom) of the admittance chart.
  void ClearReadout(int right, int bottom);

  int Driver() const { return driver_; }
  int& Mode() { return mode_; }
  bool Mode480() const { return mode480_; }
  platform::GraphicsDevice& Device() { return console_.Machine().Graphics(); }
  console::Console& Console() { return console_; }

 private:
  struct Rect {
    int x1, y1, x2, y2;
  };
  int RectCount() const;
  Rect RectAt(int i) const;
  void ClearStrip(int x1, int y1, int x2, int y2);
  int StatusRight();  // the strip's last column


  console::Console& console_;
  console::CharacterSets& sets_;
  std::uint8_t& drawColour_;
  std::uint8_t& colourScreen_;
  int driver_ = 0;
  int mode_ = 0;
  bool mode480_ = false;
  std::array<std::unique_ptr<std::uint8_t[]>, 3> buffers_;
  // The graph under the lines a long status message took above the strip, and
  // their top row (-1: none taken).
  std::vector<std::uint8_t> underStatus_;
  int statusTop_ = -1;
};

}  // namespace graphics
