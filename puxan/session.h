// Everything one run of the frequency-response program works on: the machine's
// console and graphics, the circuit record with the working state of the analysis,
// the field entry, the circuit and picture files, the circuit dialogue and the
// annotation editor.  The program object owns one; every command works on it.
#pragma once

#include <cstdint>
#include <memory>

#include "ac/ac_analysis.h"
#include "ac/analysis_store.h"
#include "ac_record/circuit_record.h"
#include "ac/sweep_quads.h"
#include "ac_program/ac_entry.h"
#include "console/character_sets.h"
#include "console/circuit_file.h"
#include "console/console.h"
#include "console/field_entry.h"
#include "console/file_state.h"
#include "graphics/annotate.h"
#include "graphics/display.h"
#include "graphics/picture_file.h"
#include "platform/machine.h"

namespace puxan {

struct Session {
  explicit Session(platform::Machine& machine);
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  ac_record::AcCircuitRecord& Rec() { return record; }
  platform::GraphicsDevice& Device() { return display.Device(); }

  platform::Machine& machine;
  console::Console console;
  console::CharacterSets sets;
  ac_record::AcCircuitRecord record{};
  // The analysis's matrices and per-circuit plan (several hundred KB): on the heap,
  // allocated once for the run, its pages supplied where the analysis first uses them.
  ac::AnalysisStore analysisStore = ac::MakeAnalysis();
  ac::AcAnalysis& analysis = *analysisStore;
  // The gain graph's points four at a time (their lanes, about 200 KB, made at the
  // first sweep).
  ac::SweepQuads quads;
  graphics::Display display;
  console::FieldEntry fields;
  console::FileState files;
  console::CircuitFileSettings fileSettings;
  console::CircuitFile circuitFile;
  ac_program::AcEntry entry;
  graphics::GraphAnnotator annotator;
  graphics::PictureFile pictures;

  // The frequency unit of the last graph drawn: a graph is shown again, to be drawn
  // over, only for a circuit of that unit.
  std::uint8_t graphUnit = 0;
};

}  // namespace puxan
