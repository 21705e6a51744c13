#include "ac_program/circuit_file_fields.h"

#include "console/record_field.h"

namespace ac_program {

void SetCircuitFileFields(ac_record::AcCircuitRecord& record, console::CircuitFileSettings& settings) {
  settings.record = reinterpret_cast<std::uint8_t*>(&record);
  settings.recordSize = sizeof(ac_record::AcCircuitRecord);
  settings.extension = "PUX";  // the one circuit-file kind of both frequency-domain programs
  settings.keepOnLoad = [&record](std::uint8_t* image) {
    console::CopyFieldInto(record, &ac_record::AcCircuitRecord::LastGraph, image);
  };
  settings.circuitName = [&record] { return record.CircuitFileName.Str(); };
  settings.setCircuitName = [&record](const std::string& name) { record.CircuitFileName.Set(name); };
  settings.markLoaded = [&record] { record.CurrentKind = 'a'; };
  // The chooser's last answer is the record's last-key byte ('Z' after a load).
  settings.mirrorState = [&record](const console::FileState& state) {
    record.LastKey = state.lastAnswer;
    record.NoFileFlag = state.noFileFlag;
  };
  // The chooser's no-file rule looks at the kinds typed so far.
  settings.usedElements = [&record] { return record.UsedElements.Str(); };
}

}  // namespace ac_program
