// What the program gives the engine while a run goes on: the key tests, the stop
// dialogue on the graph's status line (a new iteration tolerance, or the end of the
// run), and the waiting line or status message shown when a pre-run starts.  The
// Numeric command runs on the text screen, so there the dialogue switches to the
// graphics screen and back.
#pragma once

#include "console/console.h"
#include "graphics/display.h"
#include "kwel_record/circuit_record.h"
#include "transient/run_control.h"

namespace kwel {

class StopDialogue : public transient::RunControl {
 public:
  StopDialogue(console::Console& console, graphics::Display& display, kwel_record::CircuitRecord& record)
      : console_(console), display_(display), rec_(record) {}

  bool KeyWaiting() override;
  bool EscapeTaken() override;
  transient::StopAnswer AskStop(double toleranceVolts) override;
  void AdvanceStarted(double target) override;

 private:
  bool NumericRunning() const { return rec_.LastKey == 'N'; }
  void WriteWaitingLine();

  console::Console& console_;
  graphics::Display& display_;
  kwel_record::CircuitRecord& rec_;
};

}  // namespace kwel
