// The floor of a ladder's time point: the dependent arithmetic of its exact
// elimination with nothing else, beside the real point.  For the start map of
// each real point the benchmark finds (untimed) the pivot order the chain solve
// takes from it, then times the same divisions, multiplications and subtractions
// in the same order on the same operands, with every index known beforehand: no
// search, no map, no row moves, no branch on the shape of a step (a missing
// neighbour is a scratch slot).  Each pivot waits on its division, a
// multiplication and a subtraction of the step before, and each voltage of the
// back substitution on the ones before it; that chain is what no solve of this
// arithmetic can go below.  The floor's voltages are checked against the chain
// solve's, bit for bit, before timing.
//
// Each iteration runs a batch of real points, then the floors of their start
// maps, then the chain solve alone from the same maps (as the engine runs it
// where no record stands, with the floor's right-hand side), so all are measured
// side by side under the same load; the counters are the point's and the
// floor's time in µs, the point's ratio to the floor (vs_floor) and the chain
// solve's (chain_vs_floor).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstring>

#include "bench/transient/bench_circuits.h"
#include "network/network.h"
#include "network/solve_chain.h"
#include "network/solve_network_plain.h"
#include "transient/engine.h"

namespace {

using network::NodeLimit;
using network::NodeMap;
using network::NodeVector;

constexpr int kBatch = 32;

// A solve with its pivot order known: by step, the pivot and its neighbours then
// (by node, 0 for none); by final position, the two terms of the back
// substitution in the order they are taken.
struct Plan {
  int n = 0;
  std::uint8_t pivot[NodeLimit + 1];
  std::uint8_t left[NodeLimit + 1];
  std::uint8_t right[NodeLimit + 1];
  std::uint8_t firstNode = 0;  // the node left at position 1
  std::uint8_t firstTerm[NodeLimit + 1];  // 0: the left term first, 1: the right
  std::uint8_t at0[NodeLimit + 1];        // the final positions of the terms, in that order
  std::uint8_t at1[NodeLimit + 1];
};

// The pivot order of the chain solve from `start`, read off the map it leaves
// (the node eliminated at step m stays at position m); the neighbours follow
// from the links as the nodes leave.
bool PlanFrom(const network::ChainMatrix& chain, const NodeMap& start, Plan& plan) {
  NodeVector v{};
  NodeMap map = start;
  if (!network::SolveChains(chain, v, map)) return false;
  const int n = chain.nodeCount;
  plan.n = n;
  std::uint8_t left[NodeLimit + 1];
  std::uint8_t right[NodeLimit + 1];
  std::memcpy(left, chain.left, sizeof left);
  std::memcpy(right, chain.right, sizeof right);
  left[0] = right[0] = 0;
  int finalPosition[NodeLimit + 1] = {};
  for (int j = 1; j <= n - 1; ++j) finalPosition[map[j]] = j;
  for (int m = n - 1; m >= 2; --m) {
    const int k = map[m];
    plan.pivot[m] = static_cast<std::uint8_t>(k);
    plan.left[m] = left[k];
    plan.right[m] = right[k];
    if (left[k] != 0) right[left[k]] = right[k];
    if (right[k] != 0) left[right[k]] = left[k];
    const int a = finalPosition[left[k]];
    const int b = finalPosition[right[k]];
    const bool s = b < a;
    plan.firstTerm[m] = static_cast<std::uint8_t>(s);
    plan.at0[m] = static_cast<std::uint8_t>(s ? b : a);
    plan.at1[m] = static_cast<std::uint8_t>(s ? a : b);
  }
  plan.firstNode = map[1];
  return true;
}

// The arithmetic of the chain solve along a known order (see the top).
// The right-hand side from `in`, the voltages into `out`.
void FloorSolve(const network::ChainMatrix& chain, const Plan& plan, const NodeVector& in, NodeVector& out) {
  const int n = plan.n;
  double d[NodeLimit + 1];
  double toLeft[NodeLimit + 1];
  double toRight[NodeLimit + 1];
  double x[NodeLimit + 1];
  for (int k = 0; k <= n; ++k) {
    d[k] = chain.diagonal[k];
    toLeft[k] = chain.toLeft[k];
    toRight[k] = chain.toRight[k];
    x[k] = in.at[k];
  }
  d[0] = toLeft[0] = toRight[0] = x[0] = 0.0;  // the scratch slot of a missing neighbour
  double pivotDiagonal[NodeLimit + 1];
  double terms[NodeLimit + 1][2];
  double current[NodeLimit + 1];
  for (int m = n - 1; m >= 2; --m) {
    const int k = plan.pivot[m];
    const int l = plan.left[m];
    const int r = plan.right[m];
    const double p = d[k] == 0.0 ? network::ZeroPivot : d[k];
    const double xk = x[k];
    const double tl = toLeft[k];
    const double tr = toRight[k];
    pivotDiagonal[m] = p;
    terms[m][0] = tl;
    terms[m][1] = tr;
    current[m] = xk;
    const double fl = toRight[l] / p;
    x[l] -= fl * xk;
    d[l] -= fl * tl;
    toRight[l] = 0.0 - fl * tr;
    const double fr = toLeft[r] / p;
    x[r] -= fr * xk;
    d[r] -= fr * tr;
    toLeft[r] = 0.0 - fr * tl;
  }
  double voltage[NodeLimit + 1];
  voltage[0] = 0.0;
  voltage[1] = network::NodeVoltage(x[plan.firstNode], d[plan.firstNode]);
  for (int j = 2; j <= n - 1; ++j) {
    const int s = plan.firstTerm[j];
    double c = current[j];
    c -= terms[j][s] * voltage[plan.at0[j]];
    c -= terms[j][1 - s] * voltage[plan.at1[j]];
    voltage[j] = network::NodeVoltage(c, pivotDiagonal[j]);
  }
  out.at[plan.firstNode] = voltage[1];
  for (int j = 2; j <= n - 1; ++j) out.at[plan.pivot[j]] = voltage[j];
}

// The ladder's matrix as the engine assembles it at this step (conductances in
// mS: 1 between neighbours and from the source, C/h from each node to the
// reference), in chain form.
void LadderChain(const bench::Circuit& c, int nodes, double step, network::ChainMatrix& chain) {
  network::NetworkMatrix a{};
  network::StampConductance(1, nodes, c.rec.SourceConductance(1), a);
  for (int k = 1; k <= nodes - 1; ++k) {
    network::StampConductance(k, k + 1, c.rec.ResistorConductance(k), a);
  }
  for (int k = 1; k <= nodes - 1; ++k) {
    network::StampConductance(k, nodes, c.rec.Capacitance(k) / step, a);
  }
  network::MatrixPattern pattern;
  network::FindMatrixPattern(a, nodes, pattern);
  network::FindChains(a, pattern, nodes, nodes, chain);
}

using Clock = std::chrono::steady_clock;

void PointVsFloor(benchmark::State& state, bool graded) {
  const int nodes = static_cast<int>(state.range(0));
  const double step = 0.05;
  bench::Circuit c(nodes, nodes);
  bench::BuildLadder(c, nodes, graded);
  bench::NoKeys keys;
  transient::Engine engine(c.rec, c.map, keys);
  engine.StartRun();
  c.rec.RunStep = step;
  engine.SolveTimePoint();  // the operating point
  c.rec.DcMode = 0;
  network::ChainMatrix chain;
  LadderChain(c, nodes, step, chain);
  if (!chain.valid) {
    state.SkipWithError("the ladder is not a chain");
    return;
  }
  NodeVector rhs{};
  for (int k = 1; k <= nodes; ++k) rhs.at[k] = 0.001 * k - 0.02;
  static NodeMap starts[kBatch];
  static Plan plans[kBatch];
  bool checked = false;
  double pointSeconds = 0.0;
  double floorSeconds = 0.0;
  double chainSeconds = 0.0;
  long points = 0;
  for (auto _ : state) {
    const auto t0 = Clock::now();
    for (int i = 0; i < kBatch; ++i) {
      starts[i] = c.map;
      c.rec.CurrentTime = c.rec.CurrentTime + c.rec.RunStep;
      engine.SolveTimePoint();
      benchmark::DoNotOptimize(c.rec.NodeVector(1));
    }
    const auto t1 = Clock::now();
    for (int i = 0; i < kBatch; ++i) {
      if (!PlanFrom(chain, starts[i], plans[i])) {
        state.SkipWithError("the chain solve declined a start map");
        return;
      }
      if (!checked) {
        NodeVector a = rhs;
        NodeVector b = rhs;
        NodeMap map = starts[i];
        network::SolveChains(chain, a, map);
        FloorSolve(chain, plans[i], rhs, b);
        if (std::memcmp(a.at + 1, b.at + 1, sizeof(double) * (nodes - 1)) != 0) {
          state.SkipWithError("the floor's voltages differ from the chain solve's");
          return;
        }
      }
    }
    checked = true;
    NodeVector v{};
    const auto t2 = Clock::now();
    for (int i = 0; i < kBatch; ++i) {
      FloorSolve(chain, plans[i], rhs, v);
      benchmark::DoNotOptimize(v);
    }
    const auto t3 = Clock::now();
    for (int i = 0; i < kBatch; ++i) {
      NodeMap map = starts[i];
      v = rhs;
      network::SolveChains(chain, v, map);
      benchmark::DoNotOptimize(v);
    }
    const auto t4 = Clock::now();
    pointSeconds += std::chrono::duration<double>(t1 - t0).count();
    floorSeconds += std::chrono::duration<double>(t3 - t2).count();
    chainSeconds += std::chrono::duration<double>(t4 - t3).count();
    points += kBatch;
  }
  if (points > 0) {
    state.counters["point_us"] = pointSeconds * 1e6 / static_cast<double>(points);
    state.counters["floor_us"] = floorSeconds * 1e6 / static_cast<double>(points);
    state.counters["vs_floor"] = pointSeconds / floorSeconds;
    state.counters["chain_vs_floor"] = chainSeconds / floorSeconds;
  }
}

void UniformPointVsFloor(benchmark::State& state) { PointVsFloor(state, false); }
BENCHMARK(UniformPointVsFloor)->Arg(10)->Arg(25)->Arg(50);
void GradedPointVsFloor(benchmark::State& state) { PointVsFloor(state, true); }
BENCHMARK(GradedPointVsFloor)->Arg(10)->Arg(25)->Arg(50);

}  // namespace
