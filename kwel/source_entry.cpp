// Entry of the voltage sources: output nodes, waveform digit, amplitude, internal
// resistance, delay, and for the periodic and pulse waveforms the period or length
// (and the radio pulse's carrier), stored as the rates the waveforms use.
#include <string>

#include "kwel/kwel_entry.h"
#include "kwel_record/typed_values.h"

namespace kwel {

namespace {
constexpr double kValueLimit = 1E20;
constexpr double kOhmLimit = 1E10;
constexpr double kMegahertzLimit = 10000.0;
}  // namespace

void KwelEntry::EnterSource(int k) {

  kwel_record::TypedSource typed;
  fields_.ReadNodePair(r_.SourcePlusNode(k), r_.SourceMinusNode(k), r_.NodeCount);

  c_.MarkAndSkip(1);
  c_.MarkField();
  const int type = fields_.ReadSmallInt(0, 10, "waveform");
  typed.type = static_cast<char>('0' + type);
  r_.EntryWork[5] = static_cast<std::uint8_t>(typed.type);

  c_.GotoField(3);
  typed.amplitude = ReadNonzeroReal(-kValueLimit, kValueLimit, "amplitude in V");
  c_.MarkAndSkip(6);
  typed.ohm = fields_.ReadRealOpen(0.0, kOhmLimit, "Ri in \xEA");
  c_.GotoField(7);
  const std::string timeUnit = std::string(1, r_.TimeUnit) + "s";
  typed.delay = fields_.ReadRealHalfOpen(0.0, kValueLimit, "delay in " + timeUnit);

  if (type >= 4) {
    c_.GotoField(0);
    c_.MarkAndSkip(3);
    c_.Write(std::string(type <= 7 ? " periode" : " length") + " [" + r_.TimeUnit + "s] : ");
    typed.span = fields_.ReadRealOpen(0.0, kValueLimit, std::string(type <= 7 ? "period" : "length") + " in " + timeUnit);
  }
  if (type == 9) {
    c_.WriteLine();
    c_.MarkField();
    c_.GotoField(0);
    c_.MarkAndSkip(54);
    c_.Write("Carr. wave [MHz] : ");
    typed.megahertz = fields_.ReadRealOpen(0.0, kMegahertzLimit, "carrier in MHz");
  }
  kwel_record::StoreSource(r_, k, typed);
}

}  // namespace kwel
