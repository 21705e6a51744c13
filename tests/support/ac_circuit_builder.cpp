/*
 * Runs the AC analysis on a test's record and copies the results into plain structs, and builds a
 * ladder circuit that mixes the element kinds. Analyse takes the frequency ratio as given, while
 * RespondAt derives it from a frequency. Both leave the ratio in the caller's record, but use a
 * new analysis object for each call.
 */
#include "tests/support/ac_circuit_builder.h"

#include "ac/assemble_and_reduce.h"
#include "ac/gain_db.h"
#include "ac/two_port.h"

namespace ac_test {

YParameters Analyse(ac_record::AcCircuitRecord& record, double ratio) {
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

ShownGain Shown(ac_record::AcCircuitRecord& record, ac::AcAnalysis& analysis) {
  // Works on the gain computed just before, so it has to run after CurrentGain or VoltageGain and
  // before the next of them.
  ac::GainAndPhase(record, analysis);
  return ShownGain{record.GainDb, ac::PlainRatio(record), analysis.Work.Phase, analysis.Work.GainRe,
                   analysis.Work.GainIm};
}

}  // namespace

Response RespondAt(ac_record::AcCircuitRecord& record, double f) {
  auto analysis = std::make_unique<ac::AcAnalysis>();
  record.NumericFrequency = f;
  record.FrequencyRatio = record.NumericFrequency / record.ReferenceFrequency;
  ac::AssembleAndReduce(record, *analysis);
  Response response{};
  ac::CurrentGain(record, *analysis);
  response.current = Shown(record, *analysis);
  ac::VoltageGain(record, *analysis);
  response.voltage = Shown(record, *analysis);
  return response;
}

CircuitBuilder MixedLadder(int nodes) {
  const int ref = nodes;
  CircuitBuilder c(nodes, 1, ref, nodes - 1, ref);
  c.Unit(1, 1000.0);  // Hz, reference 1 kHz
  // 0 until an inductor is placed, then its number while it waits for a partner, then -1 once
  // coupled. Inductors fall at k = 1, 6, 11, so a pair needs at least 8 nodes.
  int firstInductor = 0;
  for (int k = 1; k < nodes - 1; ++k) {
    switch (k % 5) {
      case 0: c.Resistor(k, k + 1, 0.5); break;
      case 1: {
        const int l = c.Inductor(k, k + 1, -2.0, 50.0);
        if (firstInductor == 0) {
          firstInductor = l;
        } else if (firstInductor > 0) {
          c.Coupling(firstInductor, l, 0.4);
          firstInductor = -1;
        }
        break;
      }
      case 2: c.Line(k, ref, k + 1, ref, 20.0, 0.01, 0.0002); break;
      case 3: c.Transistor(k + 1, k, ref, 1); break;
      default: c.Capacitor(k, k + 1, 3.0); break;
    }
    // The shunt goes to node k + 1, so the loop never reaches node 1; the resistor after it does
    // that.
    if (k % 2 == 0) c.Resistor(k + 1, ref, 0.1);
    else c.Capacitor(k + 1, ref, 0.05);
  }
  c.Resistor(1, ref, 0.02);
  if (nodes >= 6) c.Source(2, ref, 3, ref, 0.5);
  return c;
}

}  // namespace ac_test
