// The pivot search of the reduction over the squared diagonal magnitudes kept by
// position: the position a scan from 3 to k that moves only on a strictly larger
// value ends at, and the check that it ends at a given position.
#pragma once

namespace ac {

// The first of positions 3..k with the largest squared magnitude, where a scan
// from position 3 that moves only on a strictly larger value ends.  Four running
// maxima keep the comparisons apart; a NaN never moves a maximum, and a NaN at
// position 3 (which nothing is larger than) leaves the choice there.
inline int PivotPosition(const double* square, int k) {
  double m0 = square[3];
  double m1 = m0;
  double m2 = m0;
  double m3 = m0;
  int j = 4;
  for (; j + 3 <= k; j += 4) {
    m0 = square[j] > m0 ? square[j] : m0;
    m1 = square[j + 1] > m1 ? square[j + 1] : m1;
    m2 = square[j + 2] > m2 ? square[j + 2] : m2;
    m3 = square[j + 3] > m3 ? square[j + 3] : m3;
  }
  for (; j <= k; ++j) m0 = square[j] > m0 ? square[j] : m0;
  m0 = m1 > m0 ? m1 : m0;
  m0 = m2 > m0 ? m2 : m0;
  m0 = m3 > m0 ? m3 : m0;
  for (j = 3; j <= k; ++j) {
    if (square[j] == m0) return j;
  }
  return 3;
}

// Whether the scan of PivotPosition ends at position b of 3..k: b holds a value
// larger than every one before it (a NaN after position 3 never moves the scan;
// one at position 3 stops it there) and none after it is larger.  One pass of
// comparisons in two lanes, without a search.
inline bool ChoosesPosition(const double* square, int k, int b) {
  const double s = square[b];
  if (b > 3 && !(s > square[3])) return false;
  using Pair = double __attribute__((vector_size(16)));
  const Pair bs{s, s};
  using Mask = long long __attribute__((vector_size(16)));
  Mask any{0, 0};
  int j = 4;
  for (; j + 1 < b; j += 2) any |= Pair{square[j], square[j + 1]} >= bs;
  for (; j < b; ++j) any[0] |= square[j] >= s ? -1 : 0;
  j = b + 1;
  for (; j + 1 <= k; j += 2) any |= Pair{square[j], square[j + 1]} > bs;
  for (; j <= k; ++j) any[0] |= square[j] > s ? -1 : 0;
  return (any[0] | any[1]) == 0;
}

}  // namespace ac
