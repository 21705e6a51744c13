// The three programs share the console and graphics routines; where the programs
// behave differently, the routines ask which program they serve.
#pragma once

namespace console {

enum class Program { Kwel, Puxan, Zepin };

// The pitch of a program's short choice tone.
constexpr int ChoiceToneHz(Program p) {
  return p == Program::Kwel ? 700 : p == Program::Puxan ? 550 : 900;
}

}  // namespace console
