// kwel: the transient response of a circuit.
#include "kwel/kwel_program.h"
#include "platform/runner.h"

int main(int argc, char** argv) {
  const platform::ProgramInfo info{"kwel", "KWEL - dynamic response of electronic circuits", "3.3"};
  return platform::RunProgram(argc, argv, info, [](platform::Machine& machine) {
    kwel::KwelProgram program(machine);
    program.Run();
  });
}
