// An engine on a built circuit with a scripted keyboard.  The keyboard reports a
// key after 100000 convergence checks unless a test scripts otherwise, so a
// circuit that does not converge stops (and fails its test) instead of hanging.
#pragma once

#include "tests/support/kwel_circuit_builder.h"
#include "tests/transient/fake_run_control.h"
#include "transient/engine.h"

namespace transient_test {

struct Rig {
  CircuitBuilder b;
  FakeRunControl control;
  transient::Engine engine;

  Rig(int nodes, int reference) : b(nodes, reference), engine(b.rec, b.map, control) {
    control.keyAfterChecks = 100000;
  }

  // A numeric result at time t with step h: the operating point, then steps of h.
  void RunTo(double t, double h) {
    engine.StartRun();
    b.rec.RunStep = h;
    if (t > 0.0) engine.AdvanceTo(t, h);
    engine.SolveTimePoint();
  }

  double V(int node) const { return b.rec.NodeVector(node); }
};

}  // namespace transient_test
