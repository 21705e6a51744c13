/*
 * Maps a kind letter to the plural name used in prompts, through a constant table with one row per
 * kind.
 */
#include "kwel/kind_names.h"

#include <array>
#include <optional>

#include "kwel_record/element_kinds.h"

namespace kwel {

namespace {

using kwel_record::KwelKind;

struct KindName {
  KwelKind kind;
  std::string_view plural;
};

// KindPlural indexes this table by kind, so a row out of order would put the wrong name in the
// prompts.
constexpr std::array<KindName, kwel_record::kKwelKindCount> kPlurals{{
    {KwelKind::Source, "voltage sources"},
    {KwelKind::Resistor, "resistors"},
    {KwelKind::Capacitor, "capacitors"},
    {KwelKind::Inductor, "inductors"},
    {KwelKind::Coupling, "mutual induct."},
    {KwelKind::OpAmp, "op. amplifiers"},
    {KwelKind::Transistor, "transistors"},
    {KwelKind::Vccs, "current sources"},
    {KwelKind::Diode, "diodes"},
}};
static_assert(kwel_record::CoversEveryKwelKind(kPlurals));

}  // namespace

// The view refers to string literals and so stays valid for the whole run.
std::string_view KindPlural(char kind) {
  const std::optional<KwelKind> found = kwel_record::KwelKindOfLetter(kind);
  return found ? kPlurals[kwel_record::Index(*found)].plural : std::string_view();
}

}  // namespace kwel
