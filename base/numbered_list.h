// A fixed list numbered from 1, as element numbers and node numbers are: list(i)
// is entry i, i = 1..N.  Plain data with the entries' own alignment, so it sits at
// a fixed offset inside a circuit record.
#pragma once

namespace base {

template <typename T, int N>
struct List {
  T item[N];
  T& operator()(int i) { return item[i - 1]; }
  const T& operator()(int i) const { return item[i - 1]; }
  static constexpr int Size() { return N; }
  // Entries 1..N in order, for range loops.
  T* begin() { return item; }
  T* end() { return item + N; }
  const T* begin() const { return item; }
  const T* end() const { return item + N; }
};

}  // namespace base
