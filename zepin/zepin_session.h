// Everything one run of the admittance-chart program works on: the machine's
// console and graphics, the circuit record and the analysis, the field entry, the
// circuit and picture files, the annotation editor, the AC circuit dialogue, and
// the chart's geometry and markers kept outside the record.  The program object
// owns one; every command works on it.
#pragma once

#include <cstdint>
#include <memory>

#include "ac/ac_analysis.h"
#include "ac/analysis_store.h"
#include "ac_record/circuit_record.h"
#include "ac_program/ac_entry.h"
#include "console/character_sets.h"
#include "console/circuit_file.h"
#include "console/console.h"
#include "console/field_entry.h"
#include "console/file_state.h"
#include "graphics/annotate.h"
#include "graphics/display.h"
#include "graphics/picture_file.h"
#include "platform/machine/machine.h"
#include "zepin/chart_geometry.h"
#include "zepin/chart_values.h"

namespace zepin {

struct Session {
  explicit Session(platform::Machine& machine);
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  ac_record::AcCircuitRecord& Rec() { return *record; }

  platform::Machine& machine;
  console::Console console;
  console::CharacterSets sets;
  std::unique_ptr<ac_record::AcCircuitRecord> record;
  ac::AnalysisStore analysis;
  graphics::Display display;
  console::FieldEntry fields;
  console::FileState files;
  console::CircuitFileSettings fileSettings;
  console::CircuitFile circuitFile;
  graphics::GraphAnnotator annotator;
  graphics::PictureFile pictures;
  ac_program::AcEntry entry;
  ChartGeometry chart;
  ChartMarkers markers;
  // Worker threads of a long locus.
  int locusWorkers = 0;
  // The frequency unit of the last chart drawn: a chart is kept, to be drawn over,
  // only for a circuit of that unit.
  std::uint8_t chartUnit = 0;
};

}  // namespace zepin
