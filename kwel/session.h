// Everything one run of the transient program works on: the circuit record with the
// engine's node map, the shell every program holds, the engine with the program's
// side of its run control, the circuit dialogue, and the few values kept outside the
// record.  The program object owns one; every command works on it.
#pragma once

#include <string>

#include "kwel_record/circuit_record.h"
#include "kwel/kwel_entry.h"
#include "kwel/stop_dialogue.h"
#include "platform/machine/machine.h"
#include "shell/shell.h"
#include "transient/engine.h"

namespace kwel {

// The circuit, made before the shell that draws with its colours.
struct SessionCircuit {
  kwel_record::KwelDataArea area{};
  network::NodeMap nodeMap{};
};

struct Session : SessionCircuit, shell::Shell {
  explicit Session(platform::Machine& machine);
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  kwel_record::CircuitRecord& Rec() { return area.record; }

  StopDialogue stopDialogue;
  transient::Engine engine;
  KwelEntry entry{area.record, console, fields, nodeMap};

  char graphUnit = 0;      // the time unit the kept graph was drawn in
  int listingCounter = 0;  // the digit of the next listing file
};

}  // namespace kwel
