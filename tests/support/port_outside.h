// A circuit file the load check refuses for its port: a whole record written back
// with its input node set to 255, and the message the programs give for it (a
// number at the end, which the message must keep whole when it is broken over rows).
#pragma once

#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "ac_record/circuit_record.h"

namespace ac_test {

inline const char* const kPortOutsideMessage =
    " File ABCDEFGH.PUX is no usable circuit: port node 255 is outside 1..NodeCount ";

// Writes `record` (the bytes of a whole record) to `path` with InputPlus 255.
inline void WriteWithPortOutside(const std::filesystem::path& path, const std::string& record) {
  auto r = std::make_unique<ac_record::AcCircuitRecord>();
  std::memcpy(r.get(), record.data(), sizeof *r);
  r->InputPlus = 255;
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(r.get()), sizeof *r);
}

}  // namespace ac_test
