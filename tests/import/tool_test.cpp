// spice2circuit as users run it: the exit status (0 written, 1 refused, 2 bad
// usage), the file written only whole and an existing one left as it was on a
// refusal, the target named by -o or found in the netlist, --nodes and --help.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "tests/export/tool_run.h"

namespace {

namespace fs = std::filesystem;
using export_test::Tool;

const char* const kRc = "rc\nV1 1 0 SIN(0 1 1k)\nR1 1 2 1k\nC1 2 0 1u\n.tran 10u 5m\n.print tran v(2) v(1)\n";

// The stream is a temporary that closes at the end of the statement, so the text is on disk before
// a tool is started on it.
std::string Write(const std::string& dir, const std::string& name, const std::string& text) {
  std::ofstream(dir + "/" + name) << text;
  return name;
}

// Names in a folder are unique, so if each entry is known and the count agrees, every expected
// file is there and nothing else is, such as a half-written output. A name listed twice in names
// would make the counts differ. The two tool.* files are passed over and not counted.
bool OnlyFiles(const std::string& dir, std::initializer_list<const char*> names) {
  std::size_t count = 0;
  for (const auto& entry : fs::directory_iterator(dir)) {
    const std::string n = entry.path().filename().string();
    if (n == "tool.out" || n == "tool.err") continue;
    bool known = false;
    for (const char* name : names) known = known || n == name;
    if (!known) return false;
    ++count;
  }
  return count == names.size();
}

TEST(Spice2circuit, WritesTheTransientCircuitBesideTheNetlist) {
  const std::string dir = export_test::Work("tool_beside");
  Write(dir, "rc.cir", kRc);
  const auto run = Tool(SPICE2CIRCUIT, "rc.cir --nodes", dir);
  ASSERT_EQ(0, run.status) << run.err;
  EXPECT_EQ(10752u, fs::file_size(dir + "/rc.KWE"));
  EXPECT_TRUE(OnlyFiles(dir, {"rc.cir", "rc.KWE"}));
  // The mapping: node names and numbers, ground last.
  EXPECT_NE(std::string::npos, run.out.find("1             1")) << run.out;
  EXPECT_NE(std::string::npos, run.out.find("0             3  (ground)")) << run.out;
  EXPECT_NE(std::string::npos, run.err.find("line 2: warning: v1: an ideal source")) << run.err;
}

TEST(Spice2circuit, TheTargetByTheOutputsExtensionAndThePorts) {
  const std::string dir = export_test::Work("tool_target");
  Write(dir, "rc.cir", kRc);
  EXPECT_EQ(0, Tool(SPICE2CIRCUIT, "rc.cir -o a.pux --input 1 0 --output 2 0 --rg 50 --rl 1k", dir).status);
  EXPECT_EQ(8704u, fs::file_size(dir + "/a.pux"));
  EXPECT_EQ(0, Tool(SPICE2CIRCUIT, "rc.cir --input 1 0 --output 2 0 --rg 50 --rl 1k", dir).status);
  EXPECT_EQ(8704u, fs::file_size(dir + "/rc.PUX"));
}

// The output exists beforehand with known text, so a tool that opened it before the import had
// succeeded would be caught. The folder check also catches a temporary file left behind.
TEST(Spice2circuit, ARefusalNamesTheLineAndLeavesTheFileAsItWas) {
  const std::string dir = export_test::Work("tool_refused");
  Write(dir, "bad.cir", "bad\nV1 1 0 SIN(0 1 1k)\nJ1 2 1 0 jm\n.model jm NJF\n.tran 1u 1m\n");
  Write(dir, "OLD.KWE", "what was there");
  const auto run = Tool(SPICE2CIRCUIT, "bad.cir -o OLD.KWE", dir);
  EXPECT_EQ(1, run.status);
  EXPECT_EQ("spice2circuit: bad.cir: line 3: j1: a JFET has no counterpart in the transient program\n", run.err);
  EXPECT_EQ("what was there", export_test::ReadText(dir + "/OLD.KWE"));
  EXPECT_TRUE(OnlyFiles(dir, {"bad.cir", "OLD.KWE"}));
}

// These failures share status 1 with refusals; status 2 is kept for the command line itself.
TEST(Spice2circuit, AFileThatCannotBeReadOrWrittenIsStatusOne) {
  const std::string dir = export_test::Work("tool_files");
  EXPECT_EQ(1, Tool(SPICE2CIRCUIT, "missing.cir", dir).status);
  Write(dir, "rc.cir", kRc);
  const auto run = Tool(SPICE2CIRCUIT, "rc.cir -o no/such/folder/RC.KWE", dir);
  EXPECT_EQ(1, run.status);
  EXPECT_NE(std::string::npos, run.err.find("cannot write")) << run.err;
}

// The arguments as typed, and a part of what the tool must then print on its error output.
struct Usage {
  const char* args;
  const char* says;
};

class BadUsage : public ::testing::TestWithParam<Usage> {};

// The name of a parameterised test includes its case, as in IsStatusTwo/case0, which is what keeps
// the folders apart.
TEST_P(BadUsage, IsStatusTwo) {
  // A folder of each case's own: the cases may run side by side.
  const std::string dir =
      export_test::Work(std::string("tool_") + ::testing::UnitTest::GetInstance()->current_test_info()->name());
  // A netlist that converts without trouble, so status 2 can come only from the arguments. The
  // folder check then shows that nothing was written before they were rejected.
  Write(dir, "rc.cir", kRc);
  const auto run = Tool(SPICE2CIRCUIT, GetParam().args, dir);
  EXPECT_EQ(2, run.status);
  EXPECT_NE(std::string::npos, run.err.find(GetParam().says)) << run.err;
  EXPECT_TRUE(OnlyFiles(dir, {"rc.cir"}));
}

// Cases are named by position from case0, so one inserted in the middle renames those after it.
INSTANTIATE_TEST_SUITE_P(Lines, BadUsage,
                         ::testing::Values(Usage{"", "usage:"}, Usage{"rc.cir -o RC.TXT", ".KWE or .PUX"},
                                           Usage{"rc.cir --input 1", "two node names"},
                                           Usage{"rc.cir --input 1 0", "go together"},
                                           Usage{"rc.cir --rg -5", "above 0"},
                                           Usage{"rc.cir -o RC.KWE --rg 50", "need a .PUX"},
                                           Usage{"rc.cir --frobnicate", "unknown option"},
                                           Usage{"rc.cir other.cir", "usage:"}),
                         [](const ::testing::TestParamInfo<Usage>& info) { return "case" + std::to_string(info.index); });

// Help that was asked for goes to standard output with status 0, whereas the usage text for wrong
// arguments is looked for on the error output.
TEST(Spice2circuit, HelpListsTheOptions) {
  const auto run = Tool(SPICE2CIRCUIT, "--help", export_test::Work("tool_help"));
  EXPECT_EQ(0, run.status);
  for (const char* option : {"-o FILE", "--input", "--output", "--rg", "--rl", "--nodes", "Exit status"}) {
    EXPECT_NE(std::string::npos, run.out.find(option)) << option;
  }
}

}  // namespace
