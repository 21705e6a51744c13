/*
 * Runs the real analysis at one frequency for the tests and copies the results into plain structs,
 * so they outlive the analysis made for each call. Both entry points change the caller's record,
 * at least its FrequencyRatio.
 */
#include "tests/ac/circuit_builder.h"

#include "ac/assemble_and_reduce.h"
#include "ac/gain_db.h"
#include "ac/two_port.h"

namespace ac_test {

// The ratio is stored as given, with no division by ReferenceFrequency, unlike in RespondAt.
YParameters Analyse(ac::AcCircuitRecord& record, double ratio) {
  auto analysis = std::make_unique<ac::AcAnalysis>();
  record.FrequencyRatio = ratio;
  ac::AssembleAndReduce(record, *analysis);
  YParameters y{};
  for (int k = 0; k < 4; ++k) {
    y.g[k] = analysis->BlockG.y[k];
    y.b[k] = analysis->BlockB.y[k];
  }
  return y;
}

namespace {

ShownGain Shown(ac::AcCircuitRecord& record, ac::AcAnalysis& analysis) {
  ac::GainAndPhase(record, analysis);
  return ShownGain{record.GainDb, ac::PlainRatio(record), analysis.Work.Phase, analysis.Work.GainRe,
                   analysis.Work.GainIm};
}

}  // namespace

Response RespondAt(ac::AcCircuitRecord& record, double f) {
  auto analysis = std::make_unique<ac::AcAnalysis>();
  record.NumericFrequency = f;
  record.FrequencyRatio = record.NumericFrequency / record.ReferenceFrequency;
  ac::AssembleAndReduce(record, *analysis);
  Response response{};
  ac::CurrentGain(record, *analysis);
  // Copied before VoltageGain runs, because both gains are read from the same GainDb and Work
  // fields.
  response.current = Shown(record, *analysis);
  ac::VoltageGain(record, *analysis);
  response.voltage = Shown(record, *analysis);
  return response;
}

}  // namespace ac_test
