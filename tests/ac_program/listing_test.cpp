// Scripted sessions of the listing file.
#include <sstream>
#include <vector>

#include "tests/ac_program/entry_rig.h"

namespace ac_entry_test {
namespace {

// Splitting at newlines drops the final newline without adding an empty last line, while blank
// lines inside the text stay as empty strings and so count in a comparison.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// The blank-separated words of a text.
std::vector<std::string> Words(const std::string& text) {
  std::vector<std::string> words;
  std::istringstream in(text);
  for (std::string w; in >> w;) words.push_back(w);
  return words;
}

// Takes a string rather than a char because the rule characters of the listing are several bytes
// each in UTF-8; 80 copies of U+2550 make 240 bytes.
std::string Repeat(const std::string& s, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += s;
  return out;
}

// C1 1 nF (2-3) and R1 2 kOhm (1-3) typed at 1 kHz, nodes 3, Rg 0.05 and Rl 10.
std::string CapacitorAndResistor() {
  // The answers must stay in this order: kinds, node count, input and output pairs, reference
  // frequency, then one block per kind in the order of the letters CR, and last Rg and Rl.
  return "CR{Enter}3{Enter}" + Pair(1, 2) + Pair(3, 2) + "K1{Enter}G" + "1{Enter}" + Pair(2, 3) + "1{Enter}G" +
         "1{Enter}" + Pair(1, 3) + "2{Enter}G" + "0.05{Enter}10{Enter}N";
}

TEST(WriteListing, TheCircuitInTheTypedUnits) {
  Rig rig(Program::Puxan, CapacitorAndResistor());
  rig.Run([&] {
    rig.entry.EnterCircuit();
    // The listing takes its name from this field, with the last character of the extension
    // replaced by the counter digit: FILTER.PUX at counter 0 gives FILTER.PU0.
    rig.R().CircuitFileName.Set("FILTER.PUX");
    // No kind has the letter x, so finding it again after the call shows that listing the kinds
    // leaves CurrentKind as it was.
    rig.R().CurrentKind = 'x';
    EXPECT_EQ(0, rig.entry.WriteListing());
  });
  const std::string text = rig.FileText("FILTER.PU0");
  ASSERT_FALSE(text.empty());
  // Lines splits at the newline alone, so a carriage return would stay at the end of each line and
  // spoil the comparison below.
  EXPECT_EQ(std::string::npos, text.find('\r'));
  const std::string doubleRule = Repeat("\u2550", 80);
  const std::vector<std::string> expected = {
      "List of elements (file FILTER.PUX);   ref. frequency   1.000kHz",
      doubleRule,
      "cap.      nodes      [nF]",
      "C 1     2  -   3       1.000",
      doubleRule,
      "resistor  nodes      [k\u03A9]",
      "R 1     1  -   3       2.000",
      doubleRule,
      "Input nodes  : 1 - 2 (Rg =   0.050 k\u03A9)",
      "Output nodes : 3 - 2 (Rl =  10.000 k\u03A9)",
      Repeat("\u2248", 80),
  };
  // The whole listing is compared, so an extra, missing or reordered line fails too.
  EXPECT_EQ(expected, Lines(text));
  EXPECT_EQ('x', rig.R().CurrentKind);
  // The low four bits of a text attribute hold the foreground colour, and 15 is white.
  EXPECT_EQ(15, rig.s.machine.Text().TextAttr() & 0x0F);
  EXPECT_EQ(1, rig.entry.ListingCounter());
}

// The blocks after the reference frequency follow the order of the letters LMOTIV, so the two must
// be kept in step when a kind is added.
TEST(WriteListing, EveryKindsLine) {
  // One element of every kind that the first test leaves out, listed back.
  const std::string keys = "LMOTIV{Enter}4{Enter}" + Pair(1, 2) + Pair(3, 2) + "M1{Enter}G" +
                           "2{Enter}" + Pair(1, 4) + "2.5{Enter}80{Enter}" + Pair(2, 4) + "10{Enter}40{Enter}G" +
                           "1{Enter}" + Pair(1, 2) + "30{Enter}G" +
                           "1{Enter}" + Pair(1, 4) + Pair(3, 4) + "G" +
                           "1{Enter}" + Pair(2, 4) + "3{Enter}1{Enter}G" +
                           "1{Enter}" + Pair(1, 4) + "2.5{Enter}" + Pair(3, 4) + "G" +
                           "1{Enter}" + Pair(1, 4) + "75{Enter}" + Pair(3, 4) + "0.2{Enter}1.5{Enter}0.8{Enter}G" +
                           "1{Enter}1{Enter}N";
  Rig rig(Program::Zepin, keys);
  rig.Run([&] {
    rig.entry.EnterCircuit();
    rig.entry.WriteListing();
  });
  const std::vector<std::string> lines = Lines(rig.FileText("!.PU0"));
  // Matches a whole line, spacing included, but anywhere in the listing, so this test does not
  // check the order of the lines.
  auto has = [&](const std::string& line) {
    for (const auto& l : lines)
      if (l == line) return true;
    return false;
  };
  EXPECT_TRUE(has("List of elements;   ref. frequency   1.000MHz"));
  EXPECT_TRUE(has("induct.   b - e      [\u00B5H]       Q"));
  EXPECT_TRUE(has("L 1     1  -   4       2.500    80"));
  EXPECT_TRUE(has("L 2     2  -   4      10.000    40"));
  // The pair 1 - 2 names the two coupled inductors, L 1 and L 2, not nodes.
  EXPECT_TRUE(has("M 1     1  -   2       30"));
  EXPECT_TRUE(has("O 1     1  -   4           3  -  4"));
  EXPECT_TRUE(has("T 1     2  -   4    - 3        1"));
  EXPECT_TRUE(has("I 1     1  -   4       2.50      3  -  4"));
  EXPECT_TRUE(has("line    + beg. -     Z [\u03A9]    + end -     \u03B2 [dB/m]   l [m]     short.(0\u00F71)"));
  EXPECT_TRUE(has("V 1     1  -   4      75.00   3  -  4       0.20       1.50     0.80"));
  EXPECT_NE(0, rig.FindRow("> Listing is in file '!.PU0' <"));
}

// Type 4 is the one with typed parameters. The keys give the four g values, then the measurement
// frequency 100, then the four b values; the frequency is listed in MHz although the reference
// frequency was typed in kHz.
TEST(WriteListing, TypedAdmittanceParametersInExponentForm) {
  const std::string keys = "T{Enter}3{Enter}" + Pair(1, 2) + Pair(3, 2) + "K1{Enter}G" + "1{Enter}" + Pair(1, 2) +
                           "3{Enter}4{Enter}" + "0.001234{Enter}-2{Enter}30{Enter}0{Enter}100{Enter}" +
                           "1{Enter}2{Enter}3{Enter}4{Enter}G" + "1{Enter}1{Enter}N";
  Rig rig(Program::Puxan, keys);
  rig.Run([&] {
    rig.entry.EnterCircuit();
    rig.entry.WriteListing();
  });
  const std::vector<std::string> lines = Lines(rig.FileText("!.PU0"));
  std::size_t at = 0;
  while (at < lines.size() && lines[at].rfind("T 1", 0) != 0) ++at;
  // Guards the reads up to lines[at + 3], and also fails when no line starts with T 1, since at
  // then equals the number of lines.
  ASSERT_LT(at + 3, lines.size());
  EXPECT_EQ("T 1     1  -   2    - 3        4", lines[at]);
  EXPECT_EQ("      |     11     |      12     |      21     |      22     |", lines[at + 1]);
  EXPECT_EQ("g[mS] |  1.234E-03 |  -2.000E+00 |   3.000E+01 |   0.000E+00 |  ", lines[at + 2]);
  EXPECT_EQ("b[mS] |  1.000E+00 |   2.000E+00 |   3.000E+00 |   4.000E+00 |   ( 100.000 MHz)", lines[at + 3]);
}

// On the screen the admittance parameters' row with a measurement frequency of six
// digits stays within 79 columns, broken between words, every word as the listing
// file has it; in the file the line stays whole.
TEST(ListKind, AWideMeasurementFrequencyFitsItsRows) {
  const std::string keys = "T{Enter}3{Enter}" + Pair(1, 2) + Pair(3, 2) + "K1{Enter}G" + "1{Enter}" + Pair(1, 2) +
                           "3{Enter}4{Enter}" + "0.001234{Enter}-2{Enter}30{Enter}0{Enter}123456.789{Enter}" +
                           "1{Enter}2{Enter}3{Enter}4{Enter}G" + "1{Enter}1{Enter}N";
  Rig rig(Program::Puxan, keys);
  rig.Run([&] {
    rig.entry.EnterCircuit();
    rig.entry.WriteListing();
    // Without a clear screen, FindRow below could meet a row left from the entry or the listing
    // instead of the one ListKind writes.
    rig.s.con.ClrScr();
    rig.R().CurrentKind = 'T';
    rig.entry.ListKind();
  });
  const std::vector<std::string> lines = Lines(rig.FileText("!.PU0"));
  std::size_t at = 0;
  while (at < lines.size() && lines[at].rfind("b[mS]", 0) != 0) ++at;
  ASSERT_LT(at, lines.size());
  ASSERT_LT(79u, lines[at].size()) << "the case needs a line longer than a row: " << lines[at];
  const int row = rig.FindRow("b[mS]");
  ASSERT_NE(0, row);
  std::string shown;
  // Collects the first row and its continuation rows, which are known by their two leading blanks;
  // the first row starts with b[mS] and is exempt from that test.
  for (int r = row; r <= 25 && (r == row || rig.Row(r).rfind("  ", 0) == 0); ++r) {
    EXPECT_GE(79u, rig.Row(r).size()) << rig.Row(r);
    // The newline keeps the last word of a row apart from the first word of the next.
    shown += rig.Row(r) + "\n";
  }
  // Comparing words ignores where the rows break and how they are indented, yet a word cut in two
  // by a break would count as two and fail.
  EXPECT_EQ(Words(lines[at]), Words(shown)) << shown;
}

TEST(WriteListing, NamesAndTheCounterWrapping) {
  for (Program p : {Program::Puxan, Program::Zepin}) {
    Rig rig(p, "");
    // With no kinds in use the listing needs no elements, so no circuit has to be entered; the
    // unit must still be set, and unit 1 has a blank letter, hence "0.000 Hz" below.
    rig.R().UsedElements.Set("");
    rig.R().FrequencyUnit = 1;
    std::vector<std::string> names;
    rig.Run([&] {
      for (int i = 0; i < 11; ++i) {
        // The name is asked for before the write because WriteListing advances the counter that
        // supplies the digit.
        names.push_back(rig.entry.ListingFileName());
        rig.entry.WriteListing();
      }
      rig.R().CircuitFileName.Set("AMP.PUX");
      names.push_back(rig.entry.ListingFileName());
      rig.entry.WriteListing();
    });
    EXPECT_EQ("!.PU0", names[0]);
    EXPECT_EQ("!.PU9", names[9]);
    EXPECT_EQ("!.PU0", names[10]);  // the eleventh replaces the first
    // Eleven listings have moved the digit through 0 to 9 and back past 0, so the twelfth gets 1;
    // a new circuit name does not restart the count.
    EXPECT_EQ("AMP.PU1", names[11]);
    // Twelve writes leave eleven files: ten named "!", one of them written twice, and AMP.PU1.
    EXPECT_EQ(10u + 1u, rig.s.files->Count());
    EXPECT_TRUE(rig.FileText("AMP.PU1").rfind("List of elements (file AMP.PUX);   ref. frequency   0.000 Hz", 0) == 0);
    const std::string message = p == Program::Zepin ? "> Listing is in file 'AMP.PU1' <" : "> Listing is in file AMP.PU1 <";
    EXPECT_EQ(message, rig.s.Cells(15, 10, static_cast<int>(message.size())));
  }
}

TEST(WriteListing, AFailingWriteIsShownAndTheRunGoesOn) {
  Rig rig(Program::Puxan, " ");
  rig.s.files->readOnly = true;
  rig.R().UsedElements.Set("");
  rig.R().FrequencyUnit = 2;
  int error = 0;
  rig.Run([&] { error = rig.entry.WriteListing(); });
  EXPECT_NE(0, error);
  EXPECT_EQ(0u, rig.s.files->Count());
  EXPECT_NE(0, rig.FindRow("Error"));
  // The counter advances even though nothing was written, so the failed listing uses up its digit.
  EXPECT_EQ(1, rig.entry.ListingCounter());
}

}  // namespace
}  // namespace ac_entry_test
