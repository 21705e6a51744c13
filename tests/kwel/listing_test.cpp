// The listing file: its name and counter, and every kind's element line in the
// units the values were typed in.
#include "kwel/listing.h"

#include <algorithm>
#include <sstream>
#include <vector>

#include "base/number_format.h"

#include "kwel_session.h"

namespace {

using kwel_test::Nodes;
using kwel_test::Session;

// The digit overwrites one character and leaves the rest alone, letter case included. A circuit
// without a name gets ! as its base name, and a counter of 10 comes round to 0 because the
// extension has room for one digit only.
TEST(ListingFileName, CounterDigitReplacesTheLastExtensionLetter) {
  EXPECT_EQ("NET.KW0", kwel::ListingFileName("NET.KWE", 0));
  EXPECT_EQ("net.kw9", kwel::ListingFileName("net.kwe", 9));
  EXPECT_EQ("!.KW3", kwel::ListingFileName("", 3));
  EXPECT_EQ("ABCDEFGH.KW0", kwel::ListingFileName("ABCDEFGH.KWE", 10));
}

// A circuit of every kind in ns, as typed.
std::string EveryKind() {
  // The keys must follow the order in which the program asks: element letters, 1 for ns, the nodes
  // with 4 as reference, then one block per kind. A block opens with its element count and closes
  // with G. Neither E nor L is among the letters, yet both blocks are typed: sources are asked for
  // regardless, and the inductors come along with the coupling m. The first source reads as nodes
  // 1 and 4, type 5, 1 V, 50 Ω, no delay, period 100.
  return "KRCmOTID{Enter}1" + Nodes(4, 4, 1, 2) +
         // E: a sine, a saw and a radio pulse.
         "3{Enter}"
         "1{Enter}4{Enter}5{Enter}1{Enter}50{Enter}0{Enter}100{Enter}"
         "2{Enter}4{Enter}4{Enter}2{Enter}1000{Enter}1.5{Enter}4{Enter}"
         "3{Enter}4{Enter}9{Enter}3{Enter}10{Enter}0{Enter}10{Enter}1{Enter}G"
         "1{Enter}1{Enter}2{Enter}2.2{Enter}G"                                   // R
         "1{Enter}2{Enter}4{Enter}3.3{Enter}G"                                   // C
         "2{Enter}1{Enter}2{Enter}4{Enter}100{Enter}2{Enter}3{Enter}9{Enter}20{Enter}G"  // L
         "1{Enter}1{Enter}2{Enter}50{Enter}G"                                    // M
         "1{Enter}1{Enter}2{Enter}3{Enter}4{Enter}5{Enter}-5{Enter}G"            // O
         "2{Enter}1{Enter}4{Enter}3{Enter}3{Enter}4{Enter}2{Enter}4{Enter}1{Enter}1{Enter}G"  // T
         "1{Enter}1{Enter}2{Enter}3{Enter}4{Enter}2.5{Enter}G"                   // I
         "1{Enter}3{Enter}4{Enter}G";                                            // D
}

// Takes a string rather than a char because a box-drawing character is several bytes in UTF-8, so
// std::string(80, c) could not repeat it.
std::string Rule(const char* line) {
  std::string out;
  for (int i = 0; i < 80; ++i) out += line;
  return out + "\n";
}

TEST(Listing, EveryKindInTheUnitsTyped) {
  Session s;
  // N declines to save the circuit, which leaves it unnamed, and L writes the listing. The script
  // has no Q, so the run ends when the keys are used up.
  EXPECT_EQ(platform::kExitKeysRanOut, s.Run(EveryKind() + "NL"));
  ASSERT_TRUE(s.Exists("!.KW0"));
  const std::string dbl = Rule("\u2550");
  const std::string dashes = std::string(79, '-') + "\n";
  const std::string arrow = "\u2500\u2500\u25BA";
  const std::string bar = "\u258C";
  std::string want = "List of elements;   ref. node: 4, time unit: ns\n" + dbl;
  // The source type decides how an element line ends. Types 5 and 4 print a period, while type 9
  // prints a pulse length and puts its carrier frequency on a line of its own.
  want += "E-sources :  1...noise\n"
          "             2...jump 0 \u2500\u25BA +\n"
          "             3...jump + \u2500\u25BA 0\n"
          "             4...positiv saw\n"
          "             5...sinus\n"
          "             6...positiv squares\n"
          "             7...bipolar squares\n"
          "             8...one positiv videopuls\n"
          "             9...one bipolar radiopuls\n" +
          dashes +
          "source  + outp. -    type  amplit.[V]  Ri [\u03A9]  delay [ns]\n"
          "E 1      1  -  4       5     1.000     50.00     0.0;   periode [ns] : 100.0\n"
          "E 2      2  -  4       4     2.000   1000.00     1.5;   periode [ns] :   4.0\n"
          "E 3      3  -  4       9     3.000     10.00     0.0;   length [ns] :  10.0\n"
          "Carr. wave [MHz] :1.00000\n" +
          dbl;
  want += "resit.   nodes      [k\u03A9]\nR 1      1  -  2      2.200\n" + dbl;
  want += "cap.     nodes      [pF]\nC 1      2  -  4      3.300\n" + dbl;
  want += "induct.  b  -  e    [\u00B5H]     r[\u03A9]\n"
          "L 1      1  -  2      4.000100.0\n"
          "L 2      2  -  3      9.00020.0\n" +
          dbl;
  want += "        La \u25C4\u2500\u2500\u25BA Lb   k [%]\nM 1      1  -  2     50\n" + dbl;
  want += "OA       +inp.-      outp. | comm.     U+[V]         U-[V]\n"
          "O 1      1  -  2        3  -  4         5.0          -5.0\n" +
          dbl;
  // Only the MOSFET has a substrate node. T 1 is type 3 and was typed with five numbers, the last
  // being node 4; T 2 is type 1 and has four.
  want += "Typ  - bipolar :  " + bar + " NPN      " + arrow + " 1  " + bar + "  PNP      " + arrow + " 2  " + bar +
          "\n       MOSFET:    " + bar + " N enh.   " + arrow + " 3  " + bar + "  P enh.   " + arrow + " 4  " + bar +
          "\n                  " + bar + " N depl.  " + arrow + " 5  " + bar + "  P depl.  " + arrow + " 6  " + bar +
          "\n" + dashes +
          "Trans.   B  -  E  -  K        typ\n"
          "T 1      1  -  4  -  3         3         substrat: 4\n"
          "T 2      2  -  4  -  1         1\n" +
          dbl;
  want += "src.    + cntl -       +output-     S [mA/V]\nI 1      1  -  2         3  -   4      2.5\n" + dbl;
  want += "diode     A - K\nD 1      3  -  4   \n" + dbl + "\n";
  // The whole file is compared as one string, so a blank moved in any section fails here.
  EXPECT_EQ(want, s.ReadFile("!.KW0"));
  EXPECT_EQ("              > Listing is in '!.KW0' <", s.Row(10));
  EXPECT_EQ(15, s.Machine().Text().TextAttr() & 0x0F);
}

TEST(Listing, NamedAfterTheCircuitFileAndTheCounterWraps) {
  Session s;
  std::string keys = kwel_test::RcLowPass() + "YNET{Enter}";
  for (int i = 0; i < 11; ++i) keys += "L";
  EXPECT_EQ(platform::kExitKeysRanOut, s.Run(keys));
  for (int i = 0; i < 10; ++i) EXPECT_TRUE(s.Exists("NET.KW" + std::to_string(i))) << i;
  // Ten listings use the digits 0 to 9 and bring the counter back to 0; the eleventh writes
  // NET.KW0 again and leaves 1.
  EXPECT_EQ(1, s.Program().State().listingCounter);
  EXPECT_EQ("              > Listing is in 'NET.KW0' <", s.Row(10)) << "the eleventh listing overwrites the first";
  const std::string text = s.ReadFile("NET.KW0");
  // Position 0 means that the file begins with this heading, which names the circuit file only
  // when there is one.
  EXPECT_EQ(0u, text.find("List of elements (file NET.KWE);   ref. node: 3, time unit: \u00B5s\n"));
  EXPECT_NE(std::string::npos,
            text.find("E 1      1  -  3       6     1.000     50.00     0.0;   periode [\u00B5s] : 204.8\n"));
}

}  // namespace

