// The pivot search of the elimination: the first of positions 1..m with the
// largest diagonal magnitude, which is where a scan that moves only on a strictly
// larger value ends (position 1 when its magnitude is a NaN), with the positions
// of the largest magnitude kept from step to step.
#pragma once

#include <bit>
#include <cstdint>
#if defined(__wasm_simd128__)
#include <wasm_simd128.h>
#endif

namespace network {

// The largest of values[first..last], as a scan from `first` that moves only on a
// strictly larger value finds it: a NaN never moves it, and a NaN at `first` (which
// nothing is larger than) is the result.  Four running maxima keep the
// comparisons apart.
inline double LargestFrom(const double* values, int first, int last) {
#if defined(__wasm_simd128__)
  // In two vector lanes: pmax(m, v) is v where m < v, else m, the scan's own step
  // (a NaN in v never moves it, a NaN in m stays).  The largest value is the same
  // in whatever order a scan meets the values, as long as none is a NaN: one at
  // `first` is in every lane, and the lanes are joined by the same step.
  v128_t lanes = wasm_f64x2_splat(values[first]);
  int k = first + 1;
  for (; k + 1 <= last; k += 2) lanes = wasm_f64x2_pmax(lanes, wasm_v128_load(values + k));
  double largest = wasm_f64x2_extract_lane(lanes, 0);
  const double other = wasm_f64x2_extract_lane(lanes, 1);
  largest = other > largest ? other : largest;
  for (; k <= last; ++k) largest = values[k] > largest ? values[k] : largest;
  return largest;
#endif
  double m0 = values[first];
  double m1 = m0;
  double m2 = m0;
  double m3 = m0;
  int i = first + 1;
  for (; i + 3 <= last; i += 4) {
    m0 = values[i] > m0 ? values[i] : m0;
    m1 = values[i + 1] > m1 ? values[i + 1] : m1;
    m2 = values[i + 2] > m2 ? values[i + 2] : m2;
    m3 = values[i + 3] > m3 ? values[i + 3] : m3;
  }
  for (; i <= last; ++i) m0 = values[i] > m0 ? values[i] : m0;
  m0 = m1 > m0 ? m1 : m0;
  m0 = m2 > m0 ? m2 : m0;
  m0 = m3 > m0 ? m3 : m0;
  return m0;
}

// The positions 1..m whose magnitude equals `value` (none for a NaN), four a turn.
inline std::uint64_t PositionsOf(const double* magnitude, int m, double value) {
  std::uint64_t positions = 0;
  int j = 1;
#if defined(__wasm_simd128__)
  // Two a turn in vector lanes: the scalar form's comparisons, which the
  // WebAssembly engines make slowly one by one.
  const v128_t target = wasm_f64x2_splat(value);
  for (; j + 1 <= m; j += 2) {
    const v128_t equal = wasm_f64x2_eq(wasm_v128_load(magnitude + j), target);
    positions |= std::uint64_t{wasm_i64x2_bitmask(equal)} << j;
  }
#endif
  for (; j + 3 <= m; j += 4) {
    const std::uint64_t four =
        std::uint64_t{magnitude[j] == value} | (std::uint64_t{magnitude[j + 1] == value} << 1) |
        (std::uint64_t{magnitude[j + 2] == value} << 2) | (std::uint64_t{magnitude[j + 3] == value} << 3);
    positions |= four << j;
  }
  for (; j <= m; ++j) positions |= std::uint64_t{magnitude[j] == value} << j;
  return positions;
}

// The pivot search: the first of positions 1..m with the largest magnitude, which
// is where a scan that moves only on a strictly larger value ends; position 1 when
// its magnitude is a NaN.  It keeps the positions of the largest magnitude for the
// steps after: the caller takes the pivot out of them, moves the node from m, and
// reports every magnitude it changes (Changed), so that they stay those positions
// until none is left or a larger magnitude may have come (`rescan`).
struct PivotSearch {
  double largest = 0.0;
  std::uint64_t positions = 0;  // the positions 1..m whose magnitude is `largest`
  bool rescan = true;

  // (The usual step, two bit operations, apart from the scan, so that the
  // compilers put it inline into the solves' loops.)
  int Next(const double* magnitude, int m) {
    if (rescan || positions == 0) [[unlikely]] return Scan(magnitude, m);
    return std::countr_zero(positions);
  }
  [[gnu::noinline]] int Scan(const double* magnitude, int m) {
    largest = LargestFrom(magnitude, 1, m);
    positions = PositionsOf(magnitude, m, largest);
    rescan = positions == 0;  // a NaN at position 1: every step scans
    if (positions == 0) return 1;
    return std::countr_zero(positions);
  }
  // The pivot at `best` leaves; the node at m moves there (its magnitude with it).
  void Eliminated(int best, int m, double movedMagnitude) {
    positions &= ~(std::uint64_t{1} << best);
    const std::uint64_t moved = (positions >> m) & 1;
    positions = (positions & ~(std::uint64_t{1} << m)) | (moved << best);
    if (movedMagnitude != movedMagnitude) rescan = true;  // a NaN that may now be at position 1
  }
  // The magnitude at `position` is now `value`.
  void Changed(int position, double value) {
    positions &= ~(std::uint64_t{1} << position);
    if (!(value < largest)) {  // rare: as large, larger, or a NaN
      if (value == largest) {
        positions |= (std::uint64_t{1} << position);
      } else {
        rescan = true;
      }
    }
  }
};

}  // namespace network
