/*
 * Turns a path into a checked circuit record in memory. The upper-cased extension picks the record
 * type, the byte count must equal that record's size, and the bytes are then copied into a fresh
 * record and passed to its image check. The caller's CircuitFile is written only after all of
 * these succeed, so a failed read leaves it as it was.
 */
#include "tools/export/circuit_file.h"

#include <cctype>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

#include "ac_record/image_check.h"
#include "kwel_record/image_check.h"

namespace circuit_export {

namespace {

std::string UpperExtension(const std::string& path) {
  const auto slash = path.find_last_of('/');
  const auto dot = path.find_last_of('.');
  // A dot before the last slash belongs to a directory, so "runs.v2/amp" has no extension.
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return "";
  std::string ext = path.substr(dot + 1);
  // The cast to unsigned char is needed because std::toupper is undefined for negative values
  // other than EOF.
  for (char& c : ext) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return ext;
}

bool SizeFits(std::size_t have, std::size_t want, std::string& why) {
  if (have == want) return true;
  why = (have < want ? "truncated: " : "too long for a circuit file: ") + std::to_string(have) + " of " +
        std::to_string(want) + " bytes";
  return false;
}

}  // namespace

std::string BaseName(const std::string& path) {
  const auto slash = path.find_last_of('/');
  std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  const auto dot = name.find_last_of('.');
  // Only the last extension goes: "a/amp.v1.KWE" gives "amp.v1".
  return dot == std::string::npos ? name : name.substr(0, dot);
}

bool ReadCircuitFile(const std::string& path, CircuitFile& file, std::string& why) {
  const std::string ext = UpperExtension(path);
  if (ext != "KWE" && ext != "PUX") {
    why = "not a circuit file (the name must end in .KWE or .PUX)";
    return false;
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    why = std::string("cannot open: ") + std::strerror(errno);
    return false;
  }
  std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) {
    why = "cannot read";
    return false;
  }
  std::string problem;
  if (ext == "KWE") {
    if (!SizeFits(bytes.size(), sizeof(kwel_record::CircuitRecord), why)) return false;
    auto record = std::make_unique<kwel_record::CircuitRecord>();
    // The file is the record's raw memory image. The size check must come first, because memcpy
    // reads a whole record's length from bytes.
    std::memcpy(record.get(), bytes.data(), sizeof(kwel_record::CircuitRecord));
    if (!kwel_record::CheckKwelImage(*record, problem)) {
      why = "not a usable circuit: " + problem;
      return false;
    }
    file.kind = CircuitKind::Transient;
    file.transient = std::move(record);
    return true;
  }
  if (!SizeFits(bytes.size(), sizeof(ac_record::AcCircuitRecord), why)) return false;
  auto record = std::make_unique<ac_record::AcCircuitRecord>();
  std::memcpy(record.get(), bytes.data(), sizeof(ac_record::AcCircuitRecord));
  if (!ac_record::CheckAcImage(*record, problem)) {
    why = "not a usable circuit: " + problem;
    return false;
  }
  file.kind = CircuitKind::FrequencyDomain;
  file.ac = std::move(record);
  return true;
}

}  // namespace circuit_export
