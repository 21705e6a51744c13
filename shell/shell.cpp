#include "shell/shell.h"

namespace shell {

namespace {

console::CircuitFileSettings WithAdapterColours(console::CircuitFileSettings settings, Shell& s) {
  // Used where the program's description asks a loaded circuit to take the colours
  // of the adapter in use.
  settings.setAdapterColours = [&s] {
    s.console.SetAdapterColours(s.display.Driver(), s.display.Mode(), s.colours.drawColour, s.colours.colourScreen);
  };
  return settings;
}

}  // namespace

Shell::Shell(platform::Machine& m, const console::ProgramDescription& program, RecordColours c,
             const FileSettingsMaker& makeFileSettings)
    : machine(m),
      colours(c),
      console(m, program),
      sets(m),
      display(console, sets, c.drawColour, c.colourScreen),
      fields(console),
      fileSettings(WithAdapterColours(makeFileSettings(), *this)),
      circuitFile(console, fileSettings, files),
      annotator(display),
      pictures(display, files, c.drawColour) {}

}  // namespace shell
