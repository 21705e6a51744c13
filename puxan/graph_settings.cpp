#include "puxan/graph_settings.h"

#include <algorithm>
#include <string>

#include "ac/decade_below.h"
#include "ac_record/start_constants.h"
#include "console/banner.h"
#include "console/field_hint.h"
#include "console/prompt_help.h"
#include "base/number_format.h"
#include "puxan/gain_graph.h"

namespace puxan {

namespace {

constexpr double kFrequencyLimit = 1E20;
constexpr double kGainLimit = 999.0;
constexpr std::uint8_t kRuleChar = 196, kArrowRight = 16;

// The arrow between the two bounds of a range, after `blanks` blanks.
void WriteArrow(console::Console& c, int blanks) {
  c.Write(std::string(blanks, ' '));
  c.Write(kRuleChar);
  c.Write(kArrowRight);
  c.Write("   ");
}

// Clears a row from `column` on: a value is shown again where it was typed, and no
// typed character may stay beside it.
void ClearFrom(console::Console& c, int column, int row) {
  c.GotoXY(column, row);
  c.ClrEol();
}

void AskBand(Session& s) {
  ac_record::AcCircuitRecord& r = s.record;
  console::Console& c = s.console;
  using base::FormatFixed;
  c.Write(std::string("Band [") + ac_record::UnitLetter(r, r.FrequencyUnit) + "Hz]: ");
  const int startTyped = c.WhereX();
  r.BandStart = s.fields.ReadRealOpen(0.0, kFrequencyLimit, "band from, in " + ac_record::FrequencyUnitName(r));
  ClearFrom(c, startTyped, 1);
  c.GotoXY(13, 1);
  const std::string startText = FormatFixed(r.BandStart, 7, 3);
  c.Write(startText);
  WriteArrow(c, 6);
  const int endTyped = c.WhereX();
  r.BandEnd = s.fields.ReadRealOpen(r.BandStart, kFrequencyLimit, "band to, in " + ac_record::FrequencyUnitName(r));
  ClearFrom(c, endTyped, 1);
  c.GotoXY(31, 1);
  c.Write(FormatFixed(r.BandEnd, 7, 3));
  if (!ac::WiderThanDecade(r.BandStart, r.BandEnd)) {
    r.DecadeGrid = 0;
    c.Write(", step :");
    r.FrequencyStep = s.fields.ReadRealOpen(0.0, kFrequencyLimit, "step in " + ac_record::FrequencyUnitName(r));
  } else {
    // A grid of 1, 2, ... 9 times each decade, from the decade below the start.
    r.DecadeGrid = 1;
    r.BandStart = DecadeBelow(r.BandStart);
    r.FrequencyStep = r.BandStart;
    c.MarkField();
    // The new start one column on: the old one is blanked first, up to the arrow.
    c.GotoXY(13, 1);
    c.Write(std::string(startText.size(), ' '));
    c.GotoXY(14, 1);
    c.WriteLine(FormatFixed(r.BandStart, 7, 3));
    c.GotoField(0);
  }
}

void AskGain(Session& s) {
  ac_record::AcCircuitRecord& r = s.record;
  console::Console& c = s.console;
  using base::FormatFixed;
  c.Write(10);
  c.Write(13);
  c.Write("Gain [dB]: ");
  const int firstTyped = c.WhereX();
  const double first = s.fields.ReadRealOpen(-kGainLimit, kGainLimit, "gain in dB");
  ClearFrom(c, firstTyped, 2);
  c.GotoXY(13, 2);
  const std::string firstText = FormatFixed(first, 6, 2);
  c.Write(firstText);
  const int arrowColumn = c.WhereX();
  WriteArrow(c, 7);
  c.MarkField();
  const int secondTyped = c.WhereX();
  const console::FieldHint secondHint(
      c, "gain in dB: not " + console::Bound(first) + ", " + console::RealRange(-kGainLimit, kGainLimit, false));
  double second = s.fields.ReadRealOpen(-kGainLimit, kGainLimit);
  while (second == first) {
    c.ErrorBeep();
    c.GotoField(-8);
    c.GotoField(-3);
    second = s.fields.ReadRealOpen(-kGainLimit, kGainLimit);
  }
  c.GotoField(0);
  c.MarkField();
  r.GainLow = std::min(first, second);
  r.GainHigh = std::max(first, second);
  // Both bounds shown again: the first one's text blanked up to the arrow, the
  // second one's typed text cleared.
  c.GotoXY(firstTyped, 2);
  c.Write(std::string(static_cast<std::size_t>(std::max(0, arrowColumn - firstTyped)), ' '));
  ClearFrom(c, secondTyped, 2);
  c.GotoXY(14, 2);
  c.Write(FormatFixed(r.GainHigh, 6, 2));
  c.GotoXY(31, 2);
  c.Write(FormatFixed(r.GainLow, 6, 2));
  c.Write(", step :");
  r.GainStep = s.fields.ReadRealOpen(0.0, kFrequencyLimit, "gain step in dB");
}

}  // namespace

bool GraphSettings(Session& s) {
  ac_record::AcCircuitRecord& r = s.record;
  r.DrawColour = r.ColourScreen == 1 ? 2 : 3;
  s.display.SwitchScreen('A');
  s.console.ClrScr();
  AskBand(s);
  AskGain(s);
  s.display.SwitchScreen('G');
  r.CurrentKind = 'A';
  DrawFrame(s.Device(), s.console, r);
  s.display.ShowStatus("Go on  /  Correct");
  const char key = console::WaitForKey(s.console, s.console.Description().help.graphGoOn, "GC");
  s.display.ClearStatusLine();
  return key == 'G';
}

}  // namespace puxan
