#include "puxan/puxan_program.h"

#include <string>

#include "ac_record/start_constants.h"
#include "console/banner.h"
#include "console/program_run.h"
#include "console/prompt_help.h"
#include "graphics/start_screens.h"
#include "puxan/change_menu.h"
#include "puxan/graph_command.h"
#include "puxan/numeric_command.h"

namespace puxan {

PuxanProgram::PuxanProgram(platform::Machine& machine) : session_(machine) {}

void PuxanProgram::Run() {
  console::RunProgram(session_.sets, [this] {
    StartUp();
    Banner();
    InputChoice();
    MainMenu();
  });
  console::Console& c = session_.console;
  c.TextColor(15);
  c.TextBackground(0);
  c.ClrScr();
}

void PuxanProgram::StartUp() {
  Session& s = session_;
  ac_record::AcCircuitRecord& r = s.record;
  graphics::StartScreens(s.display, r.DrawColour, r.ColourScreen);

  ac_record::SetUnitLetters(r);
  ac_record::SetAllowedKinds(r);
  r.UsedElements.Set("");
  s.console.ClrScr();
  r.LastMode = 'N';
  r.LastGraph = 'B';
  r.CircuitFileName.Set("");
  s.files.circuitFileName.clear();
}

void PuxanProgram::Banner() {
  const console::BannerLayout layout{.title = std::string(7, ' ') + "P U X A N" + std::string(7, ' '),
                                     .subtitleColumn = 10,
                                     .subtitle = " - amplitude response of linear elektronic circuits -",
                                     .version = "[V 3.2]",
                                     .creditColumn = 8,
                                     .creditBlanks = 0,
                                     .inputQuestion = "Input from keyboard or disku ?"};
  console::WriteBanner(session_.console, layout, session_.record.ColourScreen);
}

void PuxanProgram::InputChoice() {
  Session& s = session_;
  if (console::ReadInputSource(s.console) == 'K') {
    s.entry.EnterCircuit();
  } else {
    // No circuit file to start from (or none could be read): the program ends.
    if (s.circuitFile.LoadCircuit() != console::LoadResult::Loaded) throw platform::ProgramHalt{0};
    s.record.PictureFileName.Set("");
    s.files.pictureFileName.clear();
  }
  s.record.NoFileFlag = 0;
}

void PuxanProgram::MainMenu() {
  Session& s = session_;
  ac_record::AcCircuitRecord& r = s.record;
  console::Console& c = s.console;
  for (;;) {
    if (r.CurrentKind == 'S') {
      ReloadKeepingGraph(s);
    } else if (r.NoFileFlag != 0) {
      return;
    }
    c.GotoXY(12, 25);
    c.WriteMenuLine("Numeric / U graph / P graph / Change / List / Quit");
    c.EraseMenuComma();
    const char key = [&c] {
      const console::PromptKeys keys(c, c.Description().help.mainMenu);
      return console::WaitForKey(c, "NUPCLQ");
    }();
    r.LastKey = key;
    c.ClrScr();
    switch (key) {
      case 'N':
        NumericCommand(s);
        r.LastMode = 'N';
        break;
      case 'U':
      case 'P': GraphCommand(s, key); break;
      case 'L': s.entry.WriteListing(); break;
      case 'C': ChangeMenu(s); break;
      default: return;
    }
  }
}

}  // namespace puxan
