/*
 * Runs a program from its start screens to the end of its menu, with the texts and commands taken
 * from the ProgramShape. The stages follow a fixed order: StartUp, banner, InputChoice, MainMenu.
 * A ProgramHalt from any stage skips the rest and leaves through RunProgram.
 */
#include "shell/program_shell.h"

#include <string>

#include "console/prompt_help.h"
#include "graphics/start_screens.h"
#include "platform/machine/frontend.h"

namespace shell {

namespace {

void StartUp(Shell& s, const ProgramShape& shape) {
  if (shape.clearBeforeStartScreens) s.console.ClrScr();
  graphics::StartScreens(s.display, s.colours.drawColour, s.colours.colourScreen);
  shape.setStartValues();
  s.console.ClrScr();
  s.files.circuitFileName.clear();
}

void InputChoice(Shell& s, const ProgramShape& shape) {
  const char key = console::ReadInputSource(s.console);
  if (shape.lineAfterInputChoice) s.console.WriteLine();
  if (key == 'K') {
    shape.enterCircuit();
  } else {
    // No circuit file to start from (or none could be read): the program ends.
    if (s.circuitFile.LoadCircuit() != console::LoadResult::Loaded) throw platform::ProgramHalt{0};
    if (shape.afterLoad) shape.afterLoad();
  }
  // Called without a test for empty, as are setStartValues and enterCircuit, so a shape must fill
  // them: calling an empty std::function throws std::bad_function_call.
  shape.afterInput();
}

// The accepted keys come from the shape itself: commands N, U, P, C, L with quit key Q give
// "NUPCLQ", so a new command needs no change here.
char ReadMenuKey(console::Console& c, const ProgramShape& shape) {
  std::string keys;
  for (const MenuCommand& command : shape.commands) keys += command.key;
  keys += shape.quitKey;
  return console::WaitForKey(c, c.Description().help.mainMenu, keys);
}

void MainMenu(Shell& s, const ProgramShape& shape) {
  console::Console& c = s.console;
  for (;;) {
    // Asked again after each command, so a command can end the menu through state that beforeMenu
    // reads.
    if (shape.beforeMenu && !shape.beforeMenu()) break;
    c.GotoXY(shape.menuColumn, 25);
    if (shape.menuColour >= 0) c.TextColor(shape.menuColour);
    c.WriteMenuLine(shape.menuLine);
    c.EraseMenuComma();
    const char key = ReadMenuKey(c, shape);
    *shape.lastKey = key;
    if (shape.commandBackground >= 0) c.TextBackground(shape.commandBackground);
    c.ClrScr();
    if (shape.afterMenuClear) shape.afterMenuClear();
    if (key == shape.quitKey) break;
    for (const MenuCommand& command : shape.commands)
      if (command.key == key) command.run();
  }
  // Reached by the quit key and by beforeMenu returning false; a halt passes these lines by.
  c.TextColor(15);
  c.TextBackground(0);
  if (shape.clearAtEnd) c.ClrScr();
}

}  // namespace

void RunProgram(Shell& s, const ProgramShape& shape) {
  try {
    StartUp(s, shape);
    console::WriteBanner(s.console, shape.banner, s.colours.colourScreen);
    InputChoice(s, shape);
    MainMenu(s, shape);
  } catch (const platform::ProgramHalt&) {
    // The halt is caught only to put the font back, then thrown on so that the caller still sees
    // it.
    s.sets.SelectRomFont();
    throw;
  }
  s.sets.SelectRomFont();
}

}  // namespace shell
