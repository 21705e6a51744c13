// The graph readout the programs publish: a column's values, the point nearest the
// pointer, the CSV of them all, and a long locus kept within its reserved storage.
#include "platform/machine/graph_readout.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

using platform::GraphReadout;

TEST(GraphReadout, ReadsOutAColumnsValuesAndNothingBesideTheCurves) {
  GraphReadout r;
  EXPECT_EQ("", r.TextAt(150, 100));
  r.StartColumns("t", "s");
  const int a = r.AddSeries("V(n2)", "V");
  const int b = r.AddSeries("V(n1)", "V");
  for (int c = 100; c <= 102; ++c) {
    r.SetX(c, (c - 100) * 1e-6);
    r.SetValue(a, c, 0.25 * (c - 100));
  }
  r.SetValue(b, 100, 1.0);  // the second curve ended after its first column
  EXPECT_EQ("t 0 s  V(n2) 0 V  V(n1) 1 V", r.TextAt(100, 5));
  EXPECT_EQ("t 2e-06 s  V(n2) 0.5 V", r.TextAt(102, 300));
  EXPECT_EQ("", r.TextAt(99, 100));
  EXPECT_EQ("", r.TextAt(103, 100));
  EXPECT_EQ("", r.TextAt(-1, 100));
  EXPECT_EQ("", r.TextAt(5000, 100));
  EXPECT_EQ("t [s],V(n2) [V],V(n1) [V]\n0,0,1\n9.9999999999999995e-07,0.25,\n1.9999999999999999e-06,0.5,\n", r.Csv());
  r.Clear();
  EXPECT_EQ("", r.TextAt(100, 5));
  EXPECT_EQ("", r.Csv());
}

TEST(GraphReadout, TakesAtMostItsSeries) {
  GraphReadout r;
  EXPECT_EQ(-1, r.AddSeries("x", "")) << "no graph started";
  r.StartColumns("f", "Hz");
  for (int i = 0; i < GraphReadout::kSeries; ++i) EXPECT_EQ(i, r.AddSeries("Au", "dB"));
  EXPECT_EQ(-1, r.AddSeries("Au", "dB"));
  r.SetValue(-1, 100, 1.0);  // ignored, as are columns off the screen
  r.SetValue(0, GraphReadout::kColumns, 1.0);
  r.SetX(GraphReadout::kColumns, 1.0);
}

TEST(GraphReadout, ReadsOutThePointNearestThePointer) {
  GraphReadout r;
  r.StartPoints({"f", "g", "b", "", ""}, {"Hz", "", "", "", ""});
  r.AddPoint(10, 10, {100.0, 0.5, -0.25, 0, 0});
  r.AddPoint(10, 10, {110.0, 0.5, -0.25, 0, 0});  // on the same pixel: not kept
  r.AddPoint(50, 20, {200.0, 1.0, 0.125, 0, 0});
  EXPECT_EQ(2, r.PointCount());
  EXPECT_EQ("f 100 Hz  g 0.5  b -0.25", r.TextAt(0, 0));
  EXPECT_EQ("f 200 Hz  g 1  b 0.125", r.TextAt(45, 30));
  EXPECT_EQ("f [Hz],g,b\n100,0.5,-0.25\n200,1,0.125\n", r.Csv());
}

TEST(GraphReadout, WritesOnlyTheTablesColumnsOfPoints) {
  GraphReadout r;
  r.StartPoints({"f", "g in", "b in", "G in", "B in"}, {"Hz", "", "", "mS", "mS"}, 3);
  r.AddPoint(10, 10, {100.0, 0.5, -0.25, 5.0, -2.5});
  EXPECT_EQ("f 100 Hz  g in 0.5  b in -0.25  G in 5 mS  B in -2.5 mS", r.TextAt(0, 0));
  EXPECT_EQ("f [Hz],g in,b in\n100,0.5,-0.25\n", r.Csv());
}

TEST(GraphReadout, SaysTheDifferenceBetweenTwoMarkers) {
  GraphReadout r;
  EXPECT_EQ("", r.DifferenceText({100, 0}, {101, 0}));
  r.StartColumns("f", "Hz");
  const int gain = r.AddSeries("Au", "dB");
  const int later = r.AddSeries("Au (2)", "dB");
  r.SetX(100, 1000.0);
  r.SetX(300, 1500.0);
  r.SetValue(gain, 100, -3.0);
  r.SetValue(gain, 300, -9.5);
  r.SetValue(later, 300, 1.0);  // not at the first marker: no difference
  EXPECT_EQ("\xCE\x94" "f 500 Hz  \xCE\x94" "Au -6.5 dB", r.DifferenceText({100, 7}, {300, 200}));
  EXPECT_EQ("\xCE\x94" "f -500 Hz  \xCE\x94" "Au 6.5 dB", r.DifferenceText({300, 7}, {100, 7}));
  EXPECT_EQ("", r.DifferenceText({100, 7}, {99, 7}));

  r.StartPoints({"f", "g", "", "", ""}, {"Hz", "", "", "", ""});
  r.AddPoint(10, 10, {100.0, 0.5, 0, 0, 0});
  r.AddPoint(50, 20, {250.0, 1.0, 0, 0, 0});
  EXPECT_EQ("\xCE\x94" "f 150 Hz  \xCE\x94" "g 0.5", r.DifferenceText({0, 0}, {60, 25}));
}

TEST(GraphReadout, ALongLocusIsThinnedWithinItsStorage) {
  GraphReadout r;
  r.StartPoints({"f", "", "", "", ""}, {"", "", "", "", ""});
  const int n = 5 * GraphReadout::kPoints;
  for (int k = 0; k < n; ++k) r.AddPoint(k % 600, k / 600, {static_cast<double>(k), 0, 0, 0, 0});
  EXPECT_LE(r.PointCount(), GraphReadout::kPoints);
  EXPECT_GE(r.PointCount(), GraphReadout::kPoints / 4);
  // Every point kept is one offered at its own place, so the nearest still names its own frequency.
  const std::string text = r.TextAt(0, 0);
  EXPECT_EQ("f 0", text);
}

}  // namespace
