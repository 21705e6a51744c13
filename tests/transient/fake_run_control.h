// A scripted stand-in for the program's keyboard and stop dialogue.
#pragma once

#include <vector>

#include "transient/run_control.h"

namespace transient_test {

class FakeRunControl : public transient::RunControl {
 public:
  int keyAfterChecks = -1;  // KeyWaiting answers true on this call (1-based), once; -1 never
  std::vector<transient::StopAnswer> answers;  // consumed by AskStop in order
  int keyChecks = 0;
  int stopDialogues = 0;
  double lastShownTolerance = -1.0;
  int advanceNotices = 0;
  int escapeAfterTests = -1;  // EscapeTaken answers true on this call (1-based), once; -1 never
  int escapeTests = 0;

  bool KeyWaiting() override {
    ++keyChecks;
    return keyChecks == keyAfterChecks;
  }
  transient::StopAnswer AskStop(double toleranceVolts) override {
    lastShownTolerance = toleranceVolts;
    const int i = stopDialogues++;
    return i < static_cast<int>(answers.size()) ? answers[i] : transient::StopAnswer::Stop();
  }
  bool EscapeTaken() override {
    ++escapeTests;
    return escapeTests == escapeAfterTests;
  }
  void AdvanceStarted(double) override { ++advanceNotices; }
};

}  // namespace transient_test
