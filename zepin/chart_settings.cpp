#include "zepin/chart_settings.h"

#include <string>

#include "ac/decade_below.h"
#include "ac/locus_frequency.h"
#include "ac/start_constants.h"
#include "platform/base/number_format.h"
#include "zepin/draw_chart.h"

namespace zepin {

void ChartSettings(ac::AcCircuitRecord& r, ChartMarkers& markers, console::FieldEntry& fields,
                   graphics::Display& display, const ChartGeometry& chart) {
  console::Console& c = fields.Con();
  r.DrawColour = r.ColourScreen ? 2 : 3;
  display.SwitchScreen('A');
  c.ClrScr();

  const std::string prefix(1, UnitPrefix(r));
  c.Write("Band [" + prefix + "Hz] :");
  const std::string unit = " in " + ac::FrequencyUnitName(r);
  r.BandStart = fields.ReadRealOpen(0.0, 1.0E20, "band from," + unit);
  c.GotoXY(13, 1);
  c.Write(platform::FormatFixed(r.BandStart, 7, 3));
  c.Write("      ");
  c.Write(std::uint8_t{196});
  c.Write("   ");
  r.BandEnd = fields.ReadRealOpen(r.BandStart, 1.0E20, "band to," + unit);
  c.GotoXY(31, 1);
  c.Write(platform::FormatFixed(r.BandEnd, 7, 3));

  if (static_cast<double>(r.BandEnd) / static_cast<double>(r.BandStart) > 10.0) {
    r.DecadeGrid = 1;
    r.BandStart = ac::DecadeBelow(r.BandStart);
    c.MarkField();
    c.GotoXY(14, 1);
    c.WriteLine(platform::FormatFixed(r.BandStart, 7, 3));
    c.GotoField(0);
  } else {
    r.DecadeGrid = 0;
  }
  r.FrequencyStep = ac::LocusStep(r);

  c.WriteLine();
  c.Write("1. marke [" + prefix + "Hz] :");
  markers.Marker1 = fields.ReadRealOpen(r.BandStart, r.BandEnd, "1st marker" + unit);
  c.WriteLine();
  c.Write("2. marke [" + prefix + "Hz] :");
  markers.Marker2 = fields.ReadRealOpen(markers.Marker1, r.BandEnd, "2nd marker" + unit);
  c.WriteLine();
  c.Write("Reference admittance [mS] :");
  ReferenceAdmittance(r) = fields.ReadRealOpen(0.0, 100000.0, "reference admittance in mS");

  display.SwitchScreen('G');
  DrawChart(display.Device(), chart, false, r.DrawColour);
}

}  // namespace zepin
