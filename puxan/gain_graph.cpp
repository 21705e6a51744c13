#include "puxan/gain_graph.h"

#include <cmath>
#include <string>

#include "ac/assemble_and_reduce.h"
#include "ac_record/frequency_format.h"
#include "ac/gain_db.h"
#include "ac/point_lanes.h"
#include "ac/sweep_quads.h"
#include "ac/two_port.h"
#include "base/number_format.h"
#include "base/real6.h"
#include "graphics/graph_labels.h"

namespace puxan {

using G = platform::GraphicsDevice;

namespace {

constexpr int kFrameBottom = 311;  // the frame's vertical lines reach one row lower
constexpr int kAboveRange = 9;
constexpr int kBelowRange = 311;
constexpr double kRows = kGraphBottom - kGraphTop;  // 300

// Rows of the horizontal grid: GainHigh, GainHigh - GainStep, ... down to GainLow.
void HorizontalGrid(G& g, const ac_record::AcCircuitRecord& r) {
  const double span = r.GainHigh - r.GainLow;
  const double step = r.GainStep;
  if (!(span > 0.0) || !(step > 0.0)) return;
  const double lines = std::trunc(span / step);
  const double dy = kRows * step / span;
  if (dy < 1.0) {
    // Lines closer than a row: every row down to the last line holds one, as the
    // line-by-line loop would draw them, without its count of lines.
    const long last = base::RoundHalfAway(kGraphTop + lines * dy);
    for (long y = kGraphTop; y <= last; ++y) g.Line(kGraphLeft, static_cast<int>(y), kGraphRight, static_cast<int>(y));
    return;
  }
  for (long k = 0; k <= static_cast<long>(lines); ++k) {
    const int y = static_cast<int>(base::RoundHalfAway(kGraphTop + k * dy));
    g.Line(kGraphLeft, y, kGraphRight, y);
  }
}

int Column(double f, double start, double pixelsPerNeper) {
  const double x = std::log(f / start) * pixelsPerNeper;
  if (!(x < 2.0 * kGraphColumns)) return kGraphRight + kGraphColumns;
  return static_cast<int>(base::RoundHalfAway(x)) + kGraphLeft;
}

// Vertical lines from BandStart every FrequencyStep (growing tenfold each decade
// with the decade grid) until the frequency passes BandEnd.
void VerticalGrid(G& g, ac_record::AcCircuitRecord& r) {
  const double start = r.BandStart;
  const double end = r.BandEnd;
  if (!(start > 0.0) || !(end > start) || !(r.FrequencyStep > 0.0)) return;
  const double xs = kGraphColumns / std::log(end / start);
  double step = r.FrequencyStep;
  double f = start;
  int previous = -1;
  do {
    const int x = Column(f, start, xs);
    if (x != previous) {
      g.Line(x, kGraphTop, x, kGraphBottom);
    } else if (r.DecadeGrid != 1) {
      // Several lines in one column: go on from the last frequency before the next
      // column, so a step far below a pixel's width ends in one pass of the columns.
      const double nextColumn = start * std::exp((x - kGraphLeft + 0.5) / xs);
      const double skipped = std::floor((nextColumn - f) / step) - 1.0;
      if (skipped > 0.0) f += skipped * step;
    }
    previous = x;
    if (r.DecadeGrid == 1 && 10.0 * step <= f) step = 10.0 * step;
    const double next = f + step;
    if (!(next > f)) break;  // a step too small to move the frequency
    f = next;
  } while (f <= end);
  r.FrequencyStep = step;
}

std::string FrequencyLabel(const console::Console& c, const ac_record::AcCircuitRecord& r, const char* prefix, double f,
                           const char* after) {
  const ac_record::FrequencyReading v = ac_record::FormatFrequency(r, f);
  return c.FormatValueLabel(prefix, v.Value, std::string(1, v.Letter) + "Hz" + after);
}

double HertzPerUnit(int frequencyUnit) {
  if (frequencyUnit == 2) return 1e3;
  if (frequencyUnit == 3) return 1e6;
  return 1.0;
}

// The readout's series of this curve: its gain in dB and, for the voltage gain, its
// phase; named as the export tool's table names them, later curves numbered.
struct CurveSeries {
  int gain = -1;
  int phase = -1;
};

CurveSeries AddCurve(platform::GraphReadout& out, char g) {
  const bool phase = g != 'P';
  const int number = out.SeriesCount() / (phase ? 2 : 1) + 1;
  const std::string name = std::string(g == 'P' ? "Ap" : "Au") + (number > 1 ? " (" + std::to_string(number) + ")" : "");
  CurveSeries c;
  c.gain = out.AddSeries(name, "dB");
  if (phase && c.gain >= 0) c.phase = out.AddSeries(name + " phase", "deg");
  return c;
}

}  // namespace

void DrawFrame(G& g, const console::Console& c, ac_record::AcCircuitRecord& r) {
  if (r.CurrentKind != 'N') {
    g.SetColor(kFrameColour);
    g.Line(kGraphLeft, kGraphTop, kGraphLeft, kFrameBottom);
    g.Line(kGraphRight, kGraphTop, kGraphRight, kFrameBottom);
    g.SetLineStyle(G::kDottedLine, 1, G::kNormalWidth);
    HorizontalGrid(g, r);
    VerticalGrid(g, r);
  }
  DrawLabels(g, c, r);
}

void DrawLabels(G& g, const console::Console& c, ac_record::AcCircuitRecord& r) {
  graphics::GraphLabels labels;
  labels.top = c.FormatValueLabel(" ", r.GainHigh, "dB");
  labels.stepWordColumn = 30;
  labels.step = c.FormatValueLabel(" ", r.GainStep, "dB");
  labels.bottom = c.FormatValueLabel(" ", r.GainLow, "dB");
  labels.bandStart = FrequencyLabel(c, r, " ", r.BandStart, "");
  labels.bandStepColumn = 256;
  // The decade grid's step grows along the band: no one step to name.
  if (r.DecadeGrid == 0) labels.bandStep = FrequencyLabel(c, r, "(step ", r.FrequencyStep, ")");
  labels.bandEnd = FrequencyLabel(c, r, " ", r.BandEnd, "");
  graphics::DrawGraphLabels(g, labels, r.ColourScreen == 1 ? 8 : kFrameColour, r.DrawColour);
}

int DbToPixel(ac_record::AcCircuitRecord& r, const ac::AcAnalysis& a, char g) {
  const double square = a.Work.GainSquared;
  const double value = g == 'P' ? ac::DbOfPower(r, square) : ac::DbOfSquare(r, square);
  const double y = kGraphBottom - (value - r.GainLow) * kRows / (r.GainHigh - r.GainLow);
  if (!(y <= kGraphBottom + 0.5)) return kBelowRange;
  if (!(y >= kGraphTop - 0.5)) return kAboveRange;
  const int row = static_cast<int>(base::RoundHalfAway(y));
  if (row > kGraphBottom) return kBelowRange;
  if (row < kGraphTop) return kAboveRange;
  return row;
}

void Sweep(Session& s, char g) {
  ac_record::AcCircuitRecord& r = s.record;
  G& d = s.Device();
  const double q = std::exp(std::log(r.BandEnd / r.BandStart) / kGraphColumns);
  d.SetColor(r.DrawColour);
  d.SetLineStyle(G::kSolidLine, 0, G::kNormalWidth);
  ac::SweepQuads& quads = s.quads;
  // The columns go four at a time through the analysis where the four points allow
  // it (each still gets the bits of its own analysis), else one by one; either way
  // each is drawn, and the keys tested, before the next.
  platform::GraphReadout& readout = s.machine.Readout();
  const CurveSeries series = AddCurve(readout, g);
  const double hertzPerUnit = HertzPerUnit(r.FrequencyUnit);
  double f = r.BandStart;
  int k = 0;
  while (k <= kGraphColumns) {
    const int count = kGraphColumns + 1 - k < 4 ? kGraphColumns + 1 - k : 4;
    double frequency[4];
    for (int i = 0; i < count; ++i) {
      if (k + i > 0) f *= q;
      frequency[i] = f;
    }
    double ratios[4];
    ac::RecordedRatios(r, frequency, ratios, count);
    const bool four = count == 4 && quads.Take(r, s.analysis, ratios);
    for (int i = 0; i < count; ++i, ++k) {
      r.FrequencyRatio = ratios[i];
      if (four) {
        // The record as the analysis of this point alone leaves it: its ratio, and
        // the node order and pivot position all four points share.
        for (int y = 0; y < 4; ++y) {
          s.analysis.BlockG.y[y] = quads.Quad().G[i][y];
          s.analysis.BlockB.y[y] = quads.Quad().B[i][y];
        }
      } else {
        ac::AssembleAndReduce(r, s.analysis);
      }
      const double square = ac::VoltageGain(r, s.analysis);
      // The readout's values as the export tool's table has them: the voltage gain
      // as the record keeps it in dB, the power gain and phase as computed.
      const double db =
          g == 'P' ? ac::DbOfPower(r, square) : static_cast<double>(base::Real6(ac::DbOfSquare(r, square)));
      readout.SetX(kGraphLeft + k, static_cast<double>(r.FrequencyRatio) * r.ReferenceFrequency * hertzPerUnit);
      readout.SetValue(series.gain, kGraphLeft + k, db);
      readout.SetValue(series.phase, kGraphLeft + k, ac::UnroundedPhase(s.analysis.Work));
      const int y = DbToPixel(r, s.analysis, g);
      if (k == 0) {
        d.MoveTo(kGraphLeft, y);
      } else {
        d.LineTo(kGraphLeft + k, y);
        if (s.machine.KeyPressed()) return;
      }
    }
  }
}

}  // namespace puxan
