// What the two frequency-domain programs put into their record at start-up and
// after the circuit they start from is loaded.
#pragma once

#include "ac_record/circuit_record.h"
#include "console/file_state.h"

namespace ac_program {

// The unit letters, the allowed kinds, no kind used, the first mode and graph
// letters, no circuit file name.
void SetStartValues(ac_record::AcCircuitRecord& r);

// No picture file name: a picture is named afresh for each circuit file.
void ForgetPictureName(ac_record::AcCircuitRecord& r, console::FileState& files);

}  // namespace ac_program
