// Everything of the circuit files that the two frequency-domain programs share:
// the record's fields, the extension "PUX", the used kinds, the check of a loaded
// image and the summary shown after a load.  Only the adapter colours after a load
// stay the program's (it knows its display).
#pragma once

#include "ac_record/circuit_record.h"
#include "console/circuit_file.h"
#include "console/console.h"

namespace ac_program {

void SetAcCircuitFile(ac_record::AcCircuitRecord& record, console::CircuitFileSettings& settings, console::Console& console);

// The load summary of the record: node count, kinds with their counts, the port
// pairs and the reference frequency.
void ShowRecordSummary(console::Console& console, const ac_record::AcCircuitRecord& record);

}  // namespace ac_program
