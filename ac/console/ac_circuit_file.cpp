/*
 * Binds the circuit record to the console's generic file handling: SetAcCircuitFile adds the
 * AC-specific checks and texts to the common fields, and ShowRecordSummary copies the record into
 * the form the summary display takes. The callbacks capture the record and the console by
 * reference, so both must outlive the settings.
 */
#include "ac/console/ac_circuit_file.h"

#include <cstring>
#include <memory>

#include "ac/console/circuit_file_fields.h"
#include "ac/console/load_summary.h"
#include "ac/image_check.h"
#include "ac/kind_letters.h"
#include "ac/start_constants.h"

namespace ac {

void ShowRecordSummary(console::Console& console, const AcCircuitRecord& r) {
  AcLoadSummary s;
  s.nodeCount = r.NodeCount;
  s.kinds = r.UsedElements.Str();
  // Letters beyond the room in kindCounts are dropped, which keeps the loop below inside the
  // array.
  if (s.kinds.size() > s.kindCounts.size()) s.kinds.resize(s.kindCounts.size());
  for (std::size_t i = 0; i < s.kinds.size(); ++i)
    s.kindCounts[i] = HasCountByte(s.kinds[i]) ? ElementCount(r, s.kinds[i]) : 0;
  s.inputPlus = r.InputPlus;
  s.inputMinus = r.InputMinus;
  s.outputPlus = r.OutputPlus;
  s.outputMinus = r.OutputMinus;
  s.referenceFrequency = r.ReferenceFrequency;
  s.unitPrefix = UnitLetter(r, r.FrequencyUnit);
  ShowAcLoadSummary(console, s);
}

void SetAcCircuitFile(AcCircuitRecord& record, console::CircuitFileSettings& settings, console::Console& console) {
  SetCircuitFileFields(record, settings);
  settings.extension = "PUX";
  settings.usedElements = [&record] { return record.UsedElements.Str(); };
  settings.check = [](const std::uint8_t* image, std::size_t size, std::string& why) {
    // The size is tested first because the copy below reads a full record from the image.
    if (size != sizeof(AcCircuitRecord)) {
      why = "not a circuit image";
      return false;
    }
    // The check runs on a separate copy, so a refused image leaves the live record as it was.
    auto candidate = std::make_unique<AcCircuitRecord>();
    std::memcpy(candidate.get(), image, sizeof(AcCircuitRecord));
    return CheckAcImage(*candidate, why);
  };
  settings.showSummary = [&record, &console] { ShowRecordSummary(console, record); };
}

}  // namespace ac
