// The File command of a Change menu: another circuit is loaded while the program
// runs, and the fields that hold the graph's settings survive the load.  Which
// fields those are is the program's data.
#pragma once

#include <array>
#include <cstddef>

#include "ac_record/circuit_record.h"
#include "console/circuit_file.h"
#include "console/console.h"

namespace ac_program {

// A field of the record by its place and size in bytes.
struct KeptField {
  std::size_t offset = 0;
  std::size_t size = 0;
};
#define AC_KEPT_FIELD(name) \
  ::ac_program::KeptField { offsetof(::ac_record::AcCircuitRecord, name), sizeof(::ac_record::AcCircuitRecord::name) }

inline constexpr std::size_t kKeptFieldLimit = 12;
struct KeptFields {
  std::array<KeptField, kKeptFieldLimit> fields{};
  std::size_t count = 0;
};

// Clears the screen, keeps the fields, loads a circuit with the chooser in its
// Change-File state, sets LastMode to 'Z' and puts the kept fields back.  A load
// sets CurrentKind to 'a'.  When no circuit is loaded (the folder holds no circuit
// file, the file could not be read, or the chooser was left with Esc, which it
// allows here) the circuit in memory is unchanged, what the chooser said stays on
// the screen, and no load is left pending: CurrentKind becomes 'A' and NoFileFlag
// 0, so the menu goes on with the circuit it had.
// Returns whether a circuit was loaded.
bool ReloadKeepingGraph(console::Console& console, console::CircuitFile& circuitFile,
                        console::CircuitFileSettings& settings, ac_record::AcCircuitRecord& record, const KeptFields& kept);

}  // namespace ac_program
