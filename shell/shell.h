// What every program's run holds besides its circuit: the machine's console and
// graphics, the field entry, the circuit and picture files and the annotation
// editor.  A program's session holds one, made after its circuit record, whose
// colour bytes the display and the pictures draw with.
#pragma once

#include <cstdint>
#include <functional>

#include "console/character_sets.h"
#include "console/circuit_file.h"
#include "console/console.h"
#include "console/field_entry.h"
#include "console/file_state.h"
#include "console/program_description.h"
#include "graphics/annotate.h"
#include "graphics/display.h"
#include "graphics/picture_file.h"
#include "platform/machine/machine.h"

namespace shell {

// The two bytes of a circuit record that pick the drawing colours.
struct RecordColours {
  std::uint8_t& drawColour;
  std::uint8_t& colourScreen;
};

struct Shell {
  // The program's side of the circuit file (its record, checks and summary), made
  // once the console and the display exist.
  using FileSettingsMaker = std::function<console::CircuitFileSettings()>;

  Shell(platform::Machine& machine, const console::ProgramDescription& program, RecordColours colours,
        const FileSettingsMaker& makeFileSettings);
  Shell(const Shell&) = delete;
  Shell& operator=(const Shell&) = delete;

  platform::Machine& machine;
  RecordColours colours;
  console::Console console;
  console::CharacterSets sets;
  graphics::Display display;
  console::FieldEntry fields;
  console::FileState files;
  console::CircuitFileSettings fileSettings;
  console::CircuitFile circuitFile;
  graphics::GraphAnnotator annotator;
  graphics::PictureFile pictures;
};

}  // namespace shell
