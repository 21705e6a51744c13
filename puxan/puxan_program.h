// The frequency-response program: start-up, banner, the choice between typing a
// circuit and loading one, and the main menu
// "Numeric / U graph / P graph / Change / List / Quit" until Quit.  One object
// holds the whole state of a run (its Session).
#pragma once

#include "platform/machine/machine.h"
#include "puxan/session.h"

namespace puxan {

class PuxanProgram {
 public:
  explicit PuxanProgram(platform::Machine& machine);

  // The whole program, from the adapter check to Quit.
  void Run();

  ac_record::AcCircuitRecord& Record() { return session_.record; }
  Session& State() { return session_; }

 private:
  void StartUp();
  void Banner();
  void InputChoice();
  void MainMenu();

  Session session_;
};

}  // namespace puxan
