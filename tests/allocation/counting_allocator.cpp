/*
 * Puts a counter in front of the global operator new and delete, and in front of the malloc family
 * where COUNTING_MALLOC is nonzero. The operators bump their own counter and then go through the
 * Raw functions, which bypass the wrapped names, so a single new is not counted as a malloc as
 * well. The totals only grow; CountsSoFar reads them, and a caller takes one reading before and
 * one after and subtracts.
 */
#include "tests/allocation/counting_allocator.h"

#include <cstddef>
#include <cstdlib>
#include <new>

#ifndef COUNTING_MALLOC
// A nonzero value needs the matching linker wrap option for each wrapped function, or the __real_
// names stay unresolved.
#define COUNTING_MALLOC 0
#endif

namespace {

// Constant-initialized, so allocations made by static constructors elsewhere are counted
// correctly. Relaxed order is enough because the counters guard no other data.
std::atomic<long> news{0};
std::atomic<long> deletes{0};
std::atomic<long> mallocs{0};
std::atomic<long> frees{0};

}  // namespace

#if COUNTING_MALLOC
// The linker sends the program's calls of these to the __wrap_ forms and the
// __real_ names to the C library's own.
extern "C" {
void* __real_malloc(std::size_t size);
void* __real_calloc(std::size_t count, std::size_t size);
void* __real_realloc(void* p, std::size_t size);
void __real_free(void* p);
void* __real_aligned_alloc(std::size_t alignment, std::size_t size);
int __real_posix_memalign(void** p, std::size_t alignment, std::size_t size);

void* __wrap_malloc(std::size_t size) {
  mallocs.fetch_add(1, std::memory_order_relaxed);
  return __real_malloc(size);
}
void* __wrap_calloc(std::size_t count, std::size_t size) {
  mallocs.fetch_add(1, std::memory_order_relaxed);
  return __real_calloc(count, size);
}
// One malloc and no free, even if the block moves, so mallocs minus frees is not the number of
// live blocks.
void* __wrap_realloc(void* p, std::size_t size) {
  mallocs.fetch_add(1, std::memory_order_relaxed);
  return __real_realloc(p, size);
}
void __wrap_free(void* p) {
  frees.fetch_add(1, std::memory_order_relaxed);
  __real_free(p);
}
void* __wrap_aligned_alloc(std::size_t alignment, std::size_t size) {
  mallocs.fetch_add(1, std::memory_order_relaxed);
  return __real_aligned_alloc(alignment, size);
}
// Counted before the call, so a failed request counts too.
int __wrap_posix_memalign(void** p, std::size_t alignment, std::size_t size) {
  mallocs.fetch_add(1, std::memory_order_relaxed);
  return __real_posix_memalign(p, alignment, size);
}
}

namespace {
void* RawAllocate(std::size_t size) { return __real_malloc(size); }
// posix_memalign reports failure by its return value, turned here into null. Its blocks may be
// given to free, so RawFree serves both kinds.
void* RawAllocateAligned(std::size_t size, std::size_t alignment) {
  void* p = nullptr;
  return __real_posix_memalign(&p, alignment, size) == 0 ? p : nullptr;
}
void RawFree(void* p) { __real_free(p); }
}  // namespace
#else
namespace {
void* RawAllocate(std::size_t size) { return std::malloc(size); }
void* RawAllocateAligned(std::size_t size, std::size_t alignment) {
  void* p = nullptr;
  return posix_memalign(&p, alignment, size) == 0 ? p : nullptr;
}
void RawFree(void* p) { std::free(p); }
}  // namespace
#endif

namespace {

void* CountedNew(std::size_t size) {
  news.fetch_add(1, std::memory_order_relaxed);
  // malloc(0) may return null, which OrThrow would take for exhausted memory; asking for one byte
  // avoids that.
  return RawAllocate(size == 0 ? 1 : size);
}
void* CountedNewAligned(std::size_t size, std::align_val_t alignment) {
  news.fetch_add(1, std::memory_order_relaxed);
  std::size_t a = static_cast<std::size_t>(alignment);
  // posix_memalign rejects an alignment below the pointer size: with 8-byte pointers, a request
  // for 4 is raised to 8.
  if (a < sizeof(void*)) a = sizeof(void*);
  return RawAllocateAligned(size == 0 ? 1 : size, a);
}
void CountedDelete(void* p) {
  deletes.fetch_add(1, std::memory_order_relaxed);
  RawFree(p);
}
// Only the throwing forms pass through here; the nothrow forms hand the null to their caller.
void* OrThrow(void* p) {
  if (p == nullptr) throw std::bad_alloc();
  return p;
}

}  // namespace

void* operator new(std::size_t size) { return OrThrow(CountedNew(size)); }
void* operator new[](std::size_t size) { return OrThrow(CountedNew(size)); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return CountedNew(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return CountedNew(size); }
void* operator new(std::size_t size, std::align_val_t a) { return OrThrow(CountedNewAligned(size, a)); }
void* operator new[](std::size_t size, std::align_val_t a) { return OrThrow(CountedNewAligned(size, a)); }
void* operator new(std::size_t size, std::align_val_t a, const std::nothrow_t&) noexcept {
  return CountedNewAligned(size, a);
}
void* operator new[](std::size_t size, std::align_val_t a, const std::nothrow_t&) noexcept {
  return CountedNewAligned(size, a);
}
// The size and alignment arguments of the forms below are dropped, since free needs neither.
void operator delete(void* p) noexcept { CountedDelete(p); }
void operator delete[](void* p) noexcept { CountedDelete(p); }
void operator delete(void* p, std::size_t) noexcept { CountedDelete(p); }
void operator delete[](void* p, std::size_t) noexcept { CountedDelete(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { CountedDelete(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { CountedDelete(p); }
void operator delete(void* p, std::align_val_t) noexcept { CountedDelete(p); }
void operator delete[](void* p, std::align_val_t) noexcept { CountedDelete(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { CountedDelete(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { CountedDelete(p); }
void operator delete(void* p, std::align_val_t, const std::nothrow_t&) noexcept { CountedDelete(p); }
void operator delete[](void* p, std::align_val_t, const std::nothrow_t&) noexcept { CountedDelete(p); }

namespace allocation_test {

// The four loads are separate, so an allocation on another thread between them can show in one
// total and not in another.
AllocationCounts CountsSoFar() {
  return {news.load(std::memory_order_relaxed), deletes.load(std::memory_order_relaxed),
          mallocs.load(std::memory_order_relaxed), frees.load(std::memory_order_relaxed)};
}

bool MallocCounted() { return COUNTING_MALLOC != 0; }

}  // namespace allocation_test