namespace {

// The blank-separated words of a text.
std::vector<std::string> Words(const std::string& text) {
  std::vector<std::string> words;
  std::istringstream in(text);
  for (std::string w; in >> w;) words.push_back(w);
  return words;
}

// The element lines of the Change screen with the widest values entry takes: each
// row within 79 columns, a line too long for one row broken between its fields and
// otherwise as the listing file has it, and an inductance too wide for its column
// standing between blanks, apart from its node and from r.
TEST(ElementLines, TheWidestValuesFitTheirRows) {
  Session s;
  // E1 (1-3) sine -9.99E19 V, Ri 9.99E9 Ω, delay and period 9.99E19; L1 (1-2)
  // 9.99E19 mH with 99999 Ω, L2 (2-3) 12345.678 mH with 1 Ω.  Listed, then shown by
  // the Change command.
  const std::string big = "9.99E19";
  EXPECT_EQ(platform::kExitKeysRanOut,
            s.Run("KL{Enter}2" + Nodes(3, 3, 2, 1) + "1{Enter}1{Enter}3{Enter}5{Enter}-" + big +
                  "{Enter}9.99E9{Enter}" + big + "{Enter}" + big + "{Enter}G" +
                  "2{Enter}1{Enter}2{Enter}" + big + "{Enter}99999{Enter}2{Enter}3{Enter}12345.678{Enter}1{Enter}G" +
                  "NL" + "CE{snap e}{Esc}N" + "CL{snap l}{Esc}N"));
  const std::string listing = s.ReadFile("!.KW0");
  const auto lineOf = [&](const std::string& start) {
    const auto at = listing.find("\n" + start);
    return listing.substr(at + 1, listing.find('\n', at + 1) - at - 1);
  };
  const std::string sourceLine = lineOf("E 1 ");
  ASSERT_LT(79u, sourceLine.size()) << "the case needs a line longer than a row: " << sourceLine;

  // The source's rows: its first and the continued ones after it.
  const auto e = s.Snapshot("e");
  auto row = std::find_if(e.begin(), e.end(), [](const std::string& x) { return x.rfind("E 1 ", 0) == 0; });
  ASSERT_NE(e.end(), row);
  std::string shown;
  int rows = 0;
  for (; row != e.end() && (rows == 0 || row->rfind("  ", 0) == 0); ++row, ++rows) {
    EXPECT_GE(79u, row->size()) << *row;
    shown += *row + "\n";
  }
  EXPECT_LE(2, rows);
  EXPECT_EQ(Words(sourceLine), Words(shown)) << "broken between words, every word whole:\n" << shown;

  const auto l = s.Snapshot("l");
  for (const std::string& want : {"L 1      1  -  2 " + base::FormatFixed(9.99E19, 8, 3) + " 99999.0",
                                  std::string("L 2      2  -  3 12345.678   1.0")}) {
    EXPECT_NE(l.end(), std::find(l.begin(), l.end(), want)) << want;
  }
}

}  // namespace
