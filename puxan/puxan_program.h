// The frequency-response program: start-up, banner, the choice between typing a
// circuit and loading one, and the main menu
// "Numeric / U graph / P graph / Change / List / Quit" until Quit.  One object
// holds the whole state of a run (its Session); the shell every program shares
// runs it.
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
  Session session_;
};

}  // namespace puxan
