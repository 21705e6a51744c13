// puxan: the frequency response of a linear circuit.
#include "ac_program/ac_program_descriptions.h"
#include "console/prompt_help.h"
#include "platform/run/runner.h"
#include "puxan/puxan_program.h"

int main(int argc, char** argv) {
  const platform::ProgramInfo info{"puxan", "PUXAN - amplitude response of linear circuits", "3.2",
                                   [] { return console::KeysText(ac_program::kPuxanDescription.help); }};
  // The program object, and with it the whole Session, is built inside the callback because it
  // needs the machine the runner passes in; it is destroyed when Run returns.
  return platform::RunProgram(argc, argv, info, [](platform::Machine& machine) {
    puxan::PuxanProgram program(machine);
    program.Run();
  });
}
