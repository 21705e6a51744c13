// The transient run: the operating point at t = 0, then fixed steps of RunStep,
// each time point solved repeatedly while the nonlinear devices still move, and
// the accepted point kept as the history of the next.
//
// The circuit and the run's saved work values live in the CircuitRecord; what is
// not saved (the matrix, the node voltages in double precision, the noise
// generator, the stop flag and the iteration tolerance) lives here.  One Engine
// serves the program for its whole run, so the noise sequence goes on from run
// to run.
#pragma once

#include "kwel_record/circuit_record.h"
#include "network/network.h"
#include "transient/linear_plan.h"
#include "transient/noise_generator.h"
#include "transient/run_control.h"

namespace transient {

class Engine {
 public:
  static constexpr double StartTolerance = 0.001;  // V
  // A pre-run of a linear circuit tests for Esc after every this many time points:
  // often enough to keep the screen alive, rarely enough to cost nothing that shows.
  static constexpr int PointsPerEscapeTest = 32;
  // The pre-run never steps by more than one time unit, whatever the step.
  static constexpr double LongestPreRunStep = 1.0;

  Engine(kwel_record::CircuitRecord& record, network::NodeMap& map, RunControl& control);

  // Resets the run state before every main-menu command: tolerance, time 0, the
  // saw state, DcMode set, no stop, previous voltages 0, diode iterates 0.5 V.
  void StartRun();

  // Computes and accepts the time point CurrentTime with the step RunStep.  The
  // node voltages are left in NodeVector and PreviousVoltage (and in Voltages()).
  // A key pressed during a nonlinear iteration opens the stop dialogue; it either
  // sets a new tolerance (and the point is checked again without a new solve) or
  // stops the run (StopRequested()).
  void SolveTimePoint();

  // The pre-run: solves from CurrentTime up to, but not including, target with
  // the given step (at most 1 time unit; 0 means target / 2), clears DcMode after
  // the first point, and returns with CurrentTime = target and RunStep the
  // remaining step, so that one more SolveTimePoint lands on target.  In a
  // circuit without nonlinear devices it tests for Esc every PointsPerEscapeTest
  // points; an Esc stops the run (StopRequested()).
  void AdvanceTo(double target, double step);

  bool StopRequested() const { return stopRequested_; }
  double IterationTolerance() const { return tolerance_; }
  const network::NodeVector& Voltages() const { return voltages_; }
  NoiseGenerator& Noise() { return noise_; }

  // A linear circuit at a fixed step reuses the elimination of its matrix from
  // point to point (on by default).  Off, every point is assembled and solved in
  // full: the yardstick the reuse is tested against.
  void SetFactorisationReuse(bool on) {
    reuse_ = on;
    plan_.Invalidate();
  }

 private:
  void SolveOnce();
  bool CheckPoint();  // true when the point is to be solved again
  void Accept();  // stores the voltages in NodeVector and makes the point the history

  kwel_record::CircuitRecord& rec_;
  network::NodeMap& map_;
  RunControl& control_;
  network::NetworkMatrix matrix_{};
  network::NodeVector voltages_{};  // right-hand side, then the node voltages (NodeVector of the record)
  network::NodeVector previous_{};  // PreviousVoltage of the record, for the point being solved
  bool previousTailZero_ = false;   // previous_ holds +0 past the circuit's nodes
  NoiseGenerator noise_{};
  LinearPlan plan_;
  bool reuse_ = true;
  // The record's circuit data are those the plan compared or kept at the point
  // before, and nothing but the engine has run since (set by AdvanceTo only).
  bool circuitUnchanged_ = false;
  int declined_ = 0;       // plans built and then declined in a row
  int sinceDeclined_ = 0;  // points solved in full since recording paused
  int retryAfter_ = 0;     // the points to solve in full before recording again
  bool stopRequested_ = false;
  double tolerance_ = StartTolerance;
};

}  // namespace transient
