#include "zepin/zepin_program.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "ac_program/reload_keeping_graph.h"
#include "ac_record/start_constants.h"
#include "console/banner.h"
#include "console/program_run.h"
#include "console/prompt_help.h"
#include "graphics/curve_colour.h"
#include "graphics/picture_offer.h"
#include "graphics/start_screens.h"
#include "base/number_format.h"
#include "platform/run/runner.h"
#include "zepin/chart_settings.h"
#include "zepin/draw_chart.h"
#include "zepin/plot_locus.h"
#include "zepin/readout.h"

namespace zepin {

namespace {
constexpr char kOhm = '\xEA';
}

ZepinProgram::ZepinProgram(platform::Machine& machine) : session_(machine) {}

void ZepinProgram::Run() {
  console::RunProgram(session_.sets, [this] {
    StartUp();
    Banner();
    InputChoice();
    MainMenu();
  });
}

void ZepinProgram::StartUp() {
  Session& s = session_;
  ac_record::AcCircuitRecord& r = s.Rec();
  s.console.ClrScr();
  graphics::StartScreens(s.display, r.DrawColour, r.ColourScreen);
  s.chart = ChartGeometryFor(s.display.Mode480());

  ac_record::SetUnitLetters(r);
  ac_record::SetAllowedKinds(r);
  r.UsedElements.Set("");
  s.console.ClrScr();
  r.LastMode = 'N';
  r.LastGraph = 'B';
  r.CircuitFileName.Set("");
  r.PictureFileName.Set("");
  s.files.circuitFileName.clear();
  s.files.pictureFileName.clear();
}

void ZepinProgram::Banner() {
  const console::BannerLayout layout{.title = std::string(6, ' ') + "Z E P I N" + std::string(6, ' '),
                                     .subtitleColumn = 14,
                                     .subtitle = " - admittance response of electronic circuits -",
                                     .version = "[V 3.2]",
                                     .creditColumn = 8,
                                     .creditBlanks = 0,
                                     .middleLineColumn = 26,
                                     .inputQuestion = "Input from keybord or disk ?"};
  console::WriteBanner(session_.console, layout, session_.Rec().ColourScreen);
}

void ZepinProgram::InputChoice() {
  Session& s = session_;
  ac_record::AcCircuitRecord& r = s.Rec();
  const char key = [&s] {
    const console::PromptKeys keys(s.console, s.console.Description().help.inputChoice);
    return console::WaitForKey(s.console, "KD");
  }();
  s.console.GotoXY(1, s.console.WhereY());
  s.console.DelLine();
  s.console.Write(13);
  s.console.WriteLine();
  if (key == 'K') {
    s.entry.EnterCircuit();
  } else {
    const console::LoadResult loaded = s.circuitFile.LoadCircuit();
    r.PictureFileName.Set("");
    s.files.pictureFileName.clear();
    // No circuit to start from: the program ends.
    if (loaded != console::LoadResult::Loaded) throw platform::ProgramHalt{0};
  }
  r.NoFileFlag = 0;
  s.files.noFileFlag = 0;
}

void ZepinProgram::ReloadKeepingGraph() {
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
  Session& s = session_;
  ac_program::ReloadKeepingGraph(s.console, s.circuitFile, s.fileSettings, s.Rec(), kept);
}

void ZepinProgram::MainMenu() {
  Session& s = session_;
  ac_record::AcCircuitRecord& r = s.Rec();
  console::Console& c = s.console;
  for (;;) {
    if (r.CurrentKind == 'S') ReloadKeepingGraph();
    c.GotoXY(10, 25);
    c.TextColor(7);
    c.WriteMenuLine("Input admittance / Output admittance / Change / List / Quit");
    c.EraseMenuComma();
    const char key = [&c] {
      const console::PromptKeys keys(c, c.Description().help.mainMenu);
      return console::WaitForKey(c, "IOCLQ");
    }();
    r.LastKey = key;
    c.ClrScr();
    switch (key) {
      case 'I': ChartCommand('S'); break;
      case 'O': ChartCommand('Y'); break;
      case 'C': ChangeMenu(); break;
      case 'L': s.entry.WriteListing(); break;
      default:
        c.TextColor(15);
        c.TextBackground(0);
        c.ClrScr();
        return;
    }
  }
}

void ZepinProgram::ChartCommand(char key) {
  Session& s = session_;
  ac_record::AcCircuitRecord& r = s.Rec();
  graphics::Display& d = s.display;
  s.machine.Readout().Clear();  // until the locus is drawn: nothing to read out
  d.SwitchScreen('G');

  bool clear = true;
  // A circuit of another frequency unit (Change -> File) gets a new chart: its band
  // would be read in the old chart's unit.
  if (key == r.LastGraph && r.LastMode == 'Z' && r.FrequencyUnit == s.chartUnit) {
    d.RestoreGraph();
    d.Device().SetColor(r.DrawColour);
    d.ShowStatus("* * To clear old graph ? * *");
    const console::PromptKeys keys(s.console, s.console.Description().help.clearOldGraph);
    clear = s.console.AskChoice("YNN") == 'Y';
    d.ClearStatusLine();
  }
  if (clear || key != r.LastGraph) {
    d.SwitchScreen('G');
    ChartSettings(r, s.markers, s.fields, d, s.chart);
  } else {
    d.ClearReadout(kReadoutRight, kReadoutBottom);
    DrawChart(d.Device(), s.chart, true, r.DrawColour);
  }

  d.ShowStatus("[ any key -> Break ]");
  PlotLocus({s.machine, r, *s.analysis, s.chart, s.markers,
             key == 'S' ? AdmittanceKind::Input : AdmittanceKind::Output, s.locusWorkers});

  graphics::OfferPicture(d, s.annotator, "Text / Save to disk / Don't save", [&s, &r] {
    const std::string used = r.UsedElements.Str();
    s.pictures.SavePicture(console::ChooseRules{used, false}, {});
  });

  r.LastGraph = key;
  r.LastMode = key;
  s.chartUnit = r.FrequencyUnit;
  d.ClearStatusLine();
  d.SwitchScreen('A');
}

void ZepinProgram::ChangeMenu() {
  Session& s = session_;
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
  c.Write(" Change: ");
  const int kinds = std::min<int>(r.KindCount, sizeof r.KindOrder);
  for (int i = 0; i < kinds; ++i) c.WriteMenuLine(std::string(1, r.KindOrder[i]));
  c.TextColor(7);
  c.Write('T');
  c.WriteMenuLine("erm. resistance, Nodes, File;");
  c.EraseMenuComma();

  const std::string_view order(r.KindOrder, static_cast<std::size_t>(kinds));
  char key = 0;
  {
    const console::PromptKeys keys(c, c.Description().help.changeMenu);
    c.ExpectKeys("ENFQ" + std::string(order));
    for (;;) {
      key = c.ReadUpperKey();
      if (key == 'E' || key == 'N' || key == 'F' || key == 'Q') break;
      if (key >= 'A' && key <= 'Z' && order.find(key) != std::string_view::npos) break;
    }
  }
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
