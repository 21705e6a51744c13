// The pivot search's scans against a plain scan, value by value, in a program of
// its own (no test framework): it runs where the scans take their vector form,
// the web page's WebAssembly build (pivot_scan_in_webassembly.sh), as well as
// natively.  Random magnitudes with many ties, zeros, infinities and NaNs (at
// the first position too), every length up to the node limit and every start.
// Prints what differs and ends with status 1, else status 0.
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>

#include "network/network.h"
#include "network/pivot_search.h"

namespace {

// The scan as the search defines it: from `first`, moving only on a strictly
// larger value.
double PlainLargest(const double* values, int first, int last) {
  double largest = values[first];
  for (int i = first + 1; i <= last; ++i) {
    if (values[i] > largest) largest = values[i];
  }
  return largest;
}

std::uint64_t PlainPositions(const double* values, int m, double value) {
  std::uint64_t positions = 0;
  for (int j = 1; j <= m; ++j) {
    if (values[j] == value) positions |= std::uint64_t{1} << j;
  }
  return positions;
}

// A small generator of its own, so that every build draws the same values.
struct Draw {
  std::uint64_t state = 0x9E3779B97F4A7C15u;
  std::uint64_t Next() {
    state ^= state << 13;
    state ^= state >> 7;
    state ^= state << 17;
    return state;
  }
  int Below(int n) { return static_cast<int>(Next() % static_cast<std::uint64_t>(n)); }
};

double Magnitude(Draw& draw) {
  switch (draw.Below(12)) {
    case 0: return 0.0;
    case 1: return std::numeric_limits<double>::infinity();
    case 2: return std::numeric_limits<double>::quiet_NaN();
    case 3: return std::numeric_limits<double>::denorm_min();
    case 4:
    case 5:
    case 6: return 2.25;  // ties
    default: return std::ldexp(static_cast<double>(draw.Below(1000)), draw.Below(40) - 20);
  }
}

}  // namespace

int main() {
  constexpr int kSize = network::NodeLimit + 1;
  Draw draw;
  int failures = 0;
  long checks = 0;
  for (int trial = 0; trial < 20000 && failures < 10; ++trial) {
    double values[kSize + 1];
    for (double& v : values) v = Magnitude(draw);
    const int last = 1 + draw.Below(kSize - 1);
    const int first = 1 + draw.Below(last);
    const double wide = network::LargestFrom(values, first, last);
    const double plain = PlainLargest(values, first, last);
    if (std::bit_cast<std::uint64_t>(wide) != std::bit_cast<std::uint64_t>(plain)) {
      std::printf("largest of %d..%d: %a, the plain scan %a (trial %d)\n", first, last, wide, plain, trial);
      ++failures;
    }
    const double value = draw.Below(4) == 0 ? values[1 + draw.Below(last)] : plain;
    const std::uint64_t positions = network::PositionsOf(values, last, value);
    if (positions != PlainPositions(values, last, value)) {
      std::printf("positions of %a in 1..%d differ (trial %d)\n", value, last, trial);
      ++failures;
    }
    // The search from this array, as a solve asks it: the first of the largest.
    network::PivotSearch search;
    const int best = search.Next(values, last);
    const std::uint64_t all = PlainPositions(values, last, PlainLargest(values, 1, last));
    const int expected = all != 0 ? std::countr_zero(all) : 1;
    if (best != expected) {
      std::printf("pivot of 1..%d: %d, the plain scan %d (trial %d)\n", last, best, expected, trial);
      ++failures;
    }
    checks += 3;
  }
  std::printf("%ld checks, %d failed\n", checks, failures);
  return failures == 0 ? 0 : 1;
}
