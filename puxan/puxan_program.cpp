/*
 * Describes this program to the shared shell: its texts, its menu and what each key runs. Run
 * hands the session and this shape to shell::RunProgram, which calls the closures back at the
 * right stage. The closures and the shell work on the same session, so results pass between
 * commands through its record.
 */
#include "puxan/puxan_program.h"

#include <string>

#include "ac_program/ac_start_values.h"
#include "puxan/change_menu.h"
#include "puxan/graph_command.h"
#include "puxan/numeric_command.h"
#include "shell/program_shell.h"

namespace puxan {

namespace {

// The closures hold references to the session and its record, so the shape must not outlive the
// session.
shell::ProgramShape Shape(Session& s) {
  ac_record::AcCircuitRecord& r = s.record;
  return {
      .setStartValues = [&r] { ac_program::SetStartValues(r); },
      .banner = {.title = std::string(7, ' ') + "P U X A N" + std::string(7, ' '),
                 .subtitleColumn = 10,
                 .subtitle = " - amplitude response of linear elektronic circuits -",
                 .version = "[V 3.2]",
                 .creditColumn = 8,
                 .creditBlanks = 0,
                 .inputQuestion = "Input from keyboard or disku ?"},
      .enterCircuit = [&s] { s.entry.EnterCircuit(); },
      .afterLoad = [&s] { ac_program::ForgetPictureName(s.record, s.files); },
      .afterInput = [&r] { r.NoFileFlag = 0; },
      .menuColumn = 12,
      .menuLine = "Numeric / U graph / P graph / Change / List / Quit",
      // Change -> File loads the next circuit here; a load that found no file ends
      // the program.
      .beforeMenu =
          [&s, &r] {
            // CurrentKind 'S' asks for the reload and is looked at before NoFileFlag. afterInput
            // has set that flag to 0, so the first turn always reaches the menu unless it is set
            // again.
            if (r.CurrentKind == 'S') ReloadKeepingGraph(s);
            else if (r.NoFileFlag != 0) return false;
            return true;
          },
      .lastKey = &r.LastKey,
      .commands = {{'N',
                    [&s, &r] {
                      // LastMode 'N' tells the next graph command that text has replaced the
                      // picture: a graph of the same kind and unit is then put back and drawn
                      // over.
                      NumericCommand(s);
                      r.LastMode = 'N';
                    }},
                   {'U', [&s] { GraphCommand(s, 'U'); }},
                   {'P', [&s] { GraphCommand(s, 'P'); }},
                   {'C', [&s] { ChangeMenu(s); }},
                   {'L', [&s] { s.entry.WriteListing(); }}},
      .clearAtEnd = true,
  };
}

}  // namespace

PuxanProgram::PuxanProgram(platform::Machine& machine) : session_(machine) {}

void PuxanProgram::Run() { shell::RunProgram(session_, Shape(session_)); }

}  // namespace puxan
