// Writes the circuit files the peer comparison runs: LADDER<n>.KWE, a sine of
// 1 V, period 100 µs, behind 1 kOhm into node 1 of an RC ladder of n nodes
// (1 kOhm between neighbours and from node n - 1 to the reference node n, 1 nF
// from each other node to it).  Usage: make_ladder DIR N...
#include <cstdio>
#include <cstdlib>
#include <string>

#include "tests/kwel_record/circuit_builder.h"

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: make_ladder DIR N...\n");
    return 2;
  }
  for (int i = 2; i < argc; ++i) {
    const int n = std::atoi(argv[i]);
    if (n < 2 || n > 50) return 2;
    transient_test::CircuitBuilder b(n, n);
    b.Source(1, n, '5', 1.0, 1000.0, 0.0, 100.0);
    for (int k = 1; k < n; ++k) b.Resistor(k, k + 1, 1.0);
    for (int k = 1; k < n; ++k) b.Capacitor(k, n, 1.0);
    const std::string path = std::string(argv[1]) + "/LADDER" + std::to_string(n) + ".KWE";
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (f == nullptr || std::fwrite(&b.rec, sizeof b.rec, 1, f) != 1 || std::fclose(f) != 0) {
      std::fprintf(stderr, "cannot write %s\n", path.c_str());
      return 1;
    }
  }
  return 0;
}
