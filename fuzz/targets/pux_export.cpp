// A .PUX file of any bytes through both export tools (fuzz/support/export_run.h).
#include "fuzz/support/export_run.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::ExportAll("PUX", data, size);
  return 0;
}
