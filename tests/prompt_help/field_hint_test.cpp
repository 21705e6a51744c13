// The hint of a refused value: the range texts, the line published when a field
// refuses a value and withdrawn when it takes one, nothing with hints off, and the
// screens alike either way.
#include "console/field_hint.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "tests/prompt_help/run.h"

namespace prompt_help_test {
namespace {

TEST(FieldHintText, BoundsAndRanges) {
  EXPECT_EQ("1E20", console::Bound(1E20));
  EXPECT_EQ("2.2E-9", console::Bound(2.2E-9));
  EXPECT_EQ("100000", console::Bound(100000.0));
  EXPECT_EQ("-0.5", console::Bound(-0.5));
  EXPECT_EQ("above 0, below 1E20", console::RealRange(0.0, 1E20, false));
  EXPECT_EQ("0 or above, below 1E20", console::RealRange(0.0, 1E20, true));
  // A bound just above 1 lets 1 through.
  EXPECT_EQ("above 0, up to 1", console::RealRange(0.0, std::nextafter(1.0, 2.0), false));
  EXPECT_EQ("from 2 to 50", console::WholeRange(2, 50));
  EXPECT_EQ("R(?): from 1 to 3 typed again, 4 one more, 0 removes one", console::ElementNumberHint('R', 3, 50));
  EXPECT_EQ("R(?): 1 typed again, 2 one more", console::ElementNumberHint('R', 1, 50));
  EXPECT_EQ("R(?): from 1 to 50 typed again, 0 removes one", console::ElementNumberHint('R', 50, 50));
}

struct HintCase {
  const char* name;
  Program program;
  std::string keys;  // ending while the program waits in the field
  std::string hint;  // in the programs' code page
};

// kwel's RC low-pass typed up to its resistor's value.
const std::string kKwelToR =
    "KRC{Enter}23{Enter}3{Enter}2{Enter}1{Enter}G"
    "1{Enter}1{Enter}3{Enter}6{Enter}1{Enter}50{Enter}0{Enter}204.8{Enter}G"
    "1{Enter}1{Enter}2{Enter}";

const HintCase kHintCases[] = {
    {"KwelNodeCount", Program::Kwel, "KR{Enter}299{Enter}", "Number of nodes: from 2 to 50"},
    {"KwelNodeCountWithCouplings", Program::Kwel, "KM{Enter}22{Enter}", "Number of nodes: from 3 to 50"},
    {"KwelResistor", Program::Kwel, kKwelToR + "0{Enter}", "R in k\xEA: above 0, below 1E20"},
    {"KwelResistorText", Program::Kwel, kKwelToR + "ten{Enter}", "R in k\xEA: above 0, below 1E20"},
    {"KwelCapacitor", Program::Kwel, kKwelToR + "10{Enter}G1{Enter}2{Enter}3{Enter}-2{Enter}",
     "C in nF: above 0, below 1E20"},
    {"KwelWaveform", Program::Kwel, "KR{Enter}23{Enter}3{Enter}2{Enter}1{Enter}G1{Enter}1{Enter}3{Enter}0{Enter}",
     "waveform: from 1 to 9"},
    {"KwelAmplitudeZero", Program::Kwel,
     "KR{Enter}23{Enter}3{Enter}2{Enter}1{Enter}G1{Enter}1{Enter}3{Enter}6{Enter}0{Enter}",
     "amplitude in V: not 0, above -1E20, below 1E20"},
    {"KwelEqualNodes", Program::Kwel, "KR{Enter}23{Enter}3{Enter}2{Enter}1{Enter}G1{Enter}1{Enter}1{Enter}",
     "nodes: from 1 to 3, the two different"},
    {"KwelReferenceNode", Program::Kwel, "KR{Enter}23{Enter}9{Enter}", "Reference node: from 1 to 3"},
    {"KwelScopeStart", Program::Kwel, "DRCLOW{Enter}G-1{Enter}", "start in \xE6s: 0 or above, below 1E20"},
    {"KwelElementNumber", Program::Kwel, "DRCLOW{Enter}CR5{Enter}", "R(?): 1 typed again, 2 one more"},
    {"PuxanBandEnd", Program::Puxan, "DRCLOW{Enter}U10{Enter}5{Enter}", "band to, in kHz: above 10, below 1E20"},
    {"PuxanSecondGain", Program::Puxan, "DRCLOW{Enter}U0.01{Enter}100{Enter}5{Enter}5{Enter}",
     "gain in dB: not 5, above -999, below 999"},
    {"PuxanNodeCount", Program::Puxan, "KRC{Enter}1{Enter}", "Number of nodes: from 3 to 50"},
    {"ZepinReference", Program::Zepin, "DRLCSER{Enter}I0.5{Enter}50{Enter}1{Enter}3{Enter}0{Enter}",
     "reference admittance in mS: above 0, below 100000"},
    // A band wider than a decade starts at the decade below.
    {"ZepinMarker", Program::Zepin, "DRLCSER{Enter}I0.5{Enter}50{Enter}60{Enter}",
     "1st marker in MHz: above 0.1, below 50"},
};

class RefusedValue : public testing::TestWithParam<HintCase> {};

TEST_P(RefusedValue, PublishesWhatTheFieldTakes) {
  const HintCase& c = GetParam();
  const RunResult r = RunScript(c.program, c.keys + "{snap screen}", c.name);
  EXPECT_EQ(c.hint, r.hint);
  // The error tone still sounds.
  EXPECT_FALSE(r.tones.empty());
  EXPECT_EQ(220, r.tones.back().first);

  // With hints off nothing is published and the screens are the same.
  const RunResult off = RunScript(c.program, c.keys + "{snap screen}", std::string(c.name) + "_off", false);
  EXPECT_EQ("", off.hint);
  EXPECT_EQ(0u, off.hintChanges);
  EXPECT_EQ(r.files, off.files);
  EXPECT_EQ(r.cells, off.cells);
  EXPECT_EQ(r.pixels, off.pixels);
  EXPECT_EQ(r.tones, off.tones);
}

INSTANTIATE_TEST_SUITE_P(Fields, RefusedValue, testing::ValuesIn(kHintCases),
                         [](const testing::TestParamInfo<HintCase>& info) { return std::string(info.param.name); });

// Once the field takes a value the hint goes; a field that never refused one
// publishes none.
TEST(RefusedValue, TheHintGoesWhenTheFieldTakesAValue) {
  const RunResult taken = RunScript(Program::Kwel, "KR{Enter}299{Enter}3{Enter}", "taken");
  EXPECT_EQ("", taken.hint);
  EXPECT_EQ(2u, taken.hintChanges);  // shown once, withdrawn once
  const RunResult none = RunScript(Program::Kwel, "KR{Enter}23{Enter}", "none");
  EXPECT_EQ(0u, none.hintChanges);
}

// F1 in a field shows what it takes under its keys.
TEST(RefusedValue, TheHelpOfAFieldNamesWhatItTakes) {
  const RunResult r = RunScript(Program::Kwel, "KR{Enter}2{F1}{snap help}", "field_help");
  EXPECT_NE(std::string::npos, r.files.at("help.txt").find("Number of nodes: from 2 to 50"));
}

}  // namespace
}  // namespace prompt_help_test
