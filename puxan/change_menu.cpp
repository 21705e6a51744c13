#include "puxan/change_menu.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>

#include "ac_program/reload_keeping_graph.h"
#include "console/banner.h"
#include "console/prompt_help.h"
#include "graphics/curve_colour.h"
#include "graphics/display.h"
#include "base/number_format.h"
#include "puxan/gain_graph.h"
#include "shell/change_line.h"

namespace puxan {

namespace {

// The letters the menu state takes for its commands.
constexpr char kTerminate = 'Z', kNodes = 'U', kFile = 'S', kQuit = 'K';

// The circuit's kinds in the order they were entered.
std::string_view Kinds(const ac_record::AcCircuitRecord& r) {
  return {r.KindOrder, std::min<std::size_t>(r.KindCount, sizeof r.KindOrder)};
}

// The key of a command, or a kind letter of the circuit.
char ReadChoice(Session& s) {
  const ac_record::AcCircuitRecord& r = s.record;
  const char key = shell::ReadChangeKey(s.console, "ENFQ", Kinds(r));
  switch (key) {
    case 'E': return kTerminate;
    case 'N': return kNodes;
    case 'F': return kFile;
    case 'Q': return kQuit;
    default: return key;
  }
}

void ChangeKind(Session& s, char kind) {
  ac_record::AcCircuitRecord& r = s.record;
  r.CurrentKind = kind;
  r.ChangeKindChosen = 1;
  const int choice = s.entry.ChooseElement();
  if (choice > 0) {
    s.entry.EnterKind(choice);
  } else if (choice == ac_program::kRemoveChoice) {
    s.entry.RemoveElement();
  }
  s.entry.AskSave("Save to disk ? ");
}

void ChangeResistances(Session& s) {
  const ac_record::AcCircuitRecord& r = s.record;
  using base::FormatFixed;
  s.console.WriteLine("Rg = " + FormatFixed(r.SourceResistance, 8, 3) + " k\xEA" + ", Rl = " +
                      FormatFixed(r.LoadResistance, 8, 3) + " k\xEA");
  s.entry.EnterResistances();
}

void ChangeNodes(Session& s) {
  const ac_record::AcCircuitRecord& r = s.record;
  using base::FormatInt;
  s.console.WriteLine("Input nodes : " + FormatInt(r.InputPlus, 0) + " - " + FormatInt(r.InputMinus, 0) +
                      ", Output nodes : " + FormatInt(r.OutputPlus, 0) + " - " + FormatInt(r.OutputMinus, 0));
  s.entry.EnterNodes(true);
  s.console.WriteLine();
}

}  // namespace

void ChangeMenu(Session& s) {
  ac_record::AcCircuitRecord& r = s.record;
  console::Console& c = s.console;
  c.DelLine();
  c.GotoXY(17, 1);
  r.ChangeKindChosen = 0;
  r.LastMode = 'Z';
  // Not white, the graph's paper, where a curve would not be seen.
  graphics::NextCurveColour(r.DrawColour, r.ColourScreen, {graphics::kPaperColour, kFrameColour});

  c.Write(10);
  c.Write(13);
  c.WriteLine();
  c.TextColor(7);
  c.MarkAndSkip(15);
  shell::WriteChangeLine(c, Kinds(r), "tErminate, Nodes, File, Quit;");

  const char key = ReadChoice(s);
  r.CurrentKind = key;
  c.ClrScr();
  switch (key) {
    case kTerminate: ChangeResistances(s); break;
    case kNodes: ChangeNodes(s); break;
    case kFile: break;  // the main menu loads the circuit at its next turn
    case kQuit: break;
    default: ChangeKind(s, key); break;
  }
  c.DelLine();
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
