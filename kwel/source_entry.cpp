// Entry of the voltage sources: output nodes, waveform digit, amplitude, internal
// resistance, delay, and for the periodic and pulse waveforms the period or length
// (and the radio pulse's carrier), stored as the rates the waveforms use.
#include <string>

#include "kwel/entry_kinds.h"
#include "kwel/session.h"
#include "kwel_record/typed_values.h"

namespace kwel {

namespace {
constexpr double kValueLimit = 1E20;
constexpr double kOhmLimit = 1E10;
constexpr double kMegahertzLimit = 10000.0;
}  // namespace

void EnterSource(Session& s, int k) {
  kwel_record::CircuitRecord& r = s.Rec();
  console::Console& c = s.console;
  console::FieldEntry& f = s.fields;

  kwel_record::TypedSource typed;
  f.ReadNodePair(r.SourcePlusNode(k), r.SourceMinusNode(k), r.NodeCount);

  c.MarkAndSkip(1);
  c.MarkField();
  const int type = f.ReadSmallInt(0, 10, "waveform");
  typed.type = static_cast<char>('0' + type);
  r.EntryWork[5] = static_cast<std::uint8_t>(typed.type);

  c.GotoField(3);
  typed.amplitude = ReadNonzeroReal(s, -kValueLimit, kValueLimit, "amplitude in V");
  c.MarkAndSkip(6);
  typed.ohm = f.ReadRealOpen(0.0, kOhmLimit, "Ri in \xEA");
  c.GotoField(7);
  const std::string timeUnit = std::string(1, r.TimeUnit) + "s";
  typed.delay = f.ReadRealHalfOpen(0.0, kValueLimit, "delay in " + timeUnit);

  if (type >= 4) {
    c.GotoField(0);
    c.MarkAndSkip(3);
    c.Write(std::string(type <= 7 ? " periode" : " length") + " [" + r.TimeUnit + "s] : ");
    typed.span = f.ReadRealOpen(0.0, kValueLimit, std::string(type <= 7 ? "period" : "length") + " in " + timeUnit);
  }
  if (type == 9) {
    c.WriteLine();
    c.MarkField();
    c.GotoField(0);
    c.MarkAndSkip(54);
    c.Write("Carr. wave [MHz] : ");
    typed.megahertz = f.ReadRealOpen(0.0, kMegahertzLimit, "carrier in MHz");
  }
  kwel_record::StoreSource(r, k, typed);
}

}  // namespace kwel
