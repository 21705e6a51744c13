/*
 * Builds the state of one run and ties the circuit file settings to its record and console.
 */
#include "zepin/zepin_session.h"

#include "ac_program/ac_circuit_file.h"
#include "ac_program/ac_program_descriptions.h"
#include "zepin/locus_points.h"

namespace zepin {

namespace {

console::CircuitFileSettings FileSettings(Session& s) {
  console::CircuitFileSettings f;
  ac_program::SetAcCircuitFile(*s.record, f, s.console);
  return f;
}

}  // namespace

// SessionCircuit is the first base, so the record already exists when its colours are read for the
// shell and when entry binds to it.
Session::Session(platform::Machine& m)
    : shell::Shell(m, ac_program::kZepinDescription, {record->DrawColour, record->ColourScreen},
                   [this] { return FileSettings(*this); }),
      analysis(ac::MakeAnalysis()),
      entry(*record, console, fields, circuitFile, files, ac_program::ZepinEntryTexts()),
      locusWorkers(LocusPoints::DefaultWorkers()) {}

}  // namespace zepin
