// Short vectors of doubles, lane by lane, through the compilers' vector extension:
// arithmetic and comparisons act on each lane (a comparison gives a mask lane of
// all ones or all zeros), each lane with the bits of the scalar operation.  GCC and
// Clang both have it (built here with GCC 12 and Clang 14; the conditional operator
// on a mask needs GCC 10 or Clang 13 and later); other compilers stop at the #error.
#pragma once

#if !defined(__GNUC__) && !defined(__clang__)
#error "the vector extension (vector_size) of GCC or Clang is needed"
#endif

namespace base {

// L doubles in one vector and the mask their comparisons give.  The size is a
// template parameter, as the fast paths are written once for two and four lanes.
template <int L>
struct Lanes {
  typedef double Doubles __attribute__((vector_size(8 * L)));
  typedef long long Mask __attribute__((vector_size(8 * L)));
};

using DoublePair = Lanes<2>::Doubles;  // one complex number, or two real lanes
using MaskPair = Lanes<2>::Mask;
using DoubleQuad = Lanes<4>::Doubles;  // four lanes: one AVX register

}  // namespace base
