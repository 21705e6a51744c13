// A scripted run of the AC circuit dialogue: a headless machine with files in
// memory, the console and field entry of PUXAN or ZEPIN, the record with its
// start-up constants, the circuit-file dialogue, and the AcEntry under test.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <memory>
#include <string>

#include "ac_program/ac_entry.h"
#include "ac_record/start_constants.h"
#include "platform/run/runner.h"
#include "ac_program/circuit_file_fields.h"
#include "tests/console/programs.h"
#include "tests/console/session.h"

namespace ac_entry_test {

using testing_files::Program;

struct Rig {
  testing_files::Session s;
  std::unique_ptr<ac_record::AcCircuitRecord> rec = std::make_unique<ac_record::AcCircuitRecord>();
  console::FieldEntry fields{s.con};
  console::FileState files;
  console::CircuitFileSettings settings;
  console::CircuitFile circuitFile;
  ac_program::AcEntry entry;

  Rig(Program program, const std::string& keys)
      : s(program, keys),
        settings(Settings(*this)),
        circuitFile(s.con, settings, files),
        entry(*rec, s.con, fields, circuitFile, files,
              program == Program::Zepin ? ac_program::ZepinEntryTexts() : ac_program::PuxanEntryTexts()) {
    *rec = ac_record::AcCircuitRecord{};
    ac_record::SetUnitLetters(*rec);
    ac_record::SetAllowedKinds(*rec);
  }

  static console::CircuitFileSettings Settings(Rig& rig) {
    console::CircuitFileSettings f;
    ac_program::SetCircuitFileFields(*rig.rec, f);
    f.extension = "PUX";
    f.usedElements = [&rig] { return rig.rec->UsedElements.Str(); };
    return f;
  }

  // Runs `body` until it returns; the script must have held every key it read.
  void Run(const std::function<void()>& body) { ASSERT_EQ(0, RunSome(body)) << "the keys ran out"; }
  // Runs `body` until it returns or waits for a key the script does not hold
  // (status platform::kExitKeysRanOut): the dialogue stands where the keys left it.
  int RunSome(const std::function<void()>& body) {
    return platform::RunOnMachine(s.machine, [&](platform::Machine&) { body(); });
  }

  ac_record::AcCircuitRecord& R() { return *rec; }
  std::string Row(int row) const { return s.Row(row); }
  int FindRow(const std::string& text) const {
    for (int r = 1; r <= 25; ++r)
      if (s.Row(r).find(text) != std::string::npos) return r;
    return 0;
  }
  int ErrorTones() const { return s.ErrorTones(); }
  std::string FileText(const std::string& name) const {
    const auto* f = s.files->Find(name);
    return f ? std::string(f->bytes.begin(), f->bytes.end()) : std::string();
  }
};

// Keys of EnterCircuit up to the first kind: the letters, the node count, the
// pairs, the unit key and the reference frequency, with "go on".
inline std::string Head(const std::string& kinds, int nodes, const std::string& pairs, char unit,
                        const std::string& reference) {
  return kinds + "{Enter}" + std::to_string(nodes) + "{Enter}" + pairs + unit + reference + "{Enter}G";
}

// One node pair typed as two numbers.
inline std::string Pair(int a, int b) { return std::to_string(a) + "{Enter}" + std::to_string(b) + "{Enter}"; }

// Rg and Rl 1 kOhm each, then N at the save question.
inline std::string Tail() { return "1{Enter}1{Enter}N"; }

}  // namespace ac_entry_test
