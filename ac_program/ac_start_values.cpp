/*
 * Fills the record's start-up fields, and clears the picture name in both places that hold it, the
 * record and the file state.
 */
#include "ac_program/ac_start_values.h"

#include "ac_record/start_constants.h"

namespace ac_program {

void SetStartValues(ac_record::AcCircuitRecord& r) {
  ac_record::SetUnitLetters(r);
  ac_record::SetAllowedKinds(r);
  r.UsedElements.Set("");
  r.LastMode = 'N';
  r.LastGraph = 'B';
  r.CircuitFileName.Set("");
}

void ForgetPictureName(ac_record::AcCircuitRecord& r, console::FileState& files) {
  r.PictureFileName.Set("");
  files.pictureFileName.clear();
}

}  // namespace ac_program
