#include "zepin/zepin_program.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "ac/start_constants.h"
#include "console/banner_text.h"
#include "platform/base/number_format.h"
#include "platform/runner.h"
#include "zepin/chart_settings.h"
#include "zepin/draw_chart.h"
#include "zepin/plot_locus.h"

namespace zepin {

namespace {
constexpr char kOhm = '\xEA';
}

ZepinProgram::ZepinProgram(platform::Machine& machine) : session_(machine) {}

void ZepinProgram::Run() {
  try {
    StartUp();
    Banner();
    InputChoice();
    MainMenu();
  } catch (const platform::ProgramHalt&) {
    session_.sets.SelectRomFont();
    throw;
  }
  session_.sets.SelectRomFont();
}

void ZepinProgram::StartUp() {
  Session& s = session_;
  ac::AcCircuitRecord& r = s.Rec();
  s.console.ClrScr();
  s.display.CheckAdapter();
  s.chart = ChartGeometryFor(s.display.Mode480());
  s.console.SetAdapterColours(s.display.Driver(), s.display.Mode(), r.DrawColour, r.ColourScreen);
  s.console.TextBackground(7);
  s.console.TextColor(0);
  s.display.StartGraphics();
  s.display.SwitchScreen('A');

  ac::SetUnitLetters(r);
  ac::SetAllowedKinds(r);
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
  console::Console& c = session_.console;
  const ac::AcCircuitRecord& r = session_.Rec();
  c.TextBackground(7);
  c.ClrScr();
  c.TextColor(0);
  c.DrawRule(196);

  c.TextBackground(15);
  c.GotoXY(25, 2);
  c.Write(' ');
  for (int i = 0; i < 21; ++i) c.Write(30);
  c.Write(' ');
  c.GotoXY(25, 3);
  c.Write(17);
  c.Write(std::string(6, ' ') + "Z E P I N" + std::string(6, ' '));
  c.Write(16);
  c.Write(' ');
  c.GotoXY(25, 4);
  c.Write(' ');
  for (int i = 0; i < 21; ++i) c.Write(31);
  c.Write(' ');

  c.TextBackground(7);
  c.TextColor(15);
  c.GotoXY(14, 6);
  c.WriteLine(" - admittance response of electronic circuits -");
  c.WriteLine(std::string(32, ' ') + "[V 3.2]");
  c.TextColor(2);
  c.GotoXY(8, 8);
  c.Write(console::CreditLine());
  c.Write(13);
  c.Write(10);
  c.WriteLine();
  c.WriteLine(std::string(12, ' ') + console::BannerLine(0));
  c.TextColor(r.ColourScreen == 1 ? 14 : 10);
  c.GotoXY(26, 11);
  c.WriteLine(console::BannerLine(1));
  c.TextColor(0);
  c.DrawRule(196);
  c.GotoXY(36, c.WhereY());
  c.WriteLine(console::BannerLine(2));

  c.TextColor(15);
  c.TextBackground(0);
  c.ClearRowsFrom(c.WhereY(), 0);
  c.WriteLine();
  c.Write("Input from keybord or disk ?");
  if (r.ColourScreen == 0) c.TextColor(10);
}

void ZepinProgram::InputChoice() {
  Session& s = session_;
  ac::AcCircuitRecord& r = s.Rec();
  char key = 0;
  do {
    key = s.console.ReadUpperKey();
  } while (key != 'K' && key != 'D');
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
  Session& s = session_;
  ac::AcCircuitRecord& r = s.Rec();
  s.console.ClrScr();
  const platform::Real6 start = r.BandStart, end = r.BandEnd, step = r.FrequencyStep;
  const platform::Real6 reference = r.GainLow, high = r.GainHigh, gainStep = r.GainStep;
  s.fileSettings.inChangeFile = true;
  s.circuitFile.LoadCircuit();
  s.fileSettings.inChangeFile = false;
  r.LastMode = 'Z';
  r.BandStart = start;
  r.BandEnd = end;
  r.FrequencyStep = step;
  r.GainLow = reference;
  r.GainHigh = high;
  r.GainStep = gainStep;
  // Whatever the chooser found, the load is over: with no file (or one that could
  // not be read) the circuit in memory stays and the menu goes on.
  if (r.CurrentKind == 'S') r.CurrentKind = 'a';
  r.NoFileFlag = 0;
  s.files.noFileFlag = 0;
}

void ZepinProgram::MainMenu() {
  Session& s = session_;
  ac::AcCircuitRecord& r = s.Rec();
  console::Console& c = s.console;
  for (;;) {
    if (r.CurrentKind == 'S') ReloadKeepingGraph();
    c.GotoXY(10, 25);
    c.TextColor(7);
    c.WriteMenuLine("Input admittance / Output admittance / Change / List / Quit");
    c.EraseMenuComma();
    char key = 0;
    do {
      key = c.ReadUpperKey();
    } while (key != 'I' && key != 'O' && key != 'C' && key != 'L' && key != 'Q');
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
  ac::AcCircuitRecord& r = s.Rec();
  graphics::Display& d = s.display;
  d.SwitchScreen('G');

  bool clear = true;
  if (key == r.LastGraph && r.LastMode == 'Z') {
    d.RestoreGraph();
    d.Device().SetColor(r.DrawColour);
    d.ShowStatus("* * To clear old graph ? * *");
    clear = s.console.AskChoice("YNN") == 'Y';
    d.ClearStatusLine();
  }
  if (clear || key != r.LastGraph) {
    d.SwitchScreen('G');
    ChartSettings(r, s.markers, s.fields, d, s.chart);
  } else {
    d.ClearReadout();
    DrawChart(d.Device(), s.chart, true, r.DrawColour);
  }

  d.ShowStatus("[ any key -> Break ]");
  PlotLocus({s.machine, r, *s.analysis, s.chart, s.markers,
             key == 'S' ? AdmittanceKind::Input : AdmittanceKind::Output, s.locusWorkers});

  char answer = 0;
  do {
    d.ClearStatusLine();
    d.SaveGraph();
    d.ShowStatus("Text / Save to disk / Don't save");
    answer = s.console.AskChoice("TSD");
    d.ClearStatusLine();
    if (answer == 'T') {
      s.annotator.AnnotateGraph();
    } else if (answer == 'S') {
      const std::string used = r.UsedElements.Str();
      s.pictures.SavePicture(console::ChooseRules{used, false}, {});
    }
  } while (answer != 'S' && answer != 'D');

  r.LastGraph = key;
  r.LastMode = key;
  d.ClearStatusLine();
  d.SwitchScreen('A');
}

void ZepinProgram::ChangeMenu() {
  Session& s = session_;
  ac::AcCircuitRecord& r = s.Rec();
  console::Console& c = s.console;
  c.GotoXY(17, 1);
  r.LastMode = 'Z';
  r.DrawColour = static_cast<std::uint8_t>(r.DrawColour + r.ColourScreen);
  if (r.DrawColour == 16) r.DrawColour = 2;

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
  for (;;) {
    key = c.ReadUpperKey();
    if (key == 'E' || key == 'N' || key == 'F' || key == 'Q') break;
    if (key >= 'A' && key <= 'Z' && order.find(key) != std::string_view::npos) break;
  }
  c.ClrScr();
  if (key == 'E') {
    c.Write("Rg = " + platform::FormatFixed(r.SourceResistance, 8, 3) + " k" + kOhm);
    c.WriteLine(", Rl = " + platform::FormatFixed(r.LoadResistance, 8, 3) + " k" + kOhm);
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
    else if (choice == ac::kRemoveChoice) s.entry.RemoveElement();
    s.entry.AskSave("Save values to disk ? ");
  }
  c.DelLine();
}

}  // namespace zepin
