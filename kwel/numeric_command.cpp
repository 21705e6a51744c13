/*
 * Asks for a moment in time, brings the engine there and prints the node voltages. NumericCommand
 * puts the time and step into the record first, then lets the engine advance and solve, and
 * WriteVoltageTable reads the results back from the same record. A circuit that is not
 * TimeDependent skips the questions and is solved with ResultTime at 0.
 */
#include "kwel/numeric_command.h"

#include <string>

#include "kwel/session.h"
#include "kwel/time_format.h"
#include "base/number_format.h"

namespace kwel {

namespace {
constexpr double kTimeLimit = 1E20;
constexpr double kShortestRunInSteps = 5.0;  // the step is at most a fifth of the time asked for
}  // namespace

void WriteVoltageTable(Session& s) {
  kwel_record::CircuitRecord& r = s.Rec();
  console::Console& c = s.console;
  using base::FormatInt;
  c.Write(10);
  c.Write(10);
  c.Write(10);
  c.Write("    Voltage refer to node " + FormatInt(r.ReferenceNode, 0));
  // FormatTime leaves its unit and value in the record, so it has to come before DisplayedTime.
  FormatTime(r, r.ResultTime);
  if (r.TimeDependent) c.Write(" at t = " + DisplayedTime(r));
  c.Write(10);
  c.WriteLine();
  for (int i = 1; i <= r.NodeCount; i += 2) {
    c.Write("U(" + FormatInt(i, 0) + ") = " + base::FormatExpDefault(r.NodeVector(i)) + "       ;     ");
    if (i + 1 <= r.NodeCount) {
      c.WriteLine(" U(" + FormatInt(i + 1, 0) + ") = " + base::FormatExpDefault(r.NodeVector(i + 1)));
    }
  }
}

void NumericCommand(Session& s) {
  kwel_record::CircuitRecord& r = s.Rec();
  console::Console& c = s.console;
  r.ResultTime = 0.0;
  if (r.TimeDependent) {
    c.Write(std::string("Voltage in nodes for t [") + r.TimeUnit + "s] = ");
    r.ResultTime = s.fields.ReadRealHalfOpen(0.0, kTimeLimit, std::string("t in ") + r.TimeUnit + "s");
    if (r.ResultTime > 0.0 && r.AskStep) {
      c.Write(13);
      c.Write(10);
      c.Write(std::string("Step of integration [") + r.TimeUnit + "s] = ");
      r.IntegrationStep = s.fields.ReadRealOpen(0.0, r.ResultTime, std::string("step in ") + r.TimeUnit + "s");
      // For a time of 10 the longest step is 2: a typed 4 is cut to 2, while 1.5 stays.
      const double longest = r.ResultTime / kShortestRunInSteps;
      if (longest < r.IntegrationStep) r.IntegrationStep = longest;
    }
  }
  // If no step was asked for, this is the step already held in the record.
  r.RunStep = r.IntegrationStep;
  c.ClrScr();
  if (r.ResultTime > 0.0) s.engine.AdvanceTo(r.ResultTime, r.IntegrationStep);
  c.ClrScr();
  // A run that was stopped has not reached the requested time, so no table is printed.
  if (!s.engine.StopRequested()) {
    s.engine.SolveTimePoint();
    WriteVoltageTable(s);
  }
  r.CurrentKind = 'N';
}

}  // namespace kwel
