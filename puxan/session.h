// Everything one run of the frequency-response program works on: the circuit record,
// the shell every program holds, the working state of the analysis and the circuit
// dialogue.  The program object owns one; every command works on it.
#pragma once

#include <cstdint>
#include <memory>

#include "ac/ac_analysis.h"
#include "ac/analysis_store.h"
#include "ac_record/circuit_record.h"
#include "ac/sweep_quads.h"
#include "ac_program/ac_entry.h"
#include "platform/machine/machine.h"
#include "shell/shell.h"

namespace puxan {

// The circuit, made before the shell that draws with its colours.
struct SessionCircuit {
  ac_record::AcCircuitRecord record{};
};

struct Session : SessionCircuit, shell::Shell {
  explicit Session(platform::Machine& machine);
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  ac_record::AcCircuitRecord& Rec() { return record; }
  platform::GraphicsDevice& Device() { return display.Device(); }

  // The analysis's matrices and per-circuit plan (several hundred KB): on the heap,
  // allocated once for the run, its pages supplied where the analysis first uses them.
  ac::AnalysisStore analysisStore = ac::MakeAnalysis();
  ac::AcAnalysis& analysis = *analysisStore;
  // The gain graph's points four at a time (their lanes, about 200 KB, made at the
  // first sweep).
  ac::SweepQuads quads;
  ac_program::AcEntry entry;

  // The frequency unit of the last graph drawn: a graph is shown again, to be drawn
  // over, only for a circuit of that unit.
  std::uint8_t graphUnit = 0;
};

}  // namespace puxan
