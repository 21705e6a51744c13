# Settings of the web page's build (emcmake, a build folder of its own): the
# programs and the libraries below them, no tests, benchmarks or native front-ends,
# and nothing that Emscripten would fetch (no ports: the cache in use is a folder
# of links to the prebuilt libraries that come with Debian's emscripten package).
set(SUITE_TESTS OFF)
set(SUITE_BENCH OFF)
set(SUITE_WINDOW OFF)
set(SUITE_TERMINAL OFF)
set(suite_skipped_dirs tools)  # the native helpers (obr2png) need libpng
# The programs end a run by throwing; the page build catches exceptions too.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)
# The C++ library of Debian's emscripten lacks std::bit_cast and reading a double
# with std::from_chars: web/compat gives both.
add_compile_options("SHELL:-include ${CMAKE_SOURCE_DIR}/web/compat/library_gaps.h")
# WebAssembly's vector instructions (in every browser the page runs in): the pivot
# search's scans take two magnitudes at a time with them, and the compiler may
# use them elsewhere.  Operations stay the scalar ones lane by lane, so results
# are the native build's bit for bit.
add_compile_options(-msimd128)
