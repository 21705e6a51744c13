#include "zepin/change_menu.h"

#include <cstddef>
#include <string_view>

#include "ac_program/change_dialogue.h"
#include "ac_program/reload_keeping_graph.h"
#include "graphics/curve_colour.h"
#include "shell/change_line.h"
#include "zepin/draw_chart.h"

namespace zepin {

namespace {

// Only File sets the circuit's current kind (to S, the menu state's load).
constexpr ac_program::AcChangeTexts kChange{false, false, "\r\n", {0, 0, 'S', 0}, "erm. resistance, Nodes, File;",
                                            "T", "output nodes", "Save values to disk ? "};

}  // namespace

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
  // Not the chart's background or grid, where a locus would not be seen.
  graphics::NextCurveColour(r.DrawColour, r.ColourScreen, {kChartBackground, kGridColour});
  ac_program::ChangeDialogue(s.console, s.entry, r, kChange,
                             [&s](std::string_view kinds, const ac_program::AcChangeTexts& texts) {
                               shell::WriteChangeLine(s.console, kinds, texts.commands, texts.plainLead);
                               return shell::ReadChangeKey(s.console, "ENFQ", kinds);
                             });
}

}  // namespace zepin
