#include "zepin/change_menu.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>

#include "ac_program/reload_keeping_graph.h"
#include "base/number_format.h"
#include "graphics/curve_colour.h"
#include "shell/change_line.h"
#include "zepin/draw_chart.h"

namespace zepin {

namespace {
constexpr char kOhm = '\xEA';
}

void ReloadKeepingGraph(Session& s) {
  // The band, its step and the reference admittance with the two reals after it:
  // a chart kept over the load is drawn on with the settings it was drawn with.
  // The locus colour, which the Change menu has just stepped, is kept too, so that
  // the new locus stands out from the old one as after any other change (the load
  // would set the adapter's first colour again).
  ac_program::KeptFields kept;
  const ac_program::KeptField fields[] = {AC_KEPT_FIELD(BandStart), AC_KEPT_FIELD(BandEnd),  AC_KEPT_FIELD(FrequencyStep),
                                  AC_KEPT_FIELD(GainLow),   AC_KEPT_FIELD(GainHigh), AC_KEPT_FIELD(GainStep),
                                  AC_KEPT_FIELD(DrawColour)};
  static_assert(offsetof(ac_record::AcCircuitRecord, GainLow) == 132, "the reference admittance's place");
  for (const ac_program::KeptField& f : fields) kept.fields[kept.count++] = f;
  ac_program::ReloadKeepingGraph(s.console, s.circuitFile, s.fileSettings, s.Rec(), kept);
}

void ChangeMenu(Session& s) {
  ac_record::AcCircuitRecord& r = s.Rec();
  console::Console& c = s.console;
  c.GotoXY(17, 1);
  r.LastMode = 'Z';
  // Not the chart's background or grid, where a locus would not be seen.
  graphics::NextCurveColour(r.DrawColour, r.ColourScreen, {kChartBackground, kGridColour});

  c.Write(13);
  c.Write(10);
  c.WriteLine();
  c.TextColor(7);
  c.MarkAndSkip(15);
  const int kinds = std::min<int>(r.KindCount, sizeof r.KindOrder);
  const std::string_view order(r.KindOrder, static_cast<std::size_t>(kinds));
  shell::WriteChangeLine(c, order, "erm. resistance, Nodes, File;", "T");
  const char key = shell::ReadChangeKey(c, "ENFQ", order);
  c.ClrScr();
  if (key == 'E') {
    c.Write("Rg = " + base::FormatFixed(r.SourceResistance, 8, 3) + " k" + kOhm);
    c.WriteLine(", Rl = " + base::FormatFixed(r.LoadResistance, 8, 3) + " k" + kOhm);
    s.entry.EnterResistances();
  } else if (key == 'N') {
    c.WriteLine("Input nodes : " + std::to_string(r.InputPlus) + " - " + std::to_string(r.InputMinus) +
                ", output nodes : " + std::to_string(r.OutputPlus) + " - " + std::to_string(r.OutputMinus));
    s.entry.EnterNodes(true);
    c.WriteLine();
  } else if (key == 'F') {
    r.CurrentKind = 'S';
  } else if (key != 'Q') {
    r.CurrentKind = key;
    const int choice = s.entry.ChooseElement();
    if (choice > 0) s.entry.EnterKind(choice);
    else if (choice == ac_program::kRemoveChoice) s.entry.RemoveElement();
    s.entry.AskSave("Save values to disk ? ");
  }
  c.DelLine();
}

}  // namespace zepin
