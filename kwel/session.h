// Everything one run of the transient program works on: the machine's console and
// graphics, the circuit record with the engine's node map, the field entry, the
// circuit and picture files, the annotation editor, the engine with the program's
// side of its run control, the circuit dialogue, and the few values kept outside the record.  The
// program object owns one; every command works on it.
#pragma once

#include <string>

#include "console/character_sets.h"
#include "console/circuit_file.h"
#include "console/console.h"
#include "console/field_entry.h"
#include "console/file_state.h"
#include "graphics/annotate.h"
#include "graphics/display.h"
#include "graphics/picture_file.h"
#include "kwel_record/circuit_record.h"
#include "kwel/kwel_entry.h"
#include "kwel/stop_dialogue.h"
#include "platform/machine.h"
#include "transient/engine.h"

namespace kwel {

struct Session {
  explicit Session(platform::Machine& machine);
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  kwel_record::CircuitRecord& Rec() { return area.record; }

  platform::Machine& machine;
  console::Console console;
  console::CharacterSets sets;
  kwel_record::KwelDataArea area{};
  network::NodeMap nodeMap{};
  graphics::Display display;
  console::FieldEntry fields;
  console::FileState files;
  console::CircuitFileSettings fileSettings;
  console::CircuitFile circuitFile;
  graphics::GraphAnnotator annotator;
  graphics::PictureFile pictures;
  StopDialogue stopDialogue;
  transient::Engine engine;
  KwelEntry entry{area.record, console, fields, nodeMap};

  char graphUnit = 0;      // the time unit the kept graph was drawn in
  int listingCounter = 0;  // the digit of the next listing file
};

}  // namespace kwel
