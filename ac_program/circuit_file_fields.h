// The frequency-domain record's side of the circuit files: the fields a save or
// load reads and sets, reached by name in the record.
#pragma once

#include "ac_record/circuit_record.h"
#include "console/circuit_file.h"

namespace ac_program {

// Points the settings at `record` and its fields: the whole record is the file,
// extension "PUX"; a
// load keeps LastGraph, gives CircuitFileName the chosen name and sets CurrentKind
// to 'a'; LastKey mirrors the chooser's last answer ('Z' after a load) and
// NoFileFlag its result; the chooser's no-file rule reads UsedElements.  The
// check and the after-load hooks stay the program's.
void SetCircuitFileFields(ac_record::AcCircuitRecord& record, console::CircuitFileSettings& settings);

}  // namespace ac_program
