// Counts of the allocations made while a piece of code runs: the global operator new
// and delete of this executable are replaced by counting ones (every form: plain,
// array, aligned, nothrow, sized), and where the build redirects the malloc family
// (COUNTING_MALLOC) every call of malloc, calloc, realloc, free, aligned_alloc and
// posix_memalign from code linked into the executable is counted too.  Calls the
// shared C and C++ runtimes make inside themselves are not seen by the second count,
// but their containers and strings allocate through operator new.
#pragma once

#include <atomic>

namespace allocation_test {

struct AllocationCounts {
  long news = 0;     // operator new of every form
  long deletes = 0;  // operator delete of every form, null pointers included
  long mallocs = 0;  // malloc, calloc, realloc, aligned_alloc, posix_memalign
  long frees = 0;    // free, null pointers included

  long Total() const { return news + deletes + mallocs + frees; }
};

AllocationCounts CountsSoFar();

// True where the malloc family is counted in this build.
bool MallocCounted();

// The allocations made while f runs (on any thread).
template <class F>
AllocationCounts AllocationsDuring(F&& f) {
  const AllocationCounts before = CountsSoFar();
  f();
  const AllocationCounts after = CountsSoFar();
  return {after.news - before.news, after.deletes - before.deletes, after.mallocs - before.mallocs,
          after.frees - before.frees};
}

}  // namespace allocation_test
