// The admittance-chart program: start-up, banner, the choice between typing a
// circuit and loading one, and the main menu "Input admittance / Output admittance
// / Change / List / Quit" until Quit, run in the shell every program shares.  One
// object holds the whole state of a run.
#pragma once

#include "platform/machine/machine.h"
#include "zepin/zepin_session.h"

namespace zepin {

class ZepinProgram {
 public:
  explicit ZepinProgram(platform::Machine& machine);

  // The whole program, from the adapter check to Quit.
  void Run();

  Session& State() { return session_; }
  ac_record::AcCircuitRecord& Record() { return session_.Rec(); }

 private:
  Session session_;
};

}  // namespace zepin
