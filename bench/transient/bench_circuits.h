// The circuits and the key-less run control the transient benchmarks share.
#pragma once

#include <cmath>
#include <cstdint>
#include <numbers>

#include "kwel_record/circuit_record.h"
#include "transient/engine.h"

namespace bench {

// No key, unless a time point takes more than 10000 solves: then a key stops the
// run so that a benchmark that does not converge ends with an error.  Counts the
// convergence checks (one per solve of a nonlinear circuit).
class NoKeys : public transient::RunControl {
 public:
  long checks = 0;
  long checksThisPoint = 0;
  bool KeyWaiting() override {
    ++checks;
    return ++checksThisPoint > 10000;
  }
  transient::StopAnswer AskStop(double) override { return transient::StopAnswer::Stop(); }
  bool EscapeTaken() override { return false; }
};

// The record as the entry dialogue leaves it, in µs units.
struct Circuit {
  kwel_record::CircuitRecord rec{};
  network::NodeMap map{};

  Circuit(int nodes, int reference) {
    kwel_record::FreshCircuit(rec, map);
    rec.TimeUnit = kwel_record::MicroSign;
    rec.NodeCount = static_cast<std::uint8_t>(nodes);
    rec.ReferenceNode = static_cast<std::uint8_t>(reference);
    kwel_record::RebuildNodeMap(rec, map);
    rec.KindCount = 0;
  }
  void Kind(char kind) {
    rec.KindCount = static_cast<std::uint8_t>(rec.KindCount + 1);
    rec.ElementOrder(rec.KindCount) = kind;
  }
  static std::uint8_t N(int n) { return static_cast<std::uint8_t>(n); }
};

// Source with Ri 1 kOhm into node 1; 1 kOhm between neighbours and from the last
// node to the reference (n - 1 resistors); a capacitor from each of the nodes
// 1..n-1 to the reference node n.  Uniform: 1 nF each, so most diagonals are
// equal and the pivot order moves with the node map from point to point.
// Graded: 1 nF + k pF on node k, so no two diagonals are equal and the order
// settles.
inline void BuildLadder(Circuit& c, int nodes, bool graded) {
  c.Kind('E');
  c.Kind('R');
  c.Kind('C');
  c.rec.SourceCount = 1;
  c.rec.SourcePlusNode(1) = 1;
  c.rec.SourceMinusNode(1) = Circuit::N(nodes);
  c.rec.SourceType(1) = '5';
  c.rec.SourceAmplitude(1) = 1.0;
  c.rec.SourceConductance(1) = 1.0;
  c.rec.SourceRate(1) = 2.0 * std::numbers::pi / 100.0;
  c.rec.SourceCarrier(1) = 100.0;
  c.rec.ResistorCount = Circuit::N(nodes - 1);
  c.rec.CapacitorCount = Circuit::N(nodes - 1);
  for (int k = 1; k <= nodes - 1; ++k) {
    c.rec.ResistorNodeA(k) = Circuit::N(k);
    c.rec.ResistorNodeB(k) = Circuit::N(k + 1);
    c.rec.ResistorConductance(k) = 1.0;
    c.rec.CapacitorNodeA(k) = Circuit::N(k);
    c.rec.CapacitorNodeB(k) = Circuit::N(nodes);
    c.rec.Capacitance(k) = graded ? 1.0 + 0.001 * k : 1.0;
  }
}

}  // namespace bench
