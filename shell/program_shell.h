// The frame of a program's run, the same for the three programs: the start-up (the
// adapter check and the two screens, the program's start values), the banner, the
// choice between typing a circuit and loading one, and the main menu until Quit.
// Each program fills a ProgramShape with its texts, places and commands; the shell
// never asks which program runs.
#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "console/banner.h"
#include "shell/shell.h"

namespace shell {

// A main-menu key and the command it runs; the screen is cleared before.
struct MenuCommand {
  char key;
  std::function<void()> run{};
};

struct ProgramShape {
  // Start-up.  The text screen is cleared before the start screens too.
  bool clearBeforeStartScreens = false;
  // The record's values at start-up, after the start screens.
  std::function<void()> setStartValues{};

  console::BannerLayout banner{};

  // The input choice: a line end after the question's line is taken away.
  bool lineAfterInputChoice = false;
  std::function<void()> enterCircuit{};  // K: the circuit typed
  std::function<void()> afterLoad{};     // D: after the circuit is loaded (may be empty)
  std::function<void()> afterInput{};    // either way

  // The main menu: its line at (menuColumn, 25), in menuColour (-1: as it is).
  int menuColumn = 1;
  int menuColour = -1;
  std::string_view menuLine{};
  // Each turn, before the menu line; false ends the menu (may be empty).
  std::function<bool()> beforeMenu{};
  // The record's byte that keeps the last menu key.
  char* lastKey = nullptr;
  // The background set before the screen is cleared for a command (-1: none).
  int commandBackground = -1;
  // After that clearing, before the command or Quit runs (may be empty).
  std::function<void()> afterMenuClear{};
  // The menu's commands, their keys in the order the menu reads them; the quit key
  // follows them.
  std::vector<MenuCommand> commands{};
  char quitKey = 'Q';
  // When the menu ends: white on black, and the screen cleared too.
  bool clearAtEnd = false;
};

// The whole program, from the adapter check to Quit.  The adapter's own character
// set is shown again at the end, whether the menu ended or the program halted on
// the way.
void RunProgram(Shell& shell, const ProgramShape& shape);

}  // namespace shell
