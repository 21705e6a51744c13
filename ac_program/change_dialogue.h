// The Change menu of the two frequency-domain programs: after the menu's line and
// key (which the program's shell gives), an element kind of the circuit is re-entered,
// appended to or removed from, E asks Rg and Rl, N the two node pairs, F marks a
// load for the next turn of the main menu and Q leaves.  What the programs word or
// order differently each program hands in as `AcChangeTexts`.
#pragma once

#include <functional>
#include <string_view>

#include "ac_program/ac_entry.h"
#include "ac_record/circuit_record.h"
#include "console/console.h"

namespace ac_program {

struct AcChangeTexts {
  bool clearsLineFirst;       // the menu's row is cleared before the cursor moves
  bool marksKindChosen;       // ChangeKindChosen: 0 on opening, 1 when a kind is chosen
  std::string_view lineEnds;  // the control characters written before the menu's line
  // CurrentKind after E, N, F and Q in that order; 0 leaves it as it was.
  char commandKinds[4];
  std::string_view commands;   // the commands on the menu's line after the kinds
  std::string_view plainLead;  // written before the commands in light grey
  std::string_view outputNodes;
  std::string_view savePrompt;
};

// Writes the menu's line for the circuit's kinds and returns the key chosen.
using ChooseChange = std::function<char(std::string_view kinds, const AcChangeTexts& texts)>;

// The circuit's kinds in the order they were entered.
std::string_view KindsEntered(const ac_record::AcCircuitRecord& r);

// The menu from the cursor's move to its row until the chosen change is done.
void ChangeDialogue(console::Console& c, AcEntry& entry, ac_record::AcCircuitRecord& r, const AcChangeTexts& texts,
                    const ChooseChange& choose);

}  // namespace ac_program
