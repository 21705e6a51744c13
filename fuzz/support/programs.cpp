/*
 * Describes each program under test in one record: its name, circuit extension, main menu keys, a
 * function that runs it, a check of a saved circuit and its example scripts. Each record is built
 * on first use and then kept, so references and pointers to it stay valid. The run code picks a
 * script by its index in the list and calls the check on files with the program's extension.
 */
#include "fuzz/support/programs.h"

#include <algorithm>
#include <cstring>
#include <memory>

#include "ac_record/circuit_record.h"
#include "ac_record/image_check.h"
#include "kwel/kwel_program.h"
#include "kwel_record/circuit_record.h"
#include "kwel_record/image_check.h"
#include "puxan/puxan_program.h"
#include "zepin/zepin_program.h"

namespace fuzz {

namespace {

namespace fs = std::filesystem;

// The key scripts of `folders` whose file names start with `prefix`, sorted.
std::vector<std::string> Scripts(const std::vector<std::string>& folders, const std::string& prefix, bool notPuxan) {
  std::vector<std::string> out;
  for (const std::string& folder : folders) {
    std::error_code ec;
    // With the error code, a folder that cannot be opened adds no scripts instead of throwing.
    for (const auto& entry : fs::directory_iterator(SourcePath(folder), ec)) {
      const std::string name = entry.path().filename().string();
      if (entry.path().extension() != ".keys" || name.rfind(prefix, 0) != 0) continue;
      if (notPuxan && name.rfind("puxan_", 0) == 0) continue;
      out.push_back(folder + "/" + name);
    }
  }
  // Directory order is not fixed, and a start is picked by index, so sorting lets the same input
  // pick the same script while the set of scripts is unchanged.
  std::sort(out.begin(), out.end());
  return out;
}

template <class Record>
bool CheckImage(const FileBytes& file, std::string& why, bool (*check)(const Record&, std::string&)) {
  // The size must match exactly before the copy, which reads sizeof(Record) bytes from the file.
  if (file.size() != sizeof(Record)) {
    why = "a saved circuit of " + std::to_string(file.size()) + " bytes";
    return false;
  }
  auto record = std::make_unique<Record>();
  std::memcpy(static_cast<void*>(record.get()), file.data(), sizeof(Record));
  return check(*record, why);
}

}  // namespace

const ProgramUnderTest& Kwel() {
  static const ProgramUnderTest p{
      "kwel", "KWE", "NGCLQ", [](platform::Machine& m) { std::make_unique<kwel::KwelProgram>(m)->Run(); },
      [](const FileBytes& f, std::string& why) { return CheckImage<kwel_record::CircuitRecord>(f, why, kwel_record::CheckKwelImage); },
      Scripts({"examples", "examples/typing"}, "", true)};
  return p;
}

const ProgramUnderTest& Puxan() {
  static const ProgramUnderTest p{
      "puxan", "PUX", "NUPCLQ", [](platform::Machine& m) { std::make_unique<puxan::PuxanProgram>(m)->Run(); },
      [](const FileBytes& f, std::string& why) { return CheckImage<ac_record::AcCircuitRecord>(f, why, ac_record::CheckAcImage); },
      Scripts({"examples", "examples/typing"}, "puxan_", false)};
  return p;
}

// Takes the same extension and image check as Puxan, but has its own menu and script folders.
const ProgramUnderTest& Zepin() {
  static const ProgramUnderTest p{
      "zepin", "PUX", "IOCLQ", [](platform::Machine& m) { std::make_unique<zepin::ZepinProgram>(m)->Run(); },
      [](const FileBytes& f, std::string& why) { return CheckImage<ac_record::AcCircuitRecord>(f, why, ac_record::CheckAcImage); },
      Scripts({"examples/zepin", "examples/zepin/typing"}, "", false)};
  return p;
}

const ProgramUnderTest* ProgramNamed(const std::string& name) {
  // The first call builds all three records, and so lists their script folders, whichever name is
  // asked for.
  for (const ProgramUnderTest* p : {&Kwel(), &Puxan(), &Zepin()})
    if (p->name == name) return p;
  return nullptr;
}

}  // namespace fuzz
