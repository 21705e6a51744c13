/*
 * Asks for a new chart's band, markers and reference admittance, then draws an empty grid. The
 * order of the prompts matters: the band bounds the markers, and the first marker bounds the
 * second. All answers go into the circuit record except the markers, which the caller holds.
 */
#include "zepin/chart_settings.h"

#include <string>

#include "ac/decade_below.h"
#include "ac/locus_frequency.h"
#include "ac_record/start_constants.h"
#include "base/number_format.h"
#include "zepin/draw_chart.h"

namespace zepin {

void ChartSettings(ac_record::AcCircuitRecord& r, ChartMarkers& markers, console::FieldEntry& fields,
                   graphics::Display& display, const ChartGeometry& chart) {
  console::Console& c = fields.Con();
  r.DrawColour = r.ColourScreen ? 2 : 3;
  display.SwitchScreen('A');
  c.ClrScr();

  const std::string prefix(1, UnitPrefix(r));
  c.Write("Band [" + prefix + "Hz] :");
  // Each value is shown again where it was typed: the typed text is cleared first,
  // so that none of it stays beside the value.
  const int startTyped = c.WhereX();
  const std::string unit = " in " + ac_record::FrequencyUnitName(r);
  r.BandStart = fields.ReadRealOpen(0.0, 1.0E20, "band from," + unit);
  c.GotoXY(startTyped, 1);
  c.ClrEol();
  // The prompt is 12 characters long, the prefix taking one even when it is a blank, so the value
  // starts in column 13.
  c.GotoXY(13, 1);
  const std::string startText = base::FormatFixed(r.BandStart, 7, 3);
  c.Write(startText);
  c.Write("      ");
  c.Write(std::uint8_t{196});
  c.Write("   ");
  const int endTyped = c.WhereX();
  r.BandEnd = fields.ReadRealOpen(r.BandStart, 1.0E20, "band to," + unit);
  c.GotoXY(endTyped, 1);
  c.ClrEol();
  c.GotoXY(31, 1);
  c.Write(base::FormatFixed(r.BandEnd, 7, 3));

  if (ac::WiderThanDecade(r.BandStart, r.BandEnd)) {
    r.DecadeGrid = 1;
    // A band of 30 to 500 is widened to start at 10.
    r.BandStart = ac::DecadeBelow(r.BandStart);
    c.MarkField();
    // The new start one column on, over the old one blanked.
    c.GotoXY(13, 1);
    c.Write(std::string(startText.size(), ' '));
    c.GotoXY(14, 1);
    c.WriteLine(base::FormatFixed(r.BandStart, 7, 3));
    c.GotoField(0);
  } else {
    r.DecadeGrid = 0;
  }
  // Computed from the record, so only after BandStart has its final value.
  r.FrequencyStep = ac::LocusStep(r);

  c.WriteLine();
  c.Write("1. marke [" + prefix + "Hz] :");
  // The lower bound is the start as widened: with 30 lowered to 10, a marker at 15 is accepted.
  markers.Marker1 = fields.ReadRealOpen(r.BandStart, r.BandEnd, "1st marker" + unit);
  c.WriteLine();
  c.Write("2. marke [" + prefix + "Hz] :");
  markers.Marker2 = fields.ReadRealOpen(markers.Marker1, r.BandEnd, "2nd marker" + unit);
  c.WriteLine();
  c.Write("Reference admittance [mS] :");
  // Zero is excluded because every admittance on the locus is divided by this value.
  ReferenceAdmittance(r) = fields.ReadRealOpen(0.0, 100000.0, "reference admittance in mS");

  display.SwitchScreen('G');
  DrawChart(display.Device(), chart, false, r.DrawColour);
}

}  // namespace zepin
