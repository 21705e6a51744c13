/*
 * Fills the part of the file settings that follows directly from record fields. The callbacks hold
 * a reference to the record, so they see its current values and must not outlive it.
 */
#include "ac/console/circuit_file_fields.h"

#include "console/record_field.h"

namespace ac {

void SetCircuitFileFields(AcCircuitRecord& record, console::CircuitFileSettings& settings) {
  settings.record = reinterpret_cast<std::uint8_t*>(&record);
  settings.recordSize = sizeof(AcCircuitRecord);
  // Writes the current LastGraph into the incoming image, so that loading keeps it.
  settings.keepOnLoad = [&record](std::uint8_t* image) {
    console::CopyFieldInto(record, &AcCircuitRecord::LastGraph, image);
  };
  settings.circuitName = [&record] { return record.CircuitFileName.Str(); };
  settings.setCircuitName = [&record](const std::string& name) { record.CircuitFileName.Set(name); };
  settings.markLoaded = [&record] { record.CurrentKind = 'a'; };
  settings.mirrorState = [&record](const console::FileState& state) { record.NoFileFlag = state.noFileFlag; };
}

}  // namespace ac
