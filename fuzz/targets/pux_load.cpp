// A .PUX file of any bytes, loaded by puxan (the load check, the numeric result,
// the U and P graphs, the listing) and by zepin (the input and output loci, the
// listing).
#include "fuzz/support/circuit_load.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::LoadAndDrive(fuzz::Puxan(), "NUPLQ", data, size);
  fuzz::LoadAndDrive(fuzz::Zepin(), "IOLQ", data, size);
  return 0;
}
