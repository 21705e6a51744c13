#include "ac/analysis_store.h"

#include <cstdint>
#include <cstdlib>
#include <new>
#include <type_traits>

namespace ac {

namespace {

// The block from calloc holds, before the analysis at its alignment, the address
// calloc gave (to free it by).
constexpr std::size_t kAlignment = alignof(AcAnalysis);
constexpr std::size_t kHeader = sizeof(void*);

}  // namespace

// The default initialisation below leaves calloc's zeros wherever a member has no
// initialiser of its own: the value initialisation of make_unique.
static_assert(std::is_nothrow_default_constructible_v<AcAnalysis>);

void AnalysisRelease::operator()(AcAnalysis* analysis) const {
  if (analysis == nullptr) return;
  void* block = reinterpret_cast<void**>(analysis)[-1];
  analysis->~AcAnalysis();
  std::free(block);
}

AnalysisStore MakeAnalysis() {
  void* block = std::calloc(1, sizeof(AcAnalysis) + kAlignment + kHeader);
  if (block == nullptr) throw std::bad_alloc();
  const std::uintptr_t first = reinterpret_cast<std::uintptr_t>(block) + kHeader;
  const std::uintptr_t at = (first + kAlignment - 1) / kAlignment * kAlignment;
  reinterpret_cast<void**>(at)[-1] = block;
  return AnalysisStore(new (reinterpret_cast<void*>(at)) AcAnalysis);
}

}  // namespace ac
