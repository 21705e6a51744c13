/*
 * Runs the analysis on the caller's own record, after overwriting its frequency ratio, and copies
 * out the four g and b values.
 */
#include "tests/ac/circuit_builder.h"

#include "ac/assemble_and_reduce.h"

namespace ac_test {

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

}  // namespace ac_test
