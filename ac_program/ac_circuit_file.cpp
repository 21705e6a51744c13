/*
 * Ties an AC circuit record to the circuit-file dialogue. SetAcCircuitFile fills the settings,
 * including callbacks that read the record at the time they are called, so they show its present
 * contents and not those at set-up.
 */
#include "ac_program/ac_circuit_file.h"

#include <cstring>
#include <memory>

#include "ac_program/circuit_file_fields.h"
#include "ac_program/load_summary.h"
#include "ac_record/image_check.h"
#include "ac_record/kind_letters.h"
#include "ac_record/start_constants.h"

namespace ac_program {

void ShowRecordSummary(console::Console& console, const ac_record::AcCircuitRecord& r) {
  AcLoadSummary s;
  s.nodeCount = r.NodeCount;
  s.kinds = r.UsedElements.Str();
  // Kinds beyond the fixed size of kindCounts are cut off, which keeps the loop below inside the
  // array.
  if (s.kinds.size() > s.kindCounts.size()) s.kinds.resize(s.kindCounts.size());
  // A kind without a count byte gets 0, and ElementCount is not asked for it.
  for (std::size_t i = 0; i < s.kinds.size(); ++i)
    s.kindCounts[i] = ac_record::HasCountByte(s.kinds[i]) ? ac_record::ElementCount(r, s.kinds[i]) : 0;
  s.inputPlus = r.InputPlus;
  s.inputMinus = r.InputMinus;
  s.outputPlus = r.OutputPlus;
  s.outputMinus = r.OutputMinus;
  s.referenceFrequency = r.ReferenceFrequency;
  s.unitPrefix = ac_record::UnitLetter(r, r.FrequencyUnit);
  ShowAcLoadSummary(console, s);
}

void SetAcCircuitFile(ac_record::AcCircuitRecord& record, console::CircuitFileSettings& settings, console::Console& console) {
  SetCircuitFileFields(record, settings);
  settings.extension = "PUX";
  // The record is captured by reference here, and with the console in showSummary, so both must
  // outlive the settings.
  settings.usedElements = [&record] { return record.UsedElements.Str(); };
  settings.check = [](const std::uint8_t* image, std::size_t size, std::string& why) {
    // The size must match exactly before the copy below, which reads a whole record from the
    // image.
    if (size != sizeof(ac_record::AcCircuitRecord)) {
      why = "not a circuit image";
      return false;
    }
    // The check works on a separate heap copy, so a refused image leaves the live record
    // untouched.
    auto candidate = std::make_unique<ac_record::AcCircuitRecord>();
    std::memcpy(candidate.get(), image, sizeof(ac_record::AcCircuitRecord));
    return ac_record::CheckAcImage(*candidate, why);
  };
  settings.showSummary = [&record, &console] { ShowRecordSummary(console, record); };
}

}  // namespace ac_program
