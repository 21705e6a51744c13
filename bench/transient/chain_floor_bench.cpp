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
// floor's time in µs, the point's ratio to the floor (vs_floor), the chain
// solve's (chain_vs_floor), and that of the chain solve with its pivots given
// instead of searched (known_pivots_vs_floor: the bound of any pivot search).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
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

// The positions the chain solve's pivots hold when it takes them (by step), found
// by following the map's exchanges from `start` along the plan's pivot order.
void PivotPositions(const Plan& plan, const NodeMap& start, std::uint8_t* best) {
  std::uint8_t nodeAt[NodeLimit + 1];
  std::uint8_t positionOf[NodeLimit + 1] = {};
  for (int i = 1; i <= plan.n - 1; ++i) {
    nodeAt[i] = start[i];
    positionOf[start[i]] = static_cast<std::uint8_t>(i);
  }
  for (int m = plan.n - 1; m >= 2; --m) {
    const int b = positionOf[plan.pivot[m]];
    best[m] = static_cast<std::uint8_t>(b);
    nodeAt[b] = nodeAt[m];
    positionOf[nodeAt[b]] = static_cast<std::uint8_t>(b);
  }
}

// The chain solve with its pivot search taken away: network::SolveChains step for
// step (the rows by position, moved as the map exchanges them, the same updates
// and back substitution), but each pivot's position given (`best`, by step) and no
// magnitude kept.  What no structure of the search can go below: its time against
// the floor bounds what a better search (a tournament tree, say) could gain.
void SolveWithKnownPivots(const network::ChainMatrix& chain, const std::uint8_t* bestAt, NodeVector& v,
                          NodeMap& map) {
  const int n = chain.nodeCount;
  int positionOf[NodeLimit + 1];
  for (int i = 1; i <= n - 1; ++i) positionOf[map[i]] = i;
  positionOf[0] = 0;
  std::uint8_t node[NodeLimit + 1];
  std::uint8_t left[NodeLimit + 1];
  std::uint8_t right[NodeLimit + 1];
  double diagonal[NodeLimit + 1];
  double toLeft[NodeLimit + 1];
  double toRight[NodeLimit + 1];
  double x[NodeLimit + 1];
  for (int i = 1; i <= n - 1; ++i) {
    const int k = map[i];
    node[i] = static_cast<std::uint8_t>(k);
    left[i] = static_cast<std::uint8_t>(positionOf[chain.left[k]]);
    right[i] = static_cast<std::uint8_t>(positionOf[chain.right[k]]);
    diagonal[i] = chain.diagonal[k];
    toLeft[i] = chain.toLeft[k];
    toRight[i] = chain.toRight[k];
    x[i] = v.at[k];
  }
  node[0] = left[0] = right[0] = 0;
  std::uint8_t pivotNode[NodeLimit + 1];
  std::uint8_t leftNode[NodeLimit + 1];
  std::uint8_t rightNode[NodeLimit + 1];
  double pivotDiagonal[NodeLimit + 1];
  double pivotToLeft[NodeLimit + 1];
  double pivotToRight[NodeLimit + 1];
  double pivotCurrent[NodeLimit + 1];
  int finalPosition[NodeLimit + 1];
  finalPosition[0] = 0;
  for (int m = n - 1; m >= 2; --m) {
    const int best = bestAt[m];
    const int k = node[best];
    int l = left[best];
    int r = right[best];
    if (diagonal[best] == 0.0) diagonal[best] = network::ZeroPivot;
    const double pivot = diagonal[best];
    pivotNode[m] = static_cast<std::uint8_t>(k);
    leftNode[m] = node[l];
    rightNode[m] = node[r];
    pivotDiagonal[m] = pivot;
    pivotToLeft[m] = toLeft[best];
    pivotToRight[m] = toRight[best];
    pivotCurrent[m] = x[best];
    finalPosition[k] = m;
    if (l != 0) {
      const double f = toRight[l] / pivot;
      x[l] -= f * x[best];
      diagonal[l] -= f * toLeft[best];
      toRight[l] = r != 0 ? 0.0 - f * toRight[best] : 0.0;
      right[l] = static_cast<std::uint8_t>(r);
    }
    if (r != 0) {
      const double f = toLeft[r] / pivot;
      x[r] -= f * x[best];
      diagonal[r] -= f * toRight[best];
      toLeft[r] = l != 0 ? 0.0 - f * toLeft[best] : 0.0;
      left[r] = static_cast<std::uint8_t>(l);
    }
    if (best != m) {
      node[best] = node[m];
      left[best] = left[m];
      right[best] = right[m];
      diagonal[best] = diagonal[m];
      toLeft[best] = toLeft[m];
      toRight[best] = toRight[m];
      x[best] = x[m];
      right[left[m]] = static_cast<std::uint8_t>(best);
      left[right[m]] = static_cast<std::uint8_t>(best);
    }
  }
  double voltage[NodeLimit + 1];
  voltage[0] = 0.0;
  pivotNode[1] = node[1];
  finalPosition[node[1]] = 1;
  voltage[1] = network::NodeVoltage(x[1], diagonal[1]);
  for (int j = 2; j <= n - 1; ++j) {
    const int a = finalPosition[leftNode[j]];
    const int b = finalPosition[rightNode[j]];
    const int s = static_cast<int>(b < a);
    const double terms[2] = {pivotToLeft[j], pivotToRight[j]};
    const int neighbour[2] = {a, b};
    double current = pivotCurrent[j];
    current -= terms[s] * voltage[neighbour[s]];
    current -= terms[1 - s] * voltage[neighbour[1 - s]];
    voltage[j] = network::NodeVoltage(current, pivotDiagonal[j]);
  }
  for (int j = 1; j <= n - 1; ++j) {
    map[j] = pivotNode[j];
    v.at[pivotNode[j]] = voltage[j];
  }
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
  // The same ladder's points as the pre-run of a long Numeric run makes them
  // (AdvanceTo, which calls out to the keyboard every 32 points), in an engine of
  // its own: `prerun_vs_floor`.
  bench::Circuit run(nodes, nodes);
  bench::BuildLadder(run, nodes, graded);
  transient::Engine runEngine(run.rec, run.map, keys);
  runEngine.StartRun();
  runEngine.AdvanceTo(step * 10, step);
  double preRunSeconds = 0.0;
  long preRunPoints = 0;
  NodeVector rhs{};
  for (int k = 1; k <= nodes; ++k) rhs.at[k] = 0.001 * k - 0.02;
  static NodeMap starts[kBatch];
  static Plan plans[kBatch];
  static std::uint8_t bests[kBatch][NodeLimit + 1];
  bool checked = false;
  double pointSeconds = 0.0;
  double floorSeconds = 0.0;
  double chainSeconds = 0.0;
  double knownSeconds = 0.0;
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
      PivotPositions(plans[i], starts[i], bests[i]);
      if (!checked) {
        NodeVector a = rhs;
        NodeVector b = rhs;
        NodeVector c = rhs;
        NodeMap map = starts[i];
        NodeMap knownMap = starts[i];
        network::SolveChains(chain, a, map);
        FloorSolve(chain, plans[i], rhs, b);
        SolveWithKnownPivots(chain, bests[i], c, knownMap);
        if (std::memcmp(a.at + 1, b.at + 1, sizeof(double) * (nodes - 1)) != 0) {
          state.SkipWithError("the floor's voltages differ from the chain solve's");
          return;
        }
        if (std::memcmp(a.at + 1, c.at + 1, sizeof(double) * (nodes - 1)) != 0 || map != knownMap) {
          state.SkipWithError("the solve with known pivots differs from the chain solve");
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
    for (int i = 0; i < kBatch; ++i) {
      NodeMap map = starts[i];
      v = rhs;
      SolveWithKnownPivots(chain, bests[i], v, map);
      benchmark::DoNotOptimize(v);
    }
    const auto t5 = Clock::now();
    const double from = run.rec.CurrentTime;
    const double target = from + step * kBatch;
    runEngine.AdvanceTo(target, step);
    benchmark::DoNotOptimize(run.rec.NodeVector(1));
    const auto t6 = Clock::now();
    // It solves from `from` up to the point before target, and leaves the step left.
    preRunPoints += std::lround((target - static_cast<double>(run.rec.RunStep) - from) / step);
    preRunSeconds += std::chrono::duration<double>(t6 - t5).count();
    knownSeconds += std::chrono::duration<double>(t5 - t4).count();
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
    state.counters["known_pivots_vs_floor"] = knownSeconds / floorSeconds;
    if (preRunPoints > 0) {
      state.counters["prerun_vs_floor"] =
          (preRunSeconds / static_cast<double>(preRunPoints)) / (floorSeconds / static_cast<double>(points));
    }
  }
}

void UniformPointVsFloor(benchmark::State& state) { PointVsFloor(state, false); }
BENCHMARK(UniformPointVsFloor)->Arg(10)->Arg(25)->Arg(50);
void GradedPointVsFloor(benchmark::State& state) { PointVsFloor(state, true); }
BENCHMARK(GradedPointVsFloor)->Arg(10)->Arg(25)->Arg(50);

}  // namespace
