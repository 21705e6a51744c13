// A program's machine with its console, character sets and display started in
// graphics, driven by a key script, for the graphics tests.
#pragma once

#include <memory>
#include <string>

#include "console/character_sets.h"
#include "graphics/display.h"
#include "tests/console/session.h"

namespace testing_files {

struct GraphSession {
  MemoryFiles* files;
  platform::Machine machine;
  console::Console con;
  console::CharacterSets sets;
  std::uint8_t drawColour = 2;
  std::uint8_t colourScreen = 1;
  graphics::Display display;

  GraphSession(Program program, const std::string& script,
               platform::GraphicsDevice::Adapter adapter = platform::GraphicsDevice::Adapter::Vga,
               std::unique_ptr<MemoryFiles> fs = std::make_unique<MemoryFiles>())
      : files(fs.get()),
        machine(WithAdapter(Keys(script), adapter), std::move(fs)),
        con(machine, Describe(program)),
        sets(machine),
        display(con, sets, drawColour, colourScreen) {
    display.CheckAdapter();
    int mode = display.Mode();
    con.SetAdapterColours(display.Driver(), mode, drawColour, colourScreen);
    display.StartGraphics();
    display.SwitchScreen('G');
  }

  platform::GraphicsDevice& G() { return machine.Graphics(); }
  // True when every pixel of the rectangle has colour value 0.
  bool Empty(int x1, int y1, int x2, int y2) {
    for (int y = y1; y <= y2; ++y)
      for (int x = x1; x <= x2; ++x)
        if (G().GetPixel(x, y) != 0) return false;
    return true;
  }

 private:
  static platform::MachineOptions WithAdapter(platform::MachineOptions o, platform::GraphicsDevice::Adapter a) {
    o.adapter = a;
    return o;
  }
};

}  // namespace testing_files
