#include "kwel/stop_dialogue.h"

#include <string>

#include "console/prompt_help.h"
#include "kwel/time_format.h"
#include "platform/machine/graphics_device/graphics_device.h"
#include "base/number_format.h"

namespace kwel {

namespace {
constexpr int kEnter = 13;
constexpr int kEsc = 27;
constexpr int kEchoX = 575;  // the first digit goes 8 pixels right of it, the second 16
}  // namespace

bool StopDialogue::KeyWaiting() { return console_.Machine().KeyPressed(); }

bool StopDialogue::EscapeTaken() { return console_.Machine().TakeWaitingKey(kEsc); }

void StopDialogue::WriteWaitingLine() {
  console_.GotoXY(17, 1);
  console_.Write("[time t <" + DisplayedTime(rec_) + " - please wait]");
}

void StopDialogue::AdvanceStarted(double target) {
  if (NumericRunning()) {
    FormatTime(rec_, target);
    WriteWaitingLine();
  } else {
    display_.ShowStatus("<<< actual time is less then the beginning of the graph >>>");
  }
}

transient::StopAnswer StopDialogue::AskStop(double toleranceVolts) {
  const bool numeric = NumericRunning();
  if (numeric) display_.SwitchScreen('G');
  platform::GraphicsDevice& g = display_.Device();
  const int curveColour = g.GetColor();  // a curve being drawn goes on in its own colour
  display_.ShowStatus("Change max. iteration difference from " + base::FormatFixed(toleranceVolts * 1000.0, 2, 0) +
                      " mV to (max. 99 mV):   ");
  int digits = 0;
  int value = 0;
  const console::PromptKeys keys(console_, console_.Description().help.stopDialogue, "0123456789\r\x1b");
  for (;;) {
    const int key = static_cast<unsigned char>(console_.ReadUpperKey());
    if (key == kEnter || key == kEsc) break;
    if (key < '0' || key > '9') continue;
    ++digits;
    value = value * 10 + (key - '0');
    g.SetTextJustify(platform::GraphicsDevice::kCenterText, platform::GraphicsDevice::kCenterText);
    g.OutTextXY(kEchoX + 8 * digits, g.GetMaxY() - 7, std::string(1, static_cast<char>(key)));
    if (digits == 2) break;
  }
  display_.ShowStatus(static_cast<double>(rec_.ScopeStart) == 0.0
                          ? "< hit any key to break >"
                          : "<<< actual time is less then the beginning of the graph >>>");
  if (numeric) {
    // Leaving the graphics screen saves its graph area; putting the saved graph back
    // first keeps a graph that a later Graphic command may show again.
    display_.RestoreGraph();
    display_.SwitchScreen('A');
    WriteWaitingLine();
  } else {
    g.SetColor(curveColour);
  }
  return digits > 0 ? transient::StopAnswer::NewTolerance(value) : transient::StopAnswer::Stop();
}

}  // namespace kwel
