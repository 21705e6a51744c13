#include "zepin/zepin_program.h"

#include <string>

#include "ac_record/start_constants.h"
#include "console/banner.h"
#include "console/program_run.h"
#include "console/prompt_help.h"
#include "graphics/start_screens.h"
#include "platform/runner.h"
#include "zepin/change_menu.h"
#include "zepin/chart_command.h"

namespace zepin {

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

void ZepinProgram::MainMenu() {
  Session& s = session_;
  ac_record::AcCircuitRecord& r = s.Rec();
  console::Console& c = s.console;
  for (;;) {
    if (r.CurrentKind == 'S') ReloadKeepingGraph(s);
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
      case 'I': ChartCommand(s, 'S'); break;
      case 'O': ChartCommand(s, 'Y'); break;
      case 'C': ChangeMenu(s); break;
      case 'L': s.entry.WriteListing(); break;
      default:
        c.TextColor(15);
        c.TextBackground(0);
        c.ClrScr();
        return;
    }
  }
}

}  // namespace zepin
