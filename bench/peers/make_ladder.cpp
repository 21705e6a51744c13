// Writes the circuit files the peer comparison runs: a sine of 1 V behind 1 kOhm
// into node 1 of an RC ladder of n nodes (1 kOhm between neighbours and from node
// n - 1 to the reference node n, 1 nF from each other node to it).  LADDER<n>.KWE
// has a period of 1 µs, for the long numeric run: the program's step for a sine is
// a twentieth of its period, 0.05 µs, the step of the ngspice deck.  GRAPH<n>.KWE
// has a period of 100 µs, for the graph, whose points lie a pixel's time (1 µs)
// apart.  Usage: make_ladder DIR N...
#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>

#include "tests/support/kwel_circuit_builder.h"

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: make_ladder DIR N...\n");
    return 2;
  }
  for (int i = 2; i < argc; ++i) {
    const int n = std::atoi(argv[i]);
    if (n < 2 || n > 50) return 2;
    for (const auto& [name, period] : {std::pair{"/LADDER", 1.0}, std::pair{"/GRAPH", 100.0}}) {
      transient_test::CircuitBuilder b(n, n);
      b.Source(1, n, '5', 1.0, 1000.0, 0.0, period);
      for (int k = 1; k < n; ++k) b.Resistor(k, k + 1, 1.0);
      for (int k = 1; k < n; ++k) b.Capacitor(k, n, 1.0);
      const std::string path = std::string(argv[1]) + name + std::to_string(n) + ".KWE";
      std::FILE* f = std::fopen(path.c_str(), "wb");
      if (f == nullptr || std::fwrite(&b.rec, sizeof b.rec, 1, f) != 1 || std::fclose(f) != 0) {
        std::fprintf(stderr, "cannot write %s\n", path.c_str());
        return 1;
      }
      std::printf("%s%d.KWE: step %g µs\n", name + 1, n, static_cast<double>(b.rec.IntegrationStep));
    }
  }
  return 0;
}
