// The numeric result of two ladder circuits — a series resistor R and a shunt
// admittance Y2 across the output — against the closed forms of that ladder with a
// source of resistance Rg and a load Rl:
//   y11 = 1/R, y12 = y21 = -1/R, y22 = 1/R + Y2,
//   Yin = 1 / (R + 1/(Y2 + Gl)),  Yout = Y2 + 1/(R + Rg),
//   Au = V2/Vs = Z / (Rg + R + Z) with Z = 1/(Y2 + Gl),  Ai = I2/I1 = -Gl / (Y2 + Gl),
//   Ap = 10 log10(|Au|^2 4 Rg / Rl).
#include <cmath>
#include <complex>
#include <sstream>
#include <string>
#include <vector>

#include "base/number_format.h"
#include "tests/puxan/puxan_session.h"

namespace {

using puxan_test::Pair;
using puxan_test::Session;
using Complex = std::complex<double>;
using base::FormatExp;
using base::FormatFixed;

constexpr double kTwoPi = 6.2831853;  // the circuits' own 2 pi

struct Ladder {
  double r, rg, rl;  // kOhm
  Complex y2;        // mS at the analysis frequency
};

std::string E(double x) { return FormatExp(x, 9); }

// The phase as the screen gives it: degrees in (-90, 270], two decimals.
double ShownPhase(Complex q) {
  double deg = std::arg(q) * 57.29577951;
  if (deg <= -90.0) deg += 360.0;
  return std::round(deg * 100.0) / 100.0;
}

std::string GainLine(const std::string& label, Complex q) {
  return label + FormatFixed(20.0 * std::log10(std::abs(q)), 8, 2) + " dB  (=>" + FormatFixed(std::abs(q), 8, 3) +
         "),     \xE8 = " + FormatFixed(ShownPhase(q), 5, 2) + "\xF8";
}

void ExpectScreen(const Session& s, const Ladder& k, const std::string& frequencyText) {
  const double g = 1.0 / k.r;
  const Complex y22 = g + k.y2;
  const double gl = 1.0 / k.rl;
  const Complex yin = 1.0 / (k.r + 1.0 / (k.y2 + gl));
  const Complex yout = k.y2 + 1.0 / (k.r + k.rg);
  const Complex z = 1.0 / (k.y2 + gl);
  const Complex au = z / (k.rg + k.r + z);
  const Complex ai = -gl / (k.y2 + gl);
  const double ap = 10.0 * std::log10(std::norm(au) * 4.0 * k.rg / k.rl);

  EXPECT_EQ("    Frequency f=" + frequencyText, s.Row(1));
  EXPECT_EQ("   " + std::string(24, ':'), s.Row(2));
  EXPECT_EQ("g11 = " + E(g) + " mS;    g12 = " + E(-g) + " mS;", s.Row(4));
  EXPECT_EQ("g21 = " + E(-g) + " mS;    g22 = " + E(y22.real()) + " mS;", s.Row(5));
  EXPECT_EQ("b11 = " + E(0) + " mS;    b12 = " + E(0) + " mS;", s.Row(7));
  EXPECT_EQ("b21 = " + E(0) + " mS;    b22 = " + E(y22.imag()) + " mS;", s.Row(8));
  EXPECT_EQ("Gi = " + E(yin.real()) + " mS,     Bi = " + E(yin.imag()) + " mS", s.Row(11));
  EXPECT_EQ("Go = " + E(yout.real()) + " mS,     Bo = " + E(yout.imag()) + " mS", s.Row(12));
  EXPECT_EQ(GainLine("Ai = ", ai), s.Row(15));
  EXPECT_EQ(GainLine("Au = ", au), s.Row(16));
  EXPECT_EQ("Ap = " + FormatFixed(ap, 8, 2) + " dB", s.Row(18));
}

TEST(NumericResult, RcLowPassAgainstItsClosedForm) {
  Session s;
  // R 1 kOhm, C 150 nF, Rg 50 Ohm, Rl 10 kOhm, at 2 kHz.
  ASSERT_EQ(platform::kExitKeysRanOut, s.Run(puxan_test::RcLowPass("1", "150", "0.05", "10") + "NN2{Enter}"));
  const Ladder k{1.0, 0.05, 10.0, Complex(0.0, kTwoPi * 2.0 * 150.0 / 1000.0)};
  ExpectScreen(s, k, "  2.000 kHz");
  EXPECT_EQ('N', s.Rec().LastMode);
}

TEST(NumericResult, LcBandPassWithFiniteQAgainstItsClosedForm) {
  Session s;
  // R1 1-2 2 kOhm; L1 2-3 25.33 mH, Q 40; C1 2-3 1000 nF; Rg 0.6 kOhm, Rl 5 kOhm;
  // at 1.1 kHz, a little above the tank's resonance.
  const std::string keys = "KRLC{Enter}3{Enter}" + Pair(1, 3) + Pair(2, 3) + "K1{Enter}G" + "1{Enter}" + Pair(1, 2) +
                           "2{Enter}G" + "1{Enter}" + Pair(2, 3) + "25.33{Enter}40{Enter}G" + "1{Enter}" + Pair(2, 3) +
                           "1000{Enter}G" + "0.6{Enter}5{Enter}N" + "N1.1{Enter}";
  ASSERT_EQ(platform::kExitKeysRanOut, s.Run(keys));
  const double w = kTwoPi * 1.1;
  const double bl = -1000.0 / (w * 25.33);  // the inductor's susceptance, mS
  const double gl = -bl / 40.0;             // its losses, |b| / Q
  const Ladder k{2.0, 0.6, 5.0, Complex(gl, w * 1000.0 / 1000.0 + bl)};
  ExpectScreen(s, k, "  1.100 kHz");
}

TEST(NumericResult, FrequencyShownInTheUnitItFits) {
  Session s;
  ASSERT_EQ(platform::kExitKeysRanOut, s.Run(puxan_test::RcAtMenu() + "N{snap ask}0.5{Enter}"));
  EXPECT_EQ("Frequency [kHz] :", s.Snapshot("ask")[0]);
  EXPECT_EQ("    Frequency f=500.000  Hz", s.Row(1));
}

TEST(NumericResult, ZeroFrequencyIsRefused) {
  Session s;
  ASSERT_EQ(platform::kExitKeysRanOut, s.Run(puxan_test::RcAtMenu() + "N0{Enter}1{Enter}"));
  EXPECT_EQ(1, s.ErrorTones());
  EXPECT_EQ("    Frequency f=  1.000 kHz", s.Row(1));
}

}  // namespace

