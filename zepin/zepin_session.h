// Everything one run of the admittance-chart program works on: the circuit record,
// the shell every program holds, the analysis, the AC circuit dialogue, and the
// chart's geometry and markers kept outside the record.  The program object owns
// one; every command works on it.
#pragma once

#include <cstdint>
#include <memory>

#include "ac/ac_analysis.h"
#include "ac/analysis_store.h"
#include "ac_record/circuit_record.h"
#include "ac_program/ac_entry.h"
#include "platform/machine/machine.h"
#include "shell/shell.h"
#include "zepin/chart_geometry.h"
#include "zepin/chart_values.h"

namespace zepin {

// The circuit, made before the shell that draws with its colours.
struct SessionCircuit {
  std::unique_ptr<ac_record::AcCircuitRecord> record = std::make_unique<ac_record::AcCircuitRecord>();
};

struct Session : SessionCircuit, shell::Shell {
  explicit Session(platform::Machine& machine);
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  ac_record::AcCircuitRecord& Rec() { return *record; }

  ac::AnalysisStore analysis;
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
