/*
 * Describes this program to the shared shell as data and callbacks. Shape supplies the banner and
 * menu texts along with the functions the shell calls for start values, typing a circuit, the
 * state after input and each menu letter. The callbacks work on the one Session owned by
 * KwelProgram, so typed data, the listing counter and the engine state pass from one command to
 * the next through it. Run builds the shape and hands it over together with that session.
 */
#include "kwel/kwel_program.h"

#include <string>

#include "console/circuit_file.h"
#include "kwel/change_menu.h"
#include "kwel/graph_command.h"
#include "kwel/keyboard_dialogue.h"
#include "kwel/listing.h"
#include "kwel/numeric_command.h"
#include "kwel_record/typed_values.h"
#include "shell/program_shell.h"

namespace kwel {

namespace {

// The name is built before WriteListing, which advances the counter; built afterwards, a file
// error would be shown with the name of the next listing.
void ListCommand(Session& s) {
  const std::string name = ListingFileName(s.files.circuitFileName, s.listingCounter);
  const int error = WriteListing(s.console, s.machine.Files(), s.Rec(), s.files.circuitFileName, s.listingCounter);
  if (error != platform::file_error::kNone) console::ShowFileError(s.console, error, name);
}

// The callbacks hold references to the session and its record, not copies, so the shape must not
// outlive the session.
shell::ProgramShape Shape(Session& s) {
  kwel_record::CircuitRecord& r = s.Rec();
  return {
      .setStartValues =
          [&s, &r] {
            kwel_record::SetStartUpValues(r);
            s.listingCounter = 0;
            s.area.SetPictureFileName("");
          },
      .banner = {.title = std::string(9, ' ') + "K W E L" + std::string(8, ' '),
                 .subtitleColumn = 14,
                 .subtitle = "-  dynamic response of electronic circuits -",
                 .version = "[V 3.3]",
                 .inputQuestion = "Input from keyboard or disk ?"},
      .enterCircuit =
          [&s, &r] {
            kwel_record::FreshCircuit(r, s.nodeMap);
            KeyboardDialogue(s);
          },
      .afterInput =
          [&r] {
            r.CurrentKind = 'A';
            r.NotConverged = 0;
          },
      .menuColumn = 18,
      .menuLine = "Numeric / Graphic / Change / List / Quit",
      .lastKey = &r.LastKey,
      .commandBackground = 0,
      .afterMenuClear = [&s] { s.engine.StartRun(); },
      .commands = {{'N', [&s] { NumericCommand(s); }},
                   {'G', [&s] { GraphCommand(s); }},
                   {'C', [&s] { ChangeMenu(s); }},
                   {'L', [&s] { ListCommand(s); }}},
  };
}

}  // namespace

KwelProgram::KwelProgram(platform::Machine& machine) : session_(machine) {}

void KwelProgram::Run() { shell::RunProgram(session_, Shape(session_)); }

}  // namespace kwel
