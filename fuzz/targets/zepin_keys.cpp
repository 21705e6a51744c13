// zepin driven by keys: the input's bytes choose the start (typing, an example circuit
// or the first keys of an example script) and then every answer the key answerer
// gives (fuzz/support/key_answerer.h).
#include "fuzz/support/program_keys.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  return fuzz::FuzzProgramKeys(fuzz::Zepin(), "zepin_keys", data, size);
}
