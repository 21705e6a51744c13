#include "kwel/kwel_program.h"

#include <string>
#include <string_view>

#include "console/banner.h"
#include "console/program_run.h"
#include "console/prompt_help.h"
#include "graphics/start_screens.h"
#include "kwel/change_menu.h"
#include "kwel/graph_command.h"
#include "kwel/keyboard_dialogue.h"
#include "kwel/listing.h"
#include "kwel/numeric_command.h"
#include "kwel_record/typed_values.h"

namespace kwel {

KwelProgram::KwelProgram(platform::Machine& machine) : session_(machine) {}

void KwelProgram::Run() {
  console::RunProgram(session_.sets, [this] {
    StartUp();
    Banner();
    InputChoice();
    MainMenu();
  });
}

void KwelProgram::StartUp() {
  Session& s = session_;
  kwel_record::CircuitRecord& r = s.Rec();
  graphics::StartScreens(s.display, r.DrawColour, r.ColourScreen);

  kwel_record::SetStartUpValues(r);
  s.listingCounter = 0;
  s.console.ClrScr();
  s.files.circuitFileName.clear();
  s.area.SetPictureFileName("");
}

void KwelProgram::Banner() {
  const console::BannerLayout layout{.title = std::string(9, ' ') + "K W E L" + std::string(8, ' '),
                                     .subtitleColumn = 14,
                                     .subtitle = "-  dynamic response of electronic circuits -",
                                     .version = "[V 3.3]",
                                     .inputQuestion = "Input from keyboard or disk ?"};
  console::WriteBanner(session_.console, layout, session_.area.record.ColourScreen);
}

void KwelProgram::InputChoice() {
  Session& s = session_;
  if (console::ReadInputSource(s.console) == 'K') {
    kwel_record::FreshCircuit(s.Rec(), s.nodeMap);
    KeyboardDialogue(s);
  } else if (s.circuitFile.LoadCircuit() != console::LoadResult::Loaded) {
    // No circuit file to start from (or none could be read): the program ends.
    throw platform::ProgramHalt{0};
  }
  s.Rec().CurrentKind = 'A';
  s.Rec().NotConverged = 0;
}

void KwelProgram::MainMenu() {
  Session& s = session_;
  kwel_record::CircuitRecord& r = s.Rec();
  console::Console& c = s.console;
  for (;;) {
    c.GotoXY(18, 25);
    c.WriteMenuLine("Numeric / Graphic / Change / List / Quit");
    c.EraseMenuComma();
    const char key = [&c] {
      const console::PromptKeys keys(c, c.Description().help.mainMenu);
      return console::WaitForKey(c, "NGCLQ");
    }();
    r.LastKey = key;
    c.TextBackground(0);
    c.ClrScr();
    s.engine.StartRun();
    switch (key) {
      case 'N': NumericCommand(s); break;
      case 'G': GraphCommand(s); break;
      case 'C': ChangeMenu(s); break;
      case 'L': {
        const std::string name = ListingFileName(s.files.circuitFileName, s.listingCounter);
        const int error = WriteListing(c, s.machine.Files(), r, s.files.circuitFileName, s.listingCounter);
        if (error != platform::file_error::kNone) console::ShowFileError(c, error, name);
        break;
      }
      default:
        c.TextColor(15);
        c.TextBackground(0);
        return;
    }
  }
}

}  // namespace kwel
