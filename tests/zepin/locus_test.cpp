// The locus run: the readout of a series RLC against its closed form, where loci
// run, a key ending the run, and loci computed ahead on worker threads.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstdio>
#include <cstring>
#include <string>

#include "ac_record/image_check.h"
#include "tests/zepin/chart_session.h"
#include "zepin/chart_point.h"
#include "zepin/draw_chart.h"
#include "zepin/locus_admittance.h"
#include "zepin/locus_points.h"
#include "zepin/plot_locus.h"
#include "zepin/readout.h"

namespace zepin_test {
namespace {

using G = platform::GraphicsDevice;
using cd = std::complex<double>;

// R 1 kOhm, L (susceptance -4 mS at the reference 1 MHz) and C (1 mS) in series
// from node 1 to the reference node 5; the output port 4-5 is a resistor alone, so
// the input admittance is that of the series circuit.  Resonance at 2 MHz.
constexpr double kBL = -4.0, kBC = 1.0, kQ = 1.0E12;

ac_test::CircuitBuilder SeriesRlc() {
  ac_test::CircuitBuilder c(5, 1, 5, 4, 5);
  c.Resistor(1, 2, 1.0);
  c.Inductor(2, 3, kBL, kQ);
  c.Capacitor(3, 5, kBC);
  c.Resistor(4, 5, 1.0);
  return c;
}

// 1 / (R + 1/YL + 1/YC) in mS at the frequency ratio; the inductor's losses are a
// parallel conductance of its susceptance over Q.
cd SeriesRlcAdmittance(double ratio) {
  const double s = kBL / ratio;
  const cd yl(-s / kQ, s);
  const cd yc(0.0, kBC * ratio);
  return 1.0 / (1.0 + 1.0 / yl + 1.0 / yc);
}

std::string Exp9(double v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.2E", std::fabs(v));
  return std::string(v < 0 ? "-" : " ") + buf;
}

std::string Fixed(double v, int w, int d) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%*.*f", w, d, v);
  return buf;
}

struct Rig {
  ChartSession s;
  ac_test::CircuitBuilder circuit;
  explicit Rig(const std::string& script, ac_test::CircuitBuilder c = SeriesRlc(), Adapter a = Adapter::Vga)
      : s(script, a), circuit(std::move(c)) {
    ac_record::AcCircuitRecord& r = circuit.Record();
    r.DrawColour = 2;
    r.ColourScreen = 1;
    std::string why;
    EXPECT_TRUE(ac_record::CheckAcImage(r, why)) << why;
  }
  ac_record::AcCircuitRecord& R() { return circuit.Record(); }
  void Band(double start, double end, double m1, double m2, double reference) {
    R().BandStart = start;
    R().BandEnd = end;
    s.markers.Marker1 = m1;
    s.markers.Marker2 = m2;
    zepin::ReferenceAdmittance(R()) = reference;
  }
  long long Plot(zepin::AdmittanceKind kind = zepin::AdmittanceKind::Input, int workers = 0) {
    s.G().SetLineStyle(G::kSolidLine, 0, G::kNormalWidth);
    return zepin::PlotLocus({s.machine, R(), *s.analysis, s.chart, s.markers, kind, workers});
  }
};

TEST(Readout, SeriesRlcAgainstItsClosedForm) {
  for (double reference : {1.0, 2.5}) {
    Rig rig("");
    rig.Band(1.0, 4.0, 1.5, 3.0, reference);
    rig.Plot();

    auto e = BlankDevice(Adapter::Vga);
    e->SetColor(2);
    e->SetTextJustify(G::kLeftText, G::kCenterText);
    const struct {
      double f;
      int row;
    } rows[] = {{1.0, 10}, {1.5, 20}, {3.0, 30}, {4.0, 40}};
    for (const auto& row : rows) {
      const cd y = SeriesRlcAdmittance(row.f) / reference;
      e->OutTextXY(10, row.row, Fixed(row.f, 6, 2) + " MHz: ");
      e->OutTextXY(90, row.row, Exp9(y.real()));
      e->OutTextXY(165, row.row, std::string(y.imag() < 0 ? "-" : "+") + "j" + Exp9(std::fabs(y.imag())));
    }
    e->MoveTo(4, 15);
    e->LineRel(3, 6);
    e->LineRel(-6, 0);
    e->LineRel(3, -6);
    e->Circle(4, 25, 3);
    e->OutTextXY(10, 55, "refer. admit. " + Fixed(reference, 7, 3) + " mS.");
    EXPECT_EQ(FirstDifference(rig.s.G(), *e, 0, 0, 250, 60), "") << reference;
  }
}

// The corner a kept chart clears holds every pixel of the widest rows a readout
// writes: the largest band end, negative values of three-digit exponents, the
// largest reference admittance.
TEST(Readout, TheClearedCornerHoldsTheWidestRows) {
  ChartSession s("");
  G& g = s.G();
  g.SetColor(2);
  g.SetTextJustify(G::kLeftText, G::kCenterText);
  for (int row : {10, 20, 30, 40}) zepin::ShowReadout(g, 'k', 0.99999999999999E20, -8.88E-88, -8.88E-88, row);
  g.OutTextXY(10, 55, "refer. admit. " + Fixed(99999.999, 7, 3) + " mS.");
  int right = -1, bottom = -1;
  for (int y = 0; y <= g.GetMaxY(); ++y)
    for (int x = 0; x <= g.GetMaxX(); ++x)
      if (g.GetPixel(x, y) != 0) {
        right = std::max(right, x);
        bottom = std::max(bottom, y);
      }
  EXPECT_EQ(right, 251) << "the last digit's column";
  EXPECT_LE(right, zepin::kReadoutRight);
  EXPECT_LE(bottom, zepin::kReadoutBottom);
}

// The locus and its markers: every point of the band at its chart place, in order,
// the triangle at the first marker and the circle at the second.
TEST(Locus, PointsMarkersAndTheCrossingAtResonance) {
  Rig rig("");
  rig.Band(1.0, 4.0, 1.5, 3.0, 1.0);
  const long long drawn = rig.Plot();
  EXPECT_EQ(drawn, 31);  // 1.0, 1.1, ..., 4.0

  auto e = BlankDevice(Adapter::Vga);
  e->SetColor(2);
  const zepin::ChartGeometry& chart = rig.s.chart;
  auto at = [&](double f) {
    const cd y = SeriesRlcAdmittance(f);
    return zepin::ChartPoint(chart, y.real(), y.imag());
  };
  const zepin::ScreenPoint m1 = at(1.5), m2 = at(3.0);
  e->MoveTo(m1.x, m1.y - 3);
  e->LineRel(4, 6);
  e->LineRel(-8, 0);
  e->LineRel(4, -6);
  e->Circle(m2.x, m2.y, 3);
  zepin::ScreenPoint previous = at(1.0);
  for (int k = 0; k <= 30; ++k) {
    const zepin::ScreenPoint p = at(1.0 + k * 0.1);
    e->Line(previous.x, previous.y, p.x, p.y);
    previous = p;
  }
  EXPECT_EQ(FirstDifference(rig.s.G(), *e, 211, 61, 639, 479), "");
  // Inductive below resonance is capacitive here (the capacitor dominates below
  // 2 MHz): above the axis first, through the centre, below it after.
  EXPECT_LT(at(1.0).y, 220);
  EXPECT_EQ(at(2.0).x, 423);
  EXPECT_EQ(at(2.0).y, 220);
  EXPECT_GT(at(4.0).y, 220);
}

// A resistor with a capacitor across the input: a capacitive admittance, all of its
// locus on or above the axis; an open output (nothing at the output node) at the
// right end of the axis; a resistor of the reference admittance at the centre.
TEST(Locus, CapacitiveOpenAndMatchedLoads) {
  ac_test::CircuitBuilder c(3, 1, 3, 2, 3);
  c.Resistor(1, 3, 0.5);
  c.Capacitor(1, 3, 0.2);
  c.Resistor(2, 3, 1.0E-30);  // the output node held by almost nothing
  Rig rig("", std::move(c));
  rig.Band(1.0, 9.0, 2.0, 5.0, 0.5);
  rig.Plot(zepin::AdmittanceKind::Input);
  int above = 0;
  for (int y = 61; y <= 479; ++y)
    for (int x = 211; x < 640; ++x)
      if (rig.s.G().GetPixel(x, y) == 2) {
        EXPECT_LE(y, 220) << x;
        above += y < 215;
      }
  EXPECT_GT(above, 20);

  // The output side: G = 1E-30 mS against 0.5 mS is an open circuit.
  Rig open("", [] {
    ac_test::CircuitBuilder c(3, 1, 3, 2, 3);
    c.Resistor(1, 3, 0.5);
    c.Resistor(2, 3, 1.0E-30);
    return c;
  }());
  open.Band(1.0, 2.0, 1.2, 1.5, 0.5);
  ac_record::AcCircuitRecord& r = open.R();
  const zepin::Normalised y = zepin::AdmittanceAt(r, *open.s.analysis, zepin::AdmittanceKind::Output, 1.3);
  const zepin::ScreenPoint p = zepin::ChartPoint(open.s.chart, y.g, y.b);
  EXPECT_EQ(p.x, 628);
  EXPECT_EQ(p.y, 220);
  const zepin::Normalised matched = zepin::AdmittanceAt(r, *open.s.analysis, zepin::AdmittanceKind::Input, 1.3);
  const zepin::ScreenPoint centre = zepin::ChartPoint(open.s.chart, matched.g, matched.b);
  EXPECT_EQ(centre.x, 423);
  EXPECT_EQ(centre.y, 220);
}

// A key during the run ends it after the point being drawn; the key is not read.
TEST(Locus, KeyEndsTheRunAndStaysForThePrompt) {
  Rig rig("{busy 40}D");
  rig.Band(1.0, 1000.0, 2.0, 5.0, 1.0);  // 9991 points
  const long long drawn = rig.Plot(zepin::AdmittanceKind::Input, 2);
  EXPECT_EQ(drawn, 41);
  EXPECT_TRUE(rig.s.machine.KeyPressed());
  EXPECT_EQ(rig.s.machine.ReadKey(), 'D');
}

// The run's work values in the record at its end: the frequency has been stepped
// past the last point drawn (the loop steps before it tests), its ratio to the
// reference frequency with it, and g, b and the screen point are the last drawn.
TEST(Locus, WorkValuesAfterTheRun) {
  struct Case {
    const char* keys;
    double end;
    long long drawn;
  } cases[] = {{"", 4.0, 31}, {"{busy 40}D", 1000.0, 41}};
  for (const Case& c : cases) {
    Rig rig(c.keys);
    rig.R().ReferenceFrequency = 2.0;
    rig.Band(1.0, c.end, 1.5, 3.0, 1.0);
    ASSERT_EQ(rig.Plot(zepin::AdmittanceKind::Input, 2), c.drawn);
    const double last = 1.0 + static_cast<double>(c.drawn - 1) * 0.1;
    const double after = 1.0 + static_cast<double>(c.drawn) * 0.1;
    const ac_record::AcCircuitRecord& r = rig.R();
    EXPECT_NEAR(static_cast<double>(r.NumericFrequency), after, 1E-9) << c.end;
    EXPECT_NEAR(static_cast<double>(r.FrequencyRatio), after / 2.0, 1E-9) << c.end;
    // The series circuit's closed form at the last frequency drawn (its reactances
    // were typed at the reference frequency, so the ratio is f / 2).
    const cd y = SeriesRlcAdmittance(last / 2.0);
    EXPECT_NEAR(static_cast<double>(r.WorkReals[3]), y.real(), 1E-9) << c.end;
    EXPECT_NEAR(static_cast<double>(r.WorkReals[4]), y.imag(), 1E-9) << c.end;
    const zepin::ScreenPoint p = zepin::ChartPoint(rig.s.chart, y.real(), y.imag());
    EXPECT_EQ(r.GraphPixels[1], p.y);
    EXPECT_EQ(r.GraphPixels[2], p.y);
    EXPECT_EQ(r.GraphPixels[4], p.x);
    EXPECT_EQ(r.GraphPixels[5], p.x);
  }
}

// A long locus computed ahead on worker threads draws the picture of the
// point-by-point run, and every point is the plain analysis's value bit for bit.
TEST(Locus, WorkersGiveThePointByPointPicture) {
  auto build = [] {
    ac_test::CircuitBuilder mixed(6, 1, 6, 5, 6);
    mixed.Resistor(1, 2, 0.3);
    mixed.Capacitor(2, 6, 0.8);
    mixed.Inductor(2, 3, -1.5, 40.0);
    mixed.Transistor(4, 3, 6, 1);
    mixed.Resistor(4, 5, 2.0);
    mixed.Line(5, 6, 3, 6, 20.0, 0.05, 0.9);
    mixed.Resistor(5, 6, 0.7);
    return mixed;
  };
  Rig plain("", build()), ahead("", build());
  for (Rig* r : {&plain, &ahead}) r->Band(0.01, 9.99, 0.1, 0.5, 1.0);
  const ac::Locus locus = zepin::LocusOf(0.01, 0.001, 9.99);
  const long long count = locus.count;
  ASSERT_GT(count, 2 * zepin::LocusPoints::kThreadedFrom);
  EXPECT_EQ(plain.Plot(zepin::AdmittanceKind::Output, 0), count);
  EXPECT_EQ(ahead.Plot(zepin::AdmittanceKind::Output, 3), count);
  EXPECT_EQ(FirstDifference(plain.s.G(), ahead.s.G()), "");

  auto check = std::make_unique<ac::AcAnalysis>();
  zepin::LocusPoints points(ahead.R(), *ahead.s.analysis, zepin::AdmittanceKind::Output, locus, 2);
  for (long long k = 0; k < points.Count(); ++k) {
    const zepin::Normalised p = points.At(k);
    const zepin::Normalised q =
        zepin::AdmittanceAt(plain.R(), *check, zepin::AdmittanceKind::Output, locus.Frequency(k));
    ASSERT_EQ(std::memcmp(&p, &q, sizeof p), 0) << k;
  }
}

TEST(LocusPointCount, LastPointIsTheLastFrequencyNotAboveTheEnd) {
  EXPECT_EQ(zepin::LocusPointCount(1.0, 0.1, 5.0), 41);
  EXPECT_EQ(zepin::LocusPointCount(0.5, 0.01, 2.0), 151);
  EXPECT_EQ(zepin::LocusPointCount(20000.0, 1000.0, 50000.0), 31);
  EXPECT_EQ(zepin::LocusPointCount(1.0, 0.1, 1.05), 1);
  EXPECT_EQ(zepin::LocusPointCount(1.0, 0.1, 1.0E6), 9999991);
  for (long long n : {2LL, 17LL, 1000LL, 123457LL}) {
    const long long count = zepin::LocusPointCount(3.0, 0.25, 3.0 + (n - 1) * 0.25 + 0.1);
    EXPECT_EQ(count, n);
  }
}

// A band whose end lies a whole number of steps from its start ends on the band
// end itself, however the record's reals round the two: the locus' last point is
// the readout's last row.
struct WholeBand {
  double from, to;  // as typed
  double step;      // a tenth of the decade below the start
  long long steps;  // (to - from) / step
};
constexpr WholeBand kWholeBands[] = {{0.1, 0.5, 0.01, 40},    {0.2, 1.0, 0.01, 80},  {1E-5, 5E-5, 1E-6, 40},
                                     {1.0, 5.0, 0.1, 40},     {0.25, 0.5, 0.01, 25}, {0.3, 0.9, 0.01, 60},
                                     {0.7, 7.0, 0.01, 630},   {2E-3, 8E-3, 1E-4, 60}, {20000.0, 50000.0, 1000.0, 30}};

TEST(Locus, AWholeNumberOfStepsEndsOnTheBandEnd) {
  for (const WholeBand& band : kWholeBands) {
    Rig rig("");
    rig.Band(band.from, band.to, band.from + band.step, band.from + 2 * band.step, 1.0);
    const double start = rig.R().BandStart, end = rig.R().BandEnd;
    EXPECT_EQ(zepin::LocusPointCount(start, zepin::LocusStep(rig.R()), end), band.steps + 1) << band.from;
    ASSERT_EQ(rig.Plot(), band.steps + 1) << band.from << " - " << band.to;
    // The last point drawn is the admittance at the band end, as in the readout.
    auto analysis = std::make_unique<ac::AcAnalysis>();
    auto copy = std::make_unique<ac_record::AcCircuitRecord>(rig.R());
    const zepin::Normalised last = zepin::AdmittanceAt(*copy, *analysis, zepin::AdmittanceKind::Input, end);
    EXPECT_EQ(static_cast<double>(rig.R().WorkReals[3]), static_cast<double>(base::Real6(last.g))) << band.from;
    EXPECT_EQ(static_cast<double>(rig.R().WorkReals[4]), static_cast<double>(base::Real6(last.b))) << band.from;
  }
}

// A band of more points than a count holds (1 Hz to 1E19 Hz: 1E20 points) draws
// as any long locus does, until a key ends it.
TEST(Locus, ABandBeyondCountingDrawsUntilAKey) {
  EXPECT_GT(zepin::LocusPointCount(1.0, 0.1, 1.0E19), 4.0E18);
  Rig rig("{busy 40}D");
  rig.Band(1.0, 1.0E19, 2.0, 5.0, 1.0);
  EXPECT_EQ(rig.Plot(zepin::AdmittanceKind::Input, 2), 41);
  int locus = 0;
  for (int y = 61; y <= 479; ++y)
    for (int x = 211; x < 640; ++x) locus += rig.s.G().GetPixel(x, y) == 2;
  EXPECT_GT(locus, 20);
  EXPECT_TRUE(rig.s.machine.KeyPressed());
  EXPECT_EQ(rig.s.machine.ReadKey(), 'D');
}

}  // namespace
}  // namespace zepin_test
