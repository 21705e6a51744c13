// Entry of the voltage sources: output nodes, waveform digit, amplitude, internal
// resistance, delay, and for the periodic and pulse waveforms the period or length
// (and the radio pulse's carrier), stored as the rates the waveforms use.
#include <numbers>
#include <string>

#include "kwel/entry_kinds.h"
#include "kwel/session.h"

namespace kwel {

namespace {
constexpr double kValueLimit = 1E20;
constexpr double kOhmLimit = 1E10;
constexpr double kMegahertzLimit = 10000.0;
constexpr double kPi = std::numbers::pi;
}  // namespace

void EnterSource(Session& s, int k) {
  CircuitRecord& r = s.Rec();
  console::Console& c = s.console;
  console::FieldEntry& f = s.fields;

  r.AskStep = 1;
  r.SourceRate(k) = 1.0;
  r.SourceCarrier(k) = 1.0;
  f.ReadNodePair(r.SourcePlusNode(k), r.SourceMinusNode(k), r.NodeCount);

  c.MarkAndSkip(1);
  c.MarkField();
  const int type = f.ReadSmallInt(0, 10, "waveform");
  const char digit = static_cast<char>('0' + type);
  r.SourceType(k) = digit;
  r.EntryWork[5] = static_cast<std::uint8_t>(digit);

  c.GotoField(3);
  r.SourceAmplitude(k) = ReadNonzeroReal(s, -kValueLimit, kValueLimit, "amplitude in V");
  c.MarkAndSkip(6);
  const double ohm = f.ReadRealOpen(0.0, kOhmLimit, "Ri in \xEA");
  r.SourceConductance(k) = 1000.0 / ohm;
  c.GotoField(7);
  const std::string timeUnit = std::string(1, r.TimeUnit) + "s";
  r.SourceDelay(k) = f.ReadRealHalfOpen(0.0, kValueLimit, "delay in " + timeUnit);

  if (type >= 4) {
    r.AskStep = 0;
    c.GotoField(0);
    c.MarkAndSkip(3);
    c.Write(std::string(type <= 7 ? " periode" : " length") + " [" + r.TimeUnit + "s] : ");
    const double span =
        f.ReadRealOpen(0.0, kValueLimit, std::string(type <= 7 ? "period" : "length") + " in " + timeUnit);
    r.SourceCarrier(k) = span;
    r.SourceRate(k) = 1.0 / span;
    if (type == 4) r.SourceAmplitude(k) = r.SourceAmplitude(k) * r.SourceRate(k);
  }
  if (type == 9) {
    c.WriteLine();
    c.MarkField();
    c.GotoField(0);
    c.MarkAndSkip(54);
    c.Write("Carr. wave [MHz] : ");
    const double megahertz = f.ReadRealOpen(0.0, kMegahertzLimit, "carrier in MHz");
    double carrier = megahertz * 2.0 * kPi;  // radians per µs
    if (r.TimeUnit == 'n') carrier *= 0.001;
    if (r.TimeUnit == 'm') carrier *= 1000.0;
    r.SourceCarrier(k) = carrier;
  }
  if (type == 4) r.SourceRate(k) = r.SourceRate(k) * kPi;
  if (type >= 5 && type <= 7) r.SourceRate(k) = r.SourceRate(k) * 2.0 * kPi;
}

}  // namespace kwel
