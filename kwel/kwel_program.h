// The transient program: start-up, banner, the choice between typing a circuit and
// loading one, and the main menu "Numeric / Graphic / Change / List / Quit" until
// Quit, run in the shell every program shares.  One object holds the whole state
// of a run (its Session).
#pragma once

#include "kwel/session.h"
#include "platform/machine/machine.h"

namespace kwel {

class KwelProgram {
 public:
  explicit KwelProgram(platform::Machine& machine);

  // The whole program, from the adapter check to Quit.
  void Run();

  // State a run works on (tests read it).
  kwel_record::KwelDataArea& Area() { return session_.area; }
  kwel_record::CircuitRecord& Record() { return session_.area.record; }
  network::NodeMap& Map() { return session_.nodeMap; }
  console::Console& Console() { return session_.console; }
  graphics::Display& Display() { return session_.display; }
  Session& State() { return session_; }

 private:
  Session session_;
};

}  // namespace kwel
