/*
 * Describes the admittance program to the shared shell as a table of texts and callbacks, then has
 * the shell run it. The callbacks work on one session, so what a start step, a load or a menu
 * command leaves there is what the next one finds.
 */
#include "zepin/zepin_program.h"

#include <string>

#include "ac_program/ac_start_values.h"
#include "shell/program_shell.h"
#include "zepin/change_menu.h"
#include "zepin/chart_command.h"

namespace zepin {

namespace {

shell::ProgramShape Shape(Session& s) {
  ac_record::AcCircuitRecord& r = s.Rec();
  // The closures are called after this function has returned. They stay valid because s and r
  // refer to the session and its record, so the record object must not be replaced during a run.
  return {
      .clearBeforeStartScreens = true,
      .setStartValues =
          [&s, &r] {
            s.chart = ChartGeometryFor(s.display.Mode480());
            ac_program::SetStartValues(r);
            ac_program::ForgetPictureName(r, s.files);
          },
      .banner = {.title = std::string(6, ' ') + "Z E P I N" + std::string(6, ' '),
                 .subtitleColumn = 14,
                 .subtitle = " - admittance response of electronic circuits -",
                 .version = "[V 3.2]",
                 .creditColumn = 8,
                 .creditBlanks = 0,
                 .middleLineColumn = 26,
                 .inputQuestion = "Input from keybord or disk ?"},
      .lineAfterInputChoice = true,
      .enterCircuit = [&s] { s.entry.EnterCircuit(); },
      .afterLoad = [&s, &r] { ac_program::ForgetPictureName(r, s.files); },
      .afterInput =
          [&s, &r] {
            // The flag is held both in the record and in the file state, so the two are cleared
            // together to agree.
            r.NoFileFlag = 0;
            s.files.noFileFlag = 0;
          },
      .menuColumn = 10,
      .menuColour = 7,
      .menuLine = "Input admittance / Output admittance / Change / List / Quit",
      // Change -> File loads the next circuit here.
      .beforeMenu =
          [&s, &r] {
            if (r.CurrentKind == 'S') ReloadKeepingGraph(s);
            return true;
          },
      .lastKey = &r.LastKey,
      .commands = {{'I', [&s] { ChartCommand(s, 'S'); }},
                   {'O', [&s] { ChartCommand(s, 'Y'); }},
                   {'C', [&s] { ChangeMenu(s); }},
                   {'L', [&s] { s.entry.WriteListing(); }}},
      .clearAtEnd = true,
  };
}

}  // namespace

ZepinProgram::ZepinProgram(platform::Machine& machine) : session_(machine) {}

void ZepinProgram::Run() { shell::RunProgram(session_, Shape(session_)); }

}  // namespace zepin
