/*
 * Runs a transient circuit without a screen and turns its scope window into a table of text. The
 * window must be in the record before ScopeTable is called, which refuses a missing window or too
 * long a run before it builds the engine. Engine, control and table rows all work on the same
 * record: the engine solves at CurrentTime, and each row then reads the node voltages there.
 */
#include "tools/export/scope_table.h"

#include <algorithm>
#include <cmath>

#include "network/network.h"
#include "tools/export/number_text.h"
#include "tools/export/time_scale.h"
#include "transient/engine.h"
#include "transient/run_control.h"

namespace circuit_export {

namespace {

constexpr int kColumns = 510;  // pixel steps across the scope window

// No keyboard: a point that iterates too long is stopped as a user would stop it.
class HeadlessControl : public transient::RunControl {
 public:
  // Kept as a reference, since KeyWaiting must see CurrentTime move; a copy would count the whole
  // run as one time point.
  explicit HeadlessControl(const kwel_record::CircuitRecord& r) : r_(r) {}
  // Called once per Newton iteration; the count starts again at each new time.
  bool KeyWaiting() override {
    const double t = r_.CurrentTime;
    if (t != time_) {
      time_ = t;
      iterations_ = 0;
    }
    return ++iterations_ > kIterationLimit;
  }
  // Headless, nothing ends a linear pre-run early.
  bool EscapeTaken() override { return false; }
  transient::StopAnswer AskStop(double) override {
    stalled_ = true;
    return transient::StopAnswer::Stop();
  }
  bool Stalled() const { return stalled_; }

 private:
  const kwel_record::CircuitRecord& r_;
  double time_ = -1.0;
  long iterations_ = 0;
  bool stalled_ = false;
};

double ScopeVoltage(const kwel_record::CircuitRecord& r, int node) {
  return static_cast<double>(r.NodeVector(node)) - static_cast<double>(r.NodeVector(r.ReferenceNode));
}

}  // namespace

bool SetScopeWindow(kwel_record::CircuitRecord& r, double from, double to) {
  // The negated comparisons also refuse NaN, which a plain from < 0 would let through.
  if (!(from >= 0.0) || !(to > from) || !std::isfinite(to)) return false;
  r.ScopeStart = from;
  r.ScopeEnd = to;
  const double window = r.ScopeEnd - r.ScopeStart;
  r.TimePerPixel = window / kColumns;
  return true;
}

double RunTimePoints(const kwel_record::CircuitRecord& r) {
  const double start = r.ScopeStart;
  const double window = kColumns + 1;
  if (!(start > 0.0)) return window;
  // With ScopeStart 100 and a step of 0.5 the pre-run counts 200 points, 711 with the window.
  const double step = std::min(static_cast<double>(r.IntegrationStep), transient::Engine::LongestPreRunStep);
  return window + (step > 0.0 ? std::ceil(start / step) : 2.0);
}

bool ScopeWindowStored(const kwel_record::CircuitRecord& r, std::string& why) {
  if (static_cast<double>(r.TimePerPixel) > 0.0 && static_cast<double>(r.ScopeEnd) > r.ScopeStart) return true;
  why = "no scope window stored (give one with --window FROM TO)";
  return false;
}

bool ScopeTable(kwel_record::CircuitRecord& r, std::string& table, std::string& why) {
  if (!ScopeWindowStored(r, why)) return false;
  if (!(RunTimePoints(r) <= kTimePointLimit)) {
    why = "the run up to the window takes more than " + std::to_string(static_cast<long>(kTimePointLimit)) +
          " time points (give a window nearer the start with --window FROM TO)";
    return false;
  }
  network::NodeMap map{};
  kwel_record::RebuildNodeMap(r, map);
  HeadlessControl control(r);
  transient::Engine engine(r, map, control);
  const double seconds = SecondsPerTimeUnit(r);

  table = "t [s],V(n" + std::to_string(r.ScopeNode1) + ") [V],V(n" + std::to_string(r.ScopeNode2) + ") [V]\n";
  // Reads the record at the moment of the call, so it must follow the solve of its time point.
  auto row = [&] {
    table += Num(static_cast<double>(r.CurrentTime) * seconds);
    table += ',';
    table += Num(ScopeVoltage(r, r.ScopeNode1));
    table += ',';
    table += Num(ScopeVoltage(r, r.ScopeNode2));
    table += '\n';
  };

  engine.StartRun();
  if (r.ScopeStart > 0.0) {
    engine.AdvanceTo(r.ScopeStart, r.IntegrationStep);
  } else {
    // Without a pre-run AdvanceTo is not called, so the first solve gets its step here.
    r.RunStep = r.TimePerPixel;
  }
  if (!engine.StopRequested()) {
    engine.SolveTimePoint();
    // Cleared only after the first window point is solved, so that solve still sees the earlier
    // mode.
    r.DcMode = 0;
    r.RunStep = r.TimePerPixel;
    row();
    for (int column = 1; column <= kColumns && !engine.StopRequested(); ++column) {
      r.CurrentTime = r.CurrentTime + r.RunStep;
        engine.SolveTimePoint();
      row();
    }
  }
  // Checked after the loop because a stop at the last column also ends it; the table then still
  // holds the rows written so far.
  if (control.Stalled() || engine.StopRequested()) {
    why = "the run does not converge at t = " + Num(static_cast<double>(r.CurrentTime) * seconds) + " s";
    return false;
  }
  return true;
}

}  // namespace circuit_export
