// The entry line of one element of the kind being edited, and the field helpers
// the kinds share.
#include <array>
#include <optional>
#include <string>

#include "console/field_hint.h"
#include "kwel/kwel_entry.h"
#include "kwel_record/element_kinds.h"
#include "base/number_format.h"

namespace kwel {

void KwelEntry::GotoColumn(int column) { c_.GotoXY(column, c_.FieldRow()); }

double KwelEntry::ReadNonzeroReal(double lo, double hi, std::string_view what) {
  const console::FieldHint hint(c_, console::HintLine(what, "not 0, " + console::RealRange(lo, hi, false)));
  for (;;) {
    const int column = c_.WhereX();
    const double value = fields_.ReadRealOpen(lo, hi);
    if (value != 0.0) return value;
    GotoColumn(column);
    c_.ErrorBeep();
    c_.ClrEol();
  }
}

void KwelEntry::ReadSingleNode(std::uint8_t& node, int maxNode) {
  const console::FieldHint hint(c_, "node: " + console::WholeRange(1, maxNode));
  c_.MarkField();
  for (;;) {
    const int typed = fields_.ReadNumberField(2, nullptr, 1, maxNode);
    if (typed == -2) {
      c_.GotoField(-3);
      c_.Write(std::to_string(node) + "  ");
      return;
    }
    if (typed >= 1 && typed <= maxNode) {
      node = static_cast<std::uint8_t>(typed);
      c_.GotoField(0);
      return;
    }
    c_.GotoField(-3);
    c_.ClrEol();
    c_.ErrorBeep();
    c_.GotoField(-3);
  }
}

void KwelEntry::EnterElement(int k) {
  const char kind = r_.CurrentKind;
  r_.CurrentIndex = static_cast<std::uint8_t>(k);
  if (kind == 'D') {
    c_.Write(" D" + base::FormatInt(k, 0) + "      ");
  } else {
    c_.Write(std::string(1, kind) + base::FormatInt(k, 2) + "      ");
  }
  using kwel_record::KwelKind;
  // The entry routine of each kind.
  struct EntryRoutine {
    KwelKind kind;
    void (KwelEntry::*enter)(int k);
  };
  static constexpr std::array<EntryRoutine, kwel_record::kKwelKindCount> kRoutines{{
      {KwelKind::Source, &KwelEntry::EnterSource},
      {KwelKind::Resistor, &KwelEntry::EnterResistor},
      {KwelKind::Capacitor, &KwelEntry::EnterCapacitor},
      {KwelKind::Inductor, &KwelEntry::EnterInductor},
      {KwelKind::Coupling, &KwelEntry::EnterCoupling},
      {KwelKind::OpAmp, &KwelEntry::EnterOpAmp},
      {KwelKind::Transistor, &KwelEntry::EnterTransistor},
      {KwelKind::Vccs, &KwelEntry::EnterVccs},
      {KwelKind::Diode, &KwelEntry::EnterDiode},
  }};
  static_assert(kwel_record::CoversEveryKwelKind(kRoutines));
  const std::optional<KwelKind> found = kwel_record::KwelKindOfLetter(kind);
  if (found) (this->*kRoutines[kwel_record::Index(*found)].enter)(k);
}

}  // namespace kwel
