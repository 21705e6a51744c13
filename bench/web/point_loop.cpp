// The engine's time points alone, for the same code built natively and for the
// web page: a 50-node RC ladder (uniform and graded, as bench/transient) run for
// a fixed number of points, best of five rounds, printed in ns a point; the points
// one by one (SolveTimePoint) and as the pre-run of a long Numeric run makes them
// (AdvanceTo, "prerun").  Built
// with Google Benchmark nowhere near (the page's compiler has none), so it times
// itself with the steady clock.
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "bench/transient/bench_circuits.h"
#include "transient/engine.h"

namespace {

double NsPerPoint(int nodes, bool graded, long points, bool preRun) {
  bench::Circuit c(nodes, nodes);
  bench::BuildLadder(c, nodes, graded);
  bench::NoKeys keys;
  transient::Engine engine(c.rec, c.map, keys);
  engine.StartRun();
  c.rec.RunStep = 0.05;
  engine.SolveTimePoint();  // the operating point
  c.rec.DcMode = 0;
  double best = 0.0;
  for (int round = 0; round < 5; ++round) {
    long solved = points;
    const auto t0 = std::chrono::steady_clock::now();
    if (preRun) {
      // From the time reached up to the point before target; the step left is kept.
      const double from = c.rec.CurrentTime;
      const double target = from + 0.05 * static_cast<double>(points + 1);
      engine.AdvanceTo(target, 0.05);
      solved = std::lround((target - static_cast<double>(c.rec.RunStep) - from) / 0.05);
    } else {
      for (long i = 0; i < points; ++i) {
        c.rec.CurrentTime = c.rec.CurrentTime + c.rec.RunStep;
        engine.SolveTimePoint();
      }
    }
    const double ns = std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - t0).count() /
                      static_cast<double>(solved);
    if (round == 0 || ns < best) best = ns;
  }
  // A hash of the stored voltages and the node map: the points cannot be left
  // out, and both builds must give the same bits.
  std::uint64_t hash = 0xCBF29CE484222325u;
  const auto mix = [&hash](std::uint8_t byte) { hash = (hash ^ byte) * 0x100000001B3u; };
  for (int k = 1; k <= nodes; ++k) {
    for (std::uint8_t byte : c.rec.NodeVector(k).bytes) mix(byte);
  }
  for (std::uint8_t node : c.map) mix(node);
  const char* name = graded ? (preRun ? "graded-prerun" : "graded") : (preRun ? "uniform-prerun" : "uniform");
  std::printf("%s %d nodes: %.1f ns a point; voltages %016llx\n", name, nodes, best,
              static_cast<unsigned long long>(hash));
  return best;
}

}  // namespace

int main(int argc, char** argv) {
  const long points = argc > 1 ? std::atol(argv[1]) : 100000;
  if (points < 1) return 2;
  NsPerPoint(50, false, points, false);
  NsPerPoint(50, true, points, false);
  NsPerPoint(25, false, points, false);
  NsPerPoint(50, false, points, true);
  NsPerPoint(50, true, points, true);
  return 0;
}