namespace {

// A gain too large for its row: an ideal transconductance of 1E19 mS into a load of
// 1E19 kOhm, no other element, gives Au = -S Rl = -1E38 (760 dB, phase 180 degrees).
// The line is broken between words and each row stays within 79 columns, so the
// phase is not split across rows.
TEST(NumericResult, AGainTooLargeForItsRowIsBrokenBetweenWords) {
  Session s;
  EXPECT_EQ(platform::kExitKeysRanOut,
            s.Run("KI{Enter}3{Enter}" + Pair(1, 3) + Pair(2, 3) + "K1{Enter}G" + "1{Enter}" + Pair(1, 3) +
                  "1E19{Enter}" + Pair(3, 2) + "G" + "0.001{Enter}1E19{Enter}" + "N" + "N1{Enter}"));
  const int first = s.FindRow("Au = ");
  ASSERT_NE(0, first);
  std::vector<std::string> words;
  for (int r = first; r <= 25 && (r == first || s.Row(r).rfind("  ", 0) == 0); ++r) {
    EXPECT_GE(79u, s.Row(r).size()) << s.Row(r);
    std::istringstream in(s.Row(r));
    for (std::string w; in >> w;) words.push_back(w);
  }
  ASSERT_EQ(8u, words.size());
  using Words = std::vector<std::string>;
  EXPECT_EQ((Words{"Au", "=", "760.00", "dB"}), Words(words.begin(), words.begin() + 4));
  ASSERT_EQ("(=>", words[4].substr(0, 3));
  ASSERT_EQ("),", words[4].substr(words[4].size() - 2));
  EXPECT_NEAR(1.0, std::stod(words[4].substr(3, words[4].size() - 5)) / 1E38, 1e-9) << words[4];
  EXPECT_EQ((Words{"\xE8", "=", "180.00\xF8"}), Words(words.begin() + 5, words.end()));
}

}  // namespace
