#include "puxan/change_menu.h"

#include <string_view>

#include "ac_program/change_dialogue.h"
#include "ac_program/reload_keeping_graph.h"
#include "console/banner.h"
#include "console/prompt_help.h"
#include "graphics/curve_colour.h"
#include "graphics/display.h"
#include "puxan/gain_graph.h"
#include "shell/change_line.h"

namespace puxan {

namespace {

// The command keys set the circuit's current kind to the letters the menu state
// takes for them (tErminate Z, Nodes U, File S, Quit K).
constexpr ac_program::AcChangeTexts kChange{true, true, "\n\r", {'Z', 'U', 'S', 'K'}, "tErminate, Nodes, File, Quit;",
                                            "", "Output nodes", "Save to disk ? "};

}  // namespace

void ChangeMenu(Session& s) {
  // Not white, the graph's paper, where a curve would not be seen.
  graphics::NextCurveColour(s.record.DrawColour, s.record.ColourScreen, {graphics::kPaperColour, kFrameColour});
  ac_program::ChangeDialogue(s.console, s.entry, s.record, kChange,
                             [&s](std::string_view kinds, const ac_program::AcChangeTexts& texts) {
                               shell::WriteChangeLine(s.console, kinds, texts.commands, texts.plainLead);
                               return shell::ReadChangeKey(s.console, "ENFQ", kinds);
                             });
}

void ReloadKeepingGraph(Session& s) {
  ac_program::KeptFields kept;
  const ac_program::KeptField fields[] = {AC_KEPT_FIELD(BandStart), AC_KEPT_FIELD(BandEnd),    AC_KEPT_FIELD(FrequencyStep),
                                  AC_KEPT_FIELD(GainLow),   AC_KEPT_FIELD(GainHigh),   AC_KEPT_FIELD(GainStep),
                                  AC_KEPT_FIELD(DecadeGrid), AC_KEPT_FIELD(DrawColour)};
  for (const ac_program::KeptField& f : fields) kept.fields[kept.count++] = f;
  ac_program::ReloadKeepingGraph(s.console, s.circuitFile, s.fileSettings, s.record, kept);
}

}  // namespace puxan
