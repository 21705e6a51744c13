// zepin: the admittance locus of a circuit on an admittance chart.
#include "ac_program/ac_program_descriptions.h"
#include "console/prompt_help.h"
#include "platform/run/runner.h"
#include "zepin/zepin_program.h"

int main(int argc, char** argv) {
  const platform::ProgramInfo info{"zepin", "ZEPIN - admittance response of electronic circuits", "3.2",
                                   [] { return console::KeysText(ac_program::kZepinDescription.help); }};
  return platform::RunProgram(argc, argv, info, [](platform::Machine& machine) {
    zepin::ZepinProgram program(machine);
    program.Run();
  });
}
