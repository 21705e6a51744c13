#include "zepin/zepin_session.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>

#include "ac/console/circuit_file_fields.h"
#include "ac/console/load_summary.h"
#include "ac/console/program_descriptions.h"
#include "ac/image_check.h"
#include "zepin/locus_points.h"

namespace zepin {

namespace {

ac::AcLoadSummary SummaryOf(const ac::AcCircuitRecord& r) {
  ac::AcLoadSummary s;
  s.nodeCount = r.NodeCount;
  const int kinds = std::min<int>(r.KindCount, sizeof r.KindOrder);
  for (int k = 0; k < kinds; ++k) {
    s.kinds.push_back(r.KindOrder[k]);
    if (ac::HasCountByte(r.KindOrder[k])) s.kindCounts[static_cast<std::size_t>(k)] = ac::ElementCount(r, r.KindOrder[k]);
  }
  s.inputPlus = r.InputPlus;
  s.inputMinus = r.InputMinus;
  s.outputPlus = r.OutputPlus;
  s.outputMinus = r.OutputMinus;
  s.referenceFrequency = r.ReferenceFrequency;
  s.unitPrefix = UnitPrefix(r);
  return s;
}

console::CircuitFileSettings FileSettings(Session& s) {
  console::CircuitFileSettings f;
  ac::SetCircuitFileFields(*s.record, f);
  f.extension = "PUX";
  f.usedElements = [&s] { return s.Rec().UsedElements.Str(); };
  f.check = [](const std::uint8_t* image, std::size_t size, std::string& why) {
    if (size != sizeof(ac::AcCircuitRecord)) {
      why = "not a circuit image";
      return false;
    }
    auto candidate = std::make_unique<ac::AcCircuitRecord>();
    std::memcpy(static_cast<void*>(candidate.get()), image, sizeof(ac::AcCircuitRecord));
    return ac::CheckAcImage(*candidate, why);
  };
  f.setAdapterColours = [&s] {
    s.console.SetAdapterColours(s.display.Driver(), s.display.Mode(), s.Rec().DrawColour, s.Rec().ColourScreen);
  };
  f.showSummary = [&s] { ac::ShowAcLoadSummary(s.console, SummaryOf(s.Rec())); };
  return f;
}

}  // namespace

Session::Session(platform::Machine& m)
    : machine(m),
      console(m, ac::kZepinDescription),
      sets(m),
      record(std::make_unique<ac::AcCircuitRecord>()),
      analysis(std::make_unique<ac::AcAnalysis>()),
      display(console, sets, record->DrawColour, record->ColourScreen),
      fields(console),
      fileSettings(FileSettings(*this)),
      circuitFile(console, fileSettings, files),
      annotator(display),
      pictures(display, files, record->DrawColour),
      entry(*record, console, fields, circuitFile, files, ac::ZepinEntryTexts()),
      locusWorkers(LocusPoints::DefaultWorkers()) {}

}  // namespace zepin
