// A circuit file, a listing or a picture the user made read-only, in a folder open
// for writing: each program's save of it is refused with file error 5 on the screen
// and the error tone, and the file stays as it was.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "kwel/kwel_program.h"
#include "puxan/puxan_program.h"
#include "tests/support/program_session.h"
#include "zepin/zepin_program.h"

namespace {

namespace fs = std::filesystem;

enum class Program { Kwel, Puxan, Zepin };

struct Case {
  const char* what;
  Program program;
  const char* circuit;  // the example the session loads
  const char* file;     // the read-only file the session saves over
  const char* keys;     // load, then save: they end at the error's "press a key"
};

const Case kCases[] = {
    {"kwel_circuit", Program::Kwel, "RCLOW.KWE", "RCLOW.KWE", "DRCLOW{Enter}CKYY"},
    {"kwel_listing", Program::Kwel, "RCLOW.KWE", "RCLOW.KW0", "DRCLOW{Enter}L"},
    {"kwel_picture", Program::Kwel, "RCLOW.KWE", "PIC.OBR",
     "DRCLOW{Enter}G0{Enter}510{Enter}100{Enter}-0.5{Enter}1.5{Enter}0.5{Enter}GSPIC{Enter}Y"},
    {"puxan_circuit", Program::Puxan, "RCLOW.PUX", "RCLOW.PUX", "DRCLOW{Enter}CR{Enter}YY"},
    {"puxan_listing", Program::Puxan, "RCLOW.PUX", "RCLOW.PU0", "DRCLOW{Enter}L"},
    {"puxan_picture", Program::Puxan, "RCLOW.PUX", "PIC.OBR",
     "DRCLOW{Enter}U0.01{Enter}100{Enter}5{Enter}-45{Enter}5{Enter}GSPIC{Enter}Y"},
    {"zepin_circuit", Program::Zepin, "RCLOW.PUX", "RCLOW.PUX", "DRCLOW{Enter}CR{Enter}YY"},
    {"zepin_listing", Program::Zepin, "RCLOW.PUX", "RCLOW.PU0", "DRCLOW{Enter}L"},
    {"zepin_picture", Program::Zepin, "RCLOW.PUX", "PIC.OBR",
     "DRCLOW{Enter}I0.01{Enter}100{Enter}1{Enter}10{Enter}1{Enter}SPIC{Enter}Y"},
};

bool IsPicture(const Case& k) { return fs::path(k.file).extension() == ".OBR"; }

class ReadOnlySave : public ::testing::TestWithParam<Case> {};

// What one session leaves: its exit status, whether the error stands on the screen
// (the text screen's message, or the graph's status line), and its error tones.
struct Outcome {
  int status = -1;
  bool messageShown = false;
  int errorTones = 0;
};

template <class ProgramClass>
Outcome Run(test_support::ProgramSession<ProgramClass>& s, const Case& k, const std::string& message) {
  Outcome o;
  o.status = s.Run(k.keys);
  if (IsPicture(k)) {
    for (const platform::TextRun& run : s.Machine().Graphics().TextLayer().Runs())
      o.messageShown = o.messageShown || run.codes.find(message) != std::string::npos;
  } else {
    o.messageShown = s.FindRow(message) != 0;
  }
  o.errorTones = s.ErrorTones();
  return o;
}

template <class ProgramClass>
void Check(const Case& k) {
  test_support::ProgramSession<ProgramClass> s("saves_");
  fs::copy_file(fs::path(EXAMPLES_DIR) / k.circuit, s.Dir() / k.circuit, fs::copy_options::overwrite_existing);
  if (std::string(k.file) != k.circuit) std::ofstream(s.Dir() / k.file) << "kept";
  const std::string before = s.ReadFile(k.file);
  const auto readOnly = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
  fs::permissions(s.Dir() / k.file, readOnly);

  const Outcome o = Run(s, k, "Error 5 (File access denied)");
  EXPECT_EQ(platform::kExitKeysRanOut, o.status) << "the program waits for the key that acknowledges the error";
  EXPECT_TRUE(o.messageShown) << "error 5 is not on the screen";
  EXPECT_EQ(1, o.errorTones);
  EXPECT_TRUE(before == s.ReadFile(k.file)) << "the read-only file was replaced";
  EXPECT_EQ(readOnly, fs::status(s.Dir() / k.file).permissions() & fs::perms::all);
  for (const auto& entry : fs::directory_iterator(s.Dir()))
    EXPECT_NE('~', entry.path().filename().string().front()) << "a temporary file is left: " << entry.path();
}

TEST_P(ReadOnlySave, IsRefusedWithError5AndTheFileStays) {
  const Case& k = GetParam();
  switch (k.program) {
    case Program::Kwel: Check<kwel::KwelProgram>(k); break;
    case Program::Puxan: Check<puxan::PuxanProgram>(k); break;
    case Program::Zepin: Check<zepin::ZepinProgram>(k); break;
  }
}

INSTANTIATE_TEST_SUITE_P(Files, ReadOnlySave, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.what); });

}  // namespace
