#include "kwel/kwel_program.h"

#include <string_view>

#include "console/banner_text.h"

namespace kwel {

KwelProgram::KwelProgram(platform::Machine& machine)
    : machine_(machine),
      console_(machine, console::Program::Kwel),
      sets_(machine),
      display_(console_, sets_, area_.record.DrawColour, area_.record.ColourScreen) {}

void KwelProgram::Run() {
  try {
    StartUp();
    Banner();
    InputChoice();
    MainMenu();
  } catch (const platform::ProgramHalt&) {
    sets_.SelectRomFont();
    throw;
  }
  sets_.SelectRomFont();
}

void KwelProgram::StartUp() {
  CircuitRecord& r = area_.record;
  display_.CheckAdapter();
  console_.SetAdapterColours(display_.Driver(), display_.Mode(), r.DrawColour, r.ColourScreen);
  console_.TextBackground(7);
  console_.TextColor(0);
  display_.StartGraphics();
  display_.SwitchScreen('A');

  r.LastDisplay = 'u';
  r.UsedElements.Set("E");
  r.ElementOrder(1) = 'E';
  for (int i = 2; i <= KindLimit; ++i) r.ElementOrder(i) = 'a';
  listingCounter_ = 0;
  console_.ClrScr();
  r.AllowedKinds = CharacterSet{};
  for (char k : std::string_view("ERCLMOTID")) r.AllowedKinds.Add(static_cast<unsigned char>(k));
  r.NonlinearKindCount = 0;
  circuitFileName_.clear();
  pictureFileName_.clear();
  r.NonlinearPresent = 0;
  ElementCount(r, 'D') = 0;
  ElementCount(r, 'T') = 0;
  ElementCount(r, 'O') = 0;
  r.GraphState = 'N';
}

void KwelProgram::Banner() {
  console::Console& c = console_;
  const CircuitRecord& r = area_.record;
  c.TextBackground(7);
  c.ClrScr();
  c.TextColor(0);
  c.DrawRule(196);

  c.TextBackground(15);
  c.GotoXY(25, 2);
  c.Write(' ');
  for (int i = 0; i < 24; ++i) c.Write(30);
  c.Write(' ');
  c.GotoXY(25, 3);
  c.Write(17);
  c.Write(std::string(9, ' ') + "K W E L" + std::string(8, ' '));
  c.Write(16);
  c.Write(' ');
  c.GotoXY(25, 4);
  c.Write(' ');
  for (int i = 0; i < 24; ++i) c.Write(31);
  c.Write(' ');

  c.TextBackground(7);
  c.TextColor(15);
  c.GotoXY(14, 6);
  c.WriteLine("-  dynamic response of electronic circuits -");
  c.WriteLine(std::string(32, ' ') + "[V 3.3]");
  c.TextColor(2);
  c.WriteLine(std::string(8, ' ') + console::CreditLine());
  c.WriteLine();
  c.WriteLine(std::string(12, ' ') + console::BannerLine(0));
  c.TextColor(r.ColourScreen == 1 ? 14 : 10);
  c.GotoXY(27, c.WhereY());
  c.WriteLine(console::BannerLine(1));
  c.TextColor(0);
  c.DrawRule(196);
  c.GotoXY(36, c.WhereY());
  c.WriteLine(console::BannerLine(2));

  c.TextColor(15);
  c.TextBackground(0);
  c.ClearRowsFrom(c.WhereY(), 0);
  c.WriteLine();
  c.Write("Input from keyboard or disk ?");
  if (r.ColourScreen == 0) c.TextColor(10);
}

void KwelProgram::InputChoice() {
  char key = 0;
  do {
    key = console_.ReadUpperKey();
  } while (key != 'K' && key != 'D');
  console_.GotoXY(1, console_.WhereY());
  console_.DelLine();
  console_.Write(13);
  if (key == 'K') {
    FreshCircuit(area_.record, nodeMap_);
  }
  // The keyboard dialogue and the circuit-file load come with their own commands.
  area_.record.CurrentKind = 'A';
  area_.record.NotConverged = 0;
}

void KwelProgram::StartRun() {
  stopRequested_ = false;
}

void KwelProgram::MainMenu() {
  for (;;) {
    console_.GotoXY(18, 25);
    console_.WriteMenuLine("Numeric / Graphic / Change / List / Quit");
    console_.EraseMenuComma();
    char key = 0;
    do {
      key = console_.ReadUpperKey();
    } while (key != 'N' && key != 'G' && key != 'C' && key != 'L' && key != 'Q');
    console_.TextBackground(0);
    console_.ClrScr();
    StartRun();
    if (key == 'Q') {
      console_.TextColor(15);
      console_.TextBackground(0);
      return;
    }
    // N, G, C and L arrive with the commands' own code.
  }
}

}  // namespace kwel
