// kwel: the transient response of a circuit.
#include "console/prompt_help.h"
#include "kwel/kwel_program.h"
#include "kwel/kwel_description.h"
#include "platform/run/runner.h"

// The runner receives the help as a function and the program as a callback; KwelProgram is built
// on the machine passed in and lives until that callback returns.
int main(int argc, char** argv) {
  const platform::ProgramInfo info{"kwel", "KWEL - dynamic response of electronic circuits", "3.3",
                                   [] { return console::KeysText(kwel::kKwelDescription.help); }};
  return platform::RunProgram(argc, argv, info, [](platform::Machine& machine) {
    kwel::KwelProgram program(machine);
    program.Run();
  });
}
