/*
 * Asks for the time window, grid step, voltage range and marker spacing, then draws the empty grid
 * and lets the user accept or correct it. Answers go straight into the circuit record, from which
 * the pixel scales are derived and DrawGrid takes its settings. The order matters: the end time is
 * bounded by the start, and the second voltage is checked against the first. On a false return the
 * typed settings remain in the record.
 */
#include "kwel/scope_settings.h"

#include <string>
#include <utility>

#include "console/field_hint.h"
#include "console/prompt_help.h"
#include "kwel/scope_geometry.h"
#include "kwel/scope_grid.h"
#include "kwel/session.h"

namespace kwel {

namespace {
constexpr double kLimit = 1E20;
constexpr const char* kArrow = " \xC4\x10  ";  // a blank, a line and a triangle, two blanks
}  // namespace

bool AskScopeSettings(Session& s) {
  kwel_record::CircuitRecord& r = s.Rec();
  console::Console& c = s.console;
  console::FieldEntry& f = s.fields;

  s.display.SwitchScreen('A');
  r.ScopeStart = 0.0;
  c.ClrScr();
  r.CurrentKind = 'A';
  r.DrawColour = r.ColourScreen == 1 ? 2 : 3;  // a new graph starts with the first curve colour

  c.Write(std::string("Scope periode [") + r.TimeUnit + "s] since : ");
  const std::string unit = std::string(" in ") + r.TimeUnit + "s";
  r.ScopeStart = f.ReadRealHalfOpen(0.0, kLimit, "start" + unit);
  c.GotoField(2);
  c.Write(kArrow);
  // The start is passed as the lower bound of an open range, so the window is above zero for the
  // divisions below.
  r.ScopeEnd = f.ReadRealOpen(r.ScopeStart, kLimit, "end" + unit);
  c.GotoField(2);
  c.Write(", step: ");
  r.ScopeStep = f.ReadRealOpen(0.0, kLimit, "step" + unit);
  const double window = r.ScopeEnd - r.ScopeStart;
  // With a window from 0 to 51 and a step of 10, grid lines stand 510 * 10 / 51 = 100 pixels apart
  // and one pixel covers 51 / 510 = 0.1 time units.
  r.StepInPixels = PlotColumns * r.ScopeStep / window;
  r.TimePerPixel = window / PlotColumns;

  c.Write(10);
  c.Write(13);
  c.Write("Voltage [V] from          : ");
  r.VoltageFrom = f.ReadRealOpen(-kLimit, kLimit, "voltage from, in V");
  c.GotoField(2);
  c.Write(kArrow);
  c.MarkField();
  const console::FieldHint toHint(
      c, "voltage to, in V: not " + console::Bound(r.VoltageFrom) + ", " + console::RealRange(-kLimit, kLimit, false));
  for (;;) {
    r.VoltageTo = f.ReadRealOpen(-kLimit, kLimit);
    // Compared as stored: bounds that the record cannot tell apart give no range.
    if (static_cast<double>(r.VoltageTo) != static_cast<double>(r.VoltageFrom)) break;
    c.GotoField(-3);
    c.ErrorBeep();
    c.GotoField(-3);
  }
  c.GotoField(2);
  c.Write(", markes : ");
  r.MarkerSpacing = f.ReadRealOpen(0.0, kLimit, "voltage step in V");
  // Bounds may be typed in either order: 5 to -5 becomes -5 to 5. Without the swap the marker
  // spacing relative to the range would be negative and DrawGrid would leave out the horizontal
  // lines, and the curves would be scaled with a negative factor.
  if (r.VoltageFrom > r.VoltageTo) std::swap(r.VoltageFrom, r.VoltageTo);

  s.display.SwitchScreen('G');
  DrawGrid(s.display.Device(), c, r);
  s.display.ShowStatus(" Go on   /   Correct ");
  // One key decides: G goes on, and whatever else ReadUpperKey returns counts as a correction. The
  // key help lasts just for the lambda, so it is gone before the status line is cleared.
  const bool goOn = [&c] {
    const console::PromptKeys keys(c, c.Description().help.graphGoOn, "GC");
    return c.ReadUpperKey() == 'G';
  }();
  r.Answer = goOn ? 'P' : 'O';
  s.display.ClearStatusLine();
  return goOn;
}

}  // namespace kwel
