// What the programs cannot hold is refused with the line and the reason; what they
// hold only in part is named in a warning.
#include <gtest/gtest.h>

#include <string>

#include "tools/import/import_netlist.h"

namespace {

using circuit_import::ImportNetlist;
using circuit_import::ImportOptions;
using circuit_import::Target;

// n resistors in a chain from node 1, and a sine source with a load on node 1.
std::string Chain(int resistors) {
  std::string text = "chain\nV1 1 0 SIN(0 1 1k)\nR0 1 0 1k\n";
  for (int i = 1; i <= resistors; ++i) {
    text += "R" + std::to_string(i) + " " + std::to_string(i) + " " + std::to_string(i + 1) + " 1k\n";
  }
  return text + ".tran 1u 1m\n";
}

// 49 resistors between the same two nodes, and one more.
std::string Parallel(int resistors) {
  std::string text = "parallel\nV1 1 0 SIN(0 1 1k)\n";
  for (int i = 1; i <= resistors; ++i) text += "R" + std::to_string(i) + " 1 0 1k\n";
  return text + ".tran 1u 1m\n";
}

// One netlist and the refusal it must give. The line counts from 1 with the title as the first,
// and the text in what also becomes the test's name, so it must stay unique once its punctuation
// is replaced.
struct Refused {
  const char* what;
  std::string netlist;
  int line;
  const char* reason;  // a part of the reason
};

class Refusal : public ::testing::TestWithParam<Refused> {};

TEST_P(Refusal, NamesTheLineAndTheReason) {
  const Refused& c = GetParam();
  ImportOptions options;
  // A netlist with an .ac card needs its ports named to get as far as the fault under test. The
  // others are left without ports, which the last case depends on: its refusal asks for --input.
  if (c.netlist.find(".ac") != std::string::npos) {
    options.inputPlus = "1";
    options.inputMinus = "0";
    options.outputPlus = "2";
    options.outputMinus = "0";
  }
  const auto result = ImportNetlist(c.netlist, options);
  // Fatal, because the refusal's fields mean nothing when the import succeeded.
  ASSERT_FALSE(result.ok) << c.what;
  EXPECT_EQ(c.line, result.refusal.line) << result.refusal.reason;
  EXPECT_NE(std::string::npos, result.refusal.reason.find(c.reason)) << result.refusal.reason;
  EXPECT_TRUE(result.image.empty());
}

// Appended as the last line, so it does not shift the line numbers that the cases expect.
const std::string kTran = ".tran 1u 1m\n";

INSTANTIATE_TEST_SUITE_P(
    Netlists, Refusal,
    ::testing::Values(
        Refused{"a 51st node", Chain(50), 53, "beyond the 50"},
        Refused{"a 50th resistor", Parallel(50), 52, "50th element"},
        Refused{"a JFET", "j\nV1 1 0 SIN(0 1 1k)\nJ1 2 1 0 jm\n.model jm NJF\n" + kTran, 3, "a JFET has no counterpart"},
        Refused{"a diode model of another type", "d\nV1 1 0 SIN(0 1 1k)\nD1 1 0 q\n.model q NPN\n" + kTran, 3,
                "of type npn"},
        Refused{"a waveform with no match", "e\nV1 1 0 EXP(0 1 1u 1u 2u 1u)\nR1 1 0 1k\n" + kTran, 2,
                "fits none of the program's nine"},
        Refused{"a pulse with rise times", "p\nV1 1 0 PULSE(0 1 0 1n 1n 1u 2u)\nR1 1 0 1k\n" + kTran, 2,
                "rise or fall"},
        Refused{"a duty cycle not one half", "p\nV1 1 0 PULSE(0 1 0 0 0 1u 3u)\nR1 1 0 1k\n" + kTran, 2,
                "half the period"},
        Refused{"a sine with an offset", "s\nV1 1 0 SIN(1 1 1k)\nR1 1 0 1k\n" + kTran, 2, "offset"},
        Refused{"a source of 0 V", "z\nV1 1 0 DC 0\nR1 1 0 1k\n" + kTran, 2, "0 V"},
        Refused{"a coupling of 1", "k\nV1 1 0 SIN(0 1 1k)\nL1 1 0 1m\nL2 2 0 1m\nK1 L1 L2 1\n" + kTran, 5,
                "coupling factor"},
        Refused{"a coupling of no inductor", "k\nV1 1 0 SIN(0 1 1k)\nL1 1 0 1m\nK1 L1 L9 0.5\n" + kTran, 4,
                "no inductor"},
        Refused{"a resistor on one node", "r\nV1 1 0 SIN(0 1 1k)\nR1 1 1 1k\n" + kTran, 3, "one node"},
        Refused{"a resistance of 0", "r\nV1 1 0 SIN(0 1 1k)\nR1 1 0 0\n" + kTran, 3, "above 0"},
        Refused{"no value", "r\nV1 1 0 SIN(0 1 1k)\nR1 1 0\n" + kTran, 3, "value is missing"},
        Refused{"an expression", "r\nV1 1 0 SIN(0 1 1k)\nR1 1 0 {2*r}\n" + kTran, 3, "not evaluated"},
        Refused{".include", "i\n.include models.lib\nV1 1 0 SIN(0 1 1k)\n" + kTran, 2, "not read"},
        Refused{"a subcircuit without .ends", "s\n.subckt a 1 2\nR1 1 2 1k\n" + kTran, 2, "without .ends"},
        Refused{"an unknown subcircuit", "x\nV1 1 0 SIN(0 1 1k)\nX1 1 0 nothing\n" + kTran, 3, "no .subckt"},
        Refused{"subcircuits nested too deep", "x\n.subckt a 1\nX1 1 a\n.ends\nV1 1 0 SIN(0 1 1k)\nX1 1 a\n" + kTran, 3,
                "nested"},
        Refused{"a behavioural source of another form", "b\nB1 1 0 V = 2*time\nR1 1 0 1k\n" + kTran, 2,
                "none of the forms"},
        Refused{"a continuation first", "c\n+ 1 2\n" + kTran, 2, "continuation"},
        Refused{"an op amp's limits the wrong way",
                "o\n.subckt opamp p m o c params: vmax=15 vmin=-15\n.ends\nV1 1 0 SIN(0 1 1k)\n"
                "X1 0 1 2 0 opamp vmax=-5 vmin=5\nR1 2 0 1k\n" + kTran,
                5, "limits"},
        Refused{"a lossy line as LTRA",
                "t\nV1 s 0 AC 1\nRS s 1 50\nO1 1 0 2 0 m\nRL 2 0 50\n.model m LTRA R=1 L=1u C=1p LEN=1\n.ac dec 10 1 1k\n",
                4, "resistive pad"},
        Refused{"neither transient nor a two-port", "n\nR1 1 0 1k\n", 1, "--input"}),
    [](const ::testing::TestParamInfo<Refused>& info) {
      std::string n = info.param.what;
      // GoogleTest accepts only letters, digits and underscores here, so "a 51st node" becomes
      // "a_51st_node". The cast is needed because isalnum is undefined for negative char values.
      for (char& ch : n)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
      return n;
    });

TEST(Warnings, NameTheModelParametersTheProgramsCannotKeep) {
  const auto result = ImportNetlist(
      "q\nV1 1 0 SIN(0 1 1k)\nR1 1 2 1k\nQ1 3 2 0 qm\nRC 3 0 1k\n.model qm NPN(IS=1e-14 BF=200 VAF=50)\n" + kTran);
  ASSERT_TRUE(result.ok) << result.refusal.reason;
  std::string all;
  for (const auto& w : result.warnings) {
    EXPECT_EQ(4, w.line) << w.text;
    all += w.text + "\n";
  }
  for (const char* named : {"is=", "bf=", "vaf=50", "br=1", "VT"}) EXPECT_NE(std::string::npos, all.find(named)) << all;
}

// The count is exact and the order is that of the netlist, so an additional warning for this
// circuit fails the test as well.
TEST(Warnings, NameTheIdealSourcesAndInductors) {
  const auto result = ImportNetlist("i\nV1 1 0 SIN(0 1 1k)\nL1 1 0 1m\n" + kTran);
  ASSERT_TRUE(result.ok) << result.refusal.reason;
  ASSERT_EQ(2u, result.warnings.size());
  EXPECT_EQ(2, result.warnings[0].line);
  EXPECT_NE(std::string::npos, result.warnings[0].text.find("ideal source"));
  EXPECT_EQ(3, result.warnings[1].line);
  EXPECT_NE(std::string::npos, result.warnings[1].text.find("ideal inductor"));
}

// The netlist has no source of its own: the ports and both resistances come from the options
// alone. The target is not set either, so the importer must conclude it from the .ac card and the
// ports.
TEST(Ports, OfATwoPortAreGivenByNameWithRgAndRl) {
  ImportOptions o;
  o.inputPlus = "in";
  o.inputMinus = "0";
  o.outputPlus = "out";
  o.outputMinus = "0";
  o.sourceOhm = 600.0;
  o.loadOhm = 2000.0;
  const auto result = ImportNetlist("p\nR1 in out 1k\nC1 out 0 1n\n.ac dec 10 1k 100k\n", o);
  ASSERT_TRUE(result.ok) << result.refusal.reason;
  EXPECT_EQ(Target::FrequencyDomain, result.target);
  // in 1, out 2, ground the last.
  ASSERT_EQ(3u, result.nodes.size());
  // The list follows the circuit's numbering from 1, so ground, called 0 in the netlist, is the
  // third entry and has number 3.
  EXPECT_EQ("in", result.nodes[0].name);
  EXPECT_EQ("0", result.nodes[2].name);
  EXPECT_EQ(3, result.nodes[2].number);
}

}  // namespace
