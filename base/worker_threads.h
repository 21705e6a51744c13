// How many threads of its own a program may start to compute ahead: one per
// hardware thread, or none where the build has no threads (a page built without
// them, where a thread started would never run).
#pragma once

#include <thread>

namespace base {

inline unsigned WorkerThreadsAvailable() {
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
  return 0;
#else
  return std::thread::hardware_concurrency();
#endif
}

}  // namespace base
