// Every example circuit file through both tools as it stands, without options:
// the window, band and reference admittance it keeps are those of its script, and
// ngspice on the netlist agrees with the table as the peer tests require.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/export/ngspice_run.h"
#include "tests/export/peer_checks.h"
#include "tests/export/tool_run.h"

namespace export_test {
namespace {

namespace fs = std::filesystem;

std::vector<std::string> ExampleFiles() {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(EXAMPLES_DIR)) {
    const std::string ext = entry.path().extension().string();
    if (ext == ".KWE" || ext == ".PUX") names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

class ExampleFile : public ::testing::TestWithParam<std::string> {};

TEST_P(ExampleFile, NgspiceRunsTheNetlistWithoutOptionsAndAgreesWithTheTable) {
  if (!NgspiceAvailable()) GTEST_SKIP() << "ngspice is not installed";
  const std::string name = GetParam();
  const std::string dir = Work("as_it_stands_" + name);
  const std::string file = std::string(EXAMPLES_DIR) + "/" + name;
  const ToolRun table = Tool(CIRCUIT2CSV, file, dir);
  ASSERT_EQ(table.status, 0) << table.err;
  const ToolRun netlist = Tool(CIRCUIT2SPICE, file, dir);
  ASSERT_EQ(netlist.status, 0) << netlist.err;
  RawPlot plot;
  std::string why;
  ASSERT_TRUE(RunNgspice(netlist.out, dir, plot, why)) << why << netlist.out;
  if (fs::path(name).extension() == ".KWE") {
    ExpectTransientAgreement(table.out, netlist.out, plot, name);
  } else {
    ExpectAcAgreement(table.out, netlist.out, plot, name);
  }
}

INSTANTIATE_TEST_SUITE_P(Examples, ExampleFile, ::testing::ValuesIn(ExampleFiles()),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                           return fs::path(info.param).stem().string() + "_" +
                                  fs::path(info.param).extension().string().substr(1);
                         });

}  // namespace
}  // namespace export_test
