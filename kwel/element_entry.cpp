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

// For ranges that span zero, such as -100 to 100, where the open interval alone would let a 0
// through.
double KwelEntry::ReadNonzeroReal(double lo, double hi, std::string_view what) {
  const console::FieldHint hint(c_, console::HintLine(what, "not 0, " + console::RealRange(lo, hi, false)));
  for (;;) {
    // Taken before each read, so that after a 0 the cursor returns to where this field began and
    // ClrEol wipes only the typed value, not the fields before it on the line.
    const int column = c_.WhereX();
    const double value = fields_.ReadRealOpen(lo, hi);
    if (value != 0.0) return value;
    GotoColumn(column);
    c_.ErrorBeep();
    c_.ClrEol();
  }
}

// The old number stays in `node` until a typed one passes the range check, so refused input never
// reaches the record.
void KwelEntry::ReadSingleNode(std::uint8_t& node, int maxNode) {
  const console::FieldHint hint(c_, "node: " + console::WholeRange(1, maxNode));
  c_.MarkField();
  for (;;) {
    const int typed = fields_.ReadNumberField(2, nullptr, 1, maxNode);
    // -2 stands for Enter alone and must be tested before the range check, which would otherwise
    // refuse it like any other value below 1.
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
    // The field is wiped from its start and the cursor put back there, so the next try does not
    // mix with the refused digits.
    c_.GotoField(-3);
    c_.ClrEol();
    c_.ErrorBeep();
    c_.GotoField(-3);
  }
}

// CurrentIndex is set before anything is written, so the record already names element k while its
// entry routine runs. A letter that is no kind still gets its line start, but no fields follow.
void KwelEntry::EnterElement(int k) {
  using kwel_record::KwelKind;
  // The entry routine of each kind, and whether its line starts with a blank and
  // the number unpadded (" D1") rather than the number in two places ("R 1").
  struct EntryRoutine {
    KwelKind kind;
    void (KwelEntry::*enter)(int k);
    bool unpadded;
  };
  // Looked up by Index(kind), not searched, so the rows must stay in the order of the KwelKind
  // values; a swapped pair would run the wrong entry routine.
  static constexpr std::array<EntryRoutine, kwel_record::kKwelKindCount> kRoutines{{
      {KwelKind::Source, &KwelEntry::EnterSource, false},
      {KwelKind::Resistor, &KwelEntry::EnterResistor, false},
      {KwelKind::Capacitor, &KwelEntry::EnterCapacitor, false},
      {KwelKind::Inductor, &KwelEntry::EnterInductor, false},
      {KwelKind::Coupling, &KwelEntry::EnterCoupling, false},
      {KwelKind::OpAmp, &KwelEntry::EnterOpAmp, false},
      {KwelKind::Transistor, &KwelEntry::EnterTransistor, false},
      {KwelKind::Vccs, &KwelEntry::EnterVccs, false},
      {KwelKind::Diode, &KwelEntry::EnterDiode, true},
  }};
  static_assert(kwel_record::CoversEveryKwelKind(kRoutines));
  const char kind = r_.CurrentKind;
  r_.CurrentIndex = static_cast<std::uint8_t>(k);
  const std::optional<KwelKind> found = kwel_record::KwelKindOfLetter(kind);
  const EntryRoutine* routine = found ? &kRoutines[kwel_record::Index(*found)] : nullptr;
  if (routine != nullptr && routine->unpadded) {
    // For one-digit numbers both forms are three characters wide, \" D1\" and \"R 1\", so the
    // fields after them begin in the same column.
    c_.Write(std::string(" ") + kind + base::FormatInt(k, 0) + "      ");
  } else {
    c_.Write(std::string(1, kind) + base::FormatInt(k, 2) + "      ");
  }
  if (routine != nullptr) (this->*routine->enter)(k);
}

}  // namespace kwel
