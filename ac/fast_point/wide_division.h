// Four-lane division where the processor has it: on x86 with AVX one
// instruction divides four doubles (each lane the IEEE division, so the bits
// are those of four scalar divisions) in the time two-lane division takes.  The
// reductions keep a form compiled for it beside the two-lane form and choose at
// run time.
#pragma once

#include <atomic>

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#include <cpuid.h>
#endif

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#define AC_WIDE_DIVISION __attribute__((target("avx")))
#else
#define AC_WIDE_DIVISION
#endif

namespace ac {

// 1 where the wide form may be used (the default), 0 where the two-lane form is
// to be used even so (as the tests do, to check both forms on one machine).
inline std::atomic<int>& WideDivisionAllowed() {
  static std::atomic<int> allowed{1};
  return allowed;
}

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
// AVX in the processor and its registers saved by the system (XCR0 bits 1 and 2).
// Asked at the first use, not at start-up as the compiler's own check would be.
inline bool ProcessorHasAvx() {
  unsigned a = 0, b = 0, c = 0, d = 0;
  if (__get_cpuid(1, &a, &b, &c, &d) == 0) return false;
  if ((c & bit_OSXSAVE) == 0 || (c & bit_AVX) == 0) return false;
  unsigned low = 0, high = 0;
  __asm__("xgetbv" : "=a"(low), "=d"(high) : "c"(0));
  return (low & 6u) == 6u;
}
#endif

inline bool WideDivisionAvailable() {
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
  static const bool processor = ProcessorHasAvx();
  return processor && WideDivisionAllowed().load(std::memory_order_relaxed) != 0;
#else
  return false;
#endif
}

}  // namespace ac
