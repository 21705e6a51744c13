#include "kwel/edit_kind.h"

#include <numbers>

#include "kwel/column_header.h"
#include "kwel/element_entry.h"
#include "kwel/kind_names.h"
#include "kwel/session.h"

namespace kwel {

namespace {
constexpr double kNoPeriodYet = 1E15;
constexpr double kStepsPerPeriod = 20.0;
}  // namespace

void RecomputeSourceFlags(CircuitRecord& r) {
  double step = 0.0;
  r.TimeDependent = 0;
  for (int j = 1; j <= r.SourceCount; ++j) {
    const char type = r.SourceType(j);
    if (type == '9') r.RadioPulse = 1;
    const bool periodic = type > '3';
    if (periodic && step == 0.0) step = kNoPeriodYet;
    // Only waveforms with a period, length or carrier have a span to resolve; a
    // step or noise source keeps its neutral value 1 there.
    // The radio pulse keeps its carrier as an angular frequency; its span is the
    // carrier's period.
    const double span = type == '9' ? 2.0 * std::numbers::pi / r.SourceCarrier(j) : static_cast<double>(r.SourceCarrier(j));
    if (periodic && span < step) step = span;
    if (r.SourceDelay(j) > 0.0 || periodic) r.TimeDependent = 1;
  }
  r.IntegrationStep = step / kStepsPerPeriod;
}

void EditKind(Session& s, int& first, int& last) {
  CircuitRecord& r = s.Rec();
  console::Console& c = s.console;
  const char kind = r.CurrentKind;
  if (first == 0) {
    const bool pairsNeeded = kind == 'L' && r.UsedElements.Str().find('M') != std::string::npos;
    c.Write("Number " + std::string(KindPlural(kind)) + " : ");
    const int count =
        s.fields.ReadSmallInt(pairsNeeded ? 1 : 0, ListSize, "Number of " + std::string(KindPlural(kind)));
    ElementCount(r, kind) = static_cast<std::uint8_t>(count);
    last = count;
    c.WriteLine();
    first = 1;
    WriteColumnHeader(c, r, kind, HeaderForm::Screen);
  }
  r.LastIndex = static_cast<std::uint8_t>(last);
  for (int i = first; i <= last; ++i) {
    EnterElement(s, i);
    c.WriteLine();
  }
  RecomputeSourceFlags(r);
}

}  // namespace kwel
