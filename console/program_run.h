// The frame of a program's run: its steps (start-up, banner, input choice, main
// menu) run in turn, and the adapter's own character set is shown again at the end,
// whether the menu ended with Quit or the program halted on the way.
#pragma once

#include "console/character_sets.h"
#include "platform/machine/frontend.h"

namespace console {

template <class Steps>
void RunProgram(CharacterSets& sets, Steps&& steps) {
  try {
    steps();
  } catch (const platform::ProgramHalt&) {
    sets.SelectRomFont();
    throw;
  }
  sets.SelectRomFont();
}

}  // namespace console
