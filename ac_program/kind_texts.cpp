/*
 * Turns a kind letter into the name and the column header shown for it. KindName and
 * WriteColumnHeader both convert the letter to an AcKind and use its index to pick a row of one
 * constant table. The row holds the name and a pointer to the function that writes the header. The
 * record is only read, and only for the unit prefixes of capacitance and inductance.
 */
#include "ac_program/kind_texts.h"

#include <array>
#include <optional>
#include <string_view>

#include "ac_record/element_kinds.h"

namespace ac_program {

namespace {

// Kept as single characters and joined at run time: inside a literal, a hex escape would also
// swallow hex digits that follow it, such as the 1 after kDivide in LineHeader.
constexpr char kOhm = '\xEA';
constexpr char kBeta = '\xE1';
constexpr char kDivide = '\xF6';
constexpr char kLine = '\xC4';
constexpr char kRight = '\x10';
constexpr char kLeft = '\x11';

// A unit prefix; character 0 (the inductance prefix of Hz) prints nothing.
std::string Prefix(char prefix) { return prefix == '\0' ? std::string() : std::string(1, prefix); }

// The record goes unused here, but the parameter has to stay so that the function fits the header
// pointer in KindTexts.
void ResistorHeader(console::Console& c, const ac_record::AcCircuitRecord&) {
  // The std::string wrapper is needed, since a bare literal plus a char would be pointer
  // arithmetic.
  c.WriteLine(std::string("resistor  nodes      [k") + kOhm + "]");
}
void CapacitorHeader(console::Console& c, const ac_record::AcCircuitRecord& r) {
  c.WriteLine("cap.      nodes      [" + Prefix(r.CapacitancePrefix) + "F]");
}
void InductorHeader(console::Console& c, const ac_record::AcCircuitRecord& r) {
  // A prefix 'm' gives "[mH]"; character 0 gives "[H]", and the Q then stands one column further
  // left.
  c.WriteLine("induct.   b - e      [" + Prefix(r.InductancePrefix) + "H]       Q");
}
void MutualHeader(console::Console& c, const ac_record::AcCircuitRecord&) {
  c.WriteLine(std::string(8, ' ') + "La " + kLeft + kLine + kLine + kRight + " Lb   k [%]");
}
void LineHeader(console::Console& c, const ac_record::AcCircuitRecord&) {
  c.WriteLine(std::string("line    + beg. -     Z [") + kOhm + "]    + end -     " + kBeta + " [dB/m]   l [m]     short.(0" +
              kDivide + "1)");
}
void OpAmpHeader(console::Console& c, const ac_record::AcCircuitRecord&) {
  c.WriteLine("OA       +inp.-         outp. | comm.");
}
void TransistorHeader(console::Console& c, const ac_record::AcCircuitRecord&) {
  c.WriteLine("      | Bipol. -> 1 | FE -> 2 | MOSFE -> 3 | y-param. -> 4 |");
  c.WriteLine(std::string(60, '-'));
  c.WriteLine("Trans.   B  -  E  -  C        type");
}
void SourceHeader(console::Console& c, const ac_record::AcCircuitRecord&) {
  c.WriteLine("sour.   +contrl-    S [mA/V]     +output-");
}

// The name in the count prompt and the column header of each kind.
struct KindTexts {
  ac_record::AcKind kind;
  std::string_view name;
  void (*header)(console::Console& c, const ac_record::AcCircuitRecord& r);
};

using ac_record::AcKind;
// The lookups use Index(kind) as the subscript and do not compare the kind member, so the rows
// must stand in index order.
constexpr std::array<KindTexts, ac_record::kAcKindCount> kKindTexts{{
    {AcKind::Resistor, "resistors", &ResistorHeader},
    {AcKind::Capacitor, "capacitors", &CapacitorHeader},
    {AcKind::Inductor, "inductors", &InductorHeader},
    {AcKind::Mutual, "mutual induct.", &MutualHeader},
    {AcKind::Line, "lines", &LineHeader},
    {AcKind::OpAmp, "op. amp.", &OpAmpHeader},
    {AcKind::Transistor, "transistors", &TransistorHeader},
    {AcKind::Source, "current sources", &SourceHeader},
}};
static_assert(ac_record::CoversEveryAcKind(kKindTexts));

}  // namespace

std::string KindName(char kind) {
  const std::optional<AcKind> found = ac_record::AcKindOfLetter(kind);
  // The name is copied into a string of its own, so the caller holds no view into the table.
  return found ? std::string(kKindTexts[ac_record::Index(*found)].name) : std::string();
}

void WriteColumnHeader(console::Console& c, const ac_record::AcCircuitRecord& r, char kind) {
  const std::optional<AcKind> found = ac_record::AcKindOfLetter(kind);
  if (found) kKindTexts[ac_record::Index(*found)].header(c, r);
}

}  // namespace ac_program
