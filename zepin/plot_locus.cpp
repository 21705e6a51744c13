#include "zepin/plot_locus.h"

#include <string>

#include "base/number_format.h"
#include "zepin/chart_point.h"
#include "zepin/locus_admittance.h"
#include "zepin/locus_points.h"
#include "zepin/readout.h"

namespace zepin {

using G = platform::GraphicsDevice;

long long PlotLocus(const LocusRun& run) {
  ac_record::AcCircuitRecord& r = run.record;
  G& g = run.machine.Graphics();
  const char prefix = UnitPrefix(r);
  auto admittance = [&](double f) { return AdmittanceAt(r, run.analysis, run.kind, f); };

  g.SetTextJustify(G::kLeftText, G::kCenterText);
  g.SetColor(r.DrawColour);

  const Normalised m1 = admittance(run.markers.Marker1);
  const ScreenPoint p1 = ChartPoint(run.chart, m1.g, m1.b);
  g.MoveTo(p1.x, p1.y - 3);
  g.LineRel(4, 6);
  g.LineRel(-8, 0);
  g.LineRel(4, -6);

  const Normalised m2 = admittance(run.markers.Marker2);
  const ScreenPoint p2 = ChartPoint(run.chart, m2.g, m2.b);
  g.Circle(p2.x, p2.y, 3);

  const double start = r.BandStart;
  const double end = r.BandEnd;
  const Normalised first = admittance(start);
  ScreenPoint previous = ChartPoint(run.chart, first.g, first.b);
  g.MoveTo(previous.x, previous.y);

  ShowReadout(g, prefix, start, first.g, first.b, 10);
  ShowReadout(g, prefix, run.markers.Marker1, m1.g, m1.b, 20);
  g.MoveTo(4, 15);
  g.LineRel(3, 6);
  g.LineRel(-6, 0);
  g.LineRel(3, -6);
  ShowReadout(g, prefix, run.markers.Marker2, m2.g, m2.b, 30);
  g.Circle(4, 25, 3);
  const Normalised last = admittance(end);
  ShowReadout(g, prefix, end, last.g, last.b, 40);
  g.OutTextXY(10, 55, "refer. admit. " + base::FormatFixed(ReferenceAdmittance(r), 7, 3) + " mS.");

  const ac::Locus locus = ac::LocusOf(r);
  // The readout beside the screen: each point's frequency, normalised admittance and
  // the admittance in mS, named as the export tool's locus table names them.
  platform::GraphReadout& readout = run.machine.Readout();
  const std::string side = run.kind == AdmittanceKind::Input ? " in" : " out";
  // The table (Csv) has the export tool's columns for this chart: f, g and b.
  readout.StartPoints({"f", "g" + side, "b" + side, "G" + side, "B" + side}, {"Hz", "", "", "mS", "mS"}, 3);
  const double hertzPerUnit = r.FrequencyUnit == 3 ? 1e6 : r.FrequencyUnit == 2 ? 1e3 : 1.0;
  const double reference = ReferenceAdmittance(r);
  LocusPoints points(r, run.analysis, run.kind, locus, run.workers);
  long long drawn = 0;
  Normalised y = first;
  ScreenPoint p = previous;
  while (drawn < points.Count()) {
    y = points.At(drawn);
    p = ChartPoint(run.chart, y.g, y.b);
    readout.AddPoint(p.x, p.y, {locus.Frequency(drawn) * hertzPerUnit, y.g, y.b, y.g * reference, y.b * reference});
    g.Line(previous.x, previous.y, p.x, p.y);
    previous = p;
    ++drawn;
    // The key is only noticed: it answers the prompt after the chart.
    if (run.machine.KeyPressed()) break;
  }
  points.Stop();

  // The work values of the record: the frequency stepped past the last point drawn
  // (each pass steps before the end test), and that point's admittance and place.
  const double f = LocusFrequency(start, locus.step, drawn);
  r.NumericFrequency = f;
  r.FrequencyRatio = f / static_cast<double>(r.ReferenceFrequency);
  r.WorkReals[3] = y.g;
  r.WorkReals[4] = y.b;
  r.GraphPixels[1] = static_cast<std::int16_t>(previous.y);
  r.GraphPixels[2] = static_cast<std::int16_t>(p.y);
  r.GraphPixels[4] = static_cast<std::int16_t>(previous.x);
  r.GraphPixels[5] = static_cast<std::int16_t>(p.x);
  return drawn;
}

}  // namespace zepin
