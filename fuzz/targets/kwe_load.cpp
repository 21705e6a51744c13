// A .KWE file of any bytes, loaded by kwel: the load check, then what a loaded
// circuit drives — the numeric result, one graph with the stored settings (G goes
// on) or new ones, the listing — and Quit.
#include "fuzz/support/circuit_load.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::LoadAndDrive(fuzz::Kwel(), "NGLQ", data, size);
  return 0;
}
