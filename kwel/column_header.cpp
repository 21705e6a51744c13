/*
 * Writes the heading lines that stand above a list of circuit elements. WriteColumnHeader turns
 * the kind's letter into a KwelKind, uses its index to pick a function from kHeaders, and that
 * function writes the text. Units come from the circuit record, so a header shows the prefixes of
 * the circuit at hand. The spacing inside the texts matters, because the entry code places its
 * fields at fixed columns beneath them.
 */
#include "kwel/column_header.h"

#include <array>
#include <optional>
#include <string>

#include "kwel_record/element_kinds.h"

namespace kwel {

namespace {

// Characters of the program's code page used in the headers.
constexpr char kRight = '\x10';      // triangle pointing right
constexpr char kLeft = '\x11';       // triangle pointing left
constexpr char kLine = '\xC4';       // single horizontal line
constexpr char kBar = '\xDD';        // left half block
constexpr char kOhm = '\xEA';
constexpr char kPlusGlyph = '\xF9';  // the screen's limit signs
constexpr char kMinusGlyph = '\xFA';

std::string Arrow() { return std::string{kLine, kLine, kRight}; }

void TransistorHeader(console::Console& c, const kwel_record::CircuitRecord&, HeaderForm) {
  const std::string bar(1, kBar);
  c.WriteLine("Typ  - bipolar :  " + bar + " NPN      " + Arrow() + " 1  " + bar + "  PNP      " + Arrow() + " 2  " +
              bar);
  c.WriteLine("       MOSFET:    " + bar + " N enh.   " + Arrow() + " 3  " + bar + "  P enh.   " + Arrow() + " 4  " +
              bar);
  c.WriteLine("                  " + bar + " N depl.  " + Arrow() + " 5  " + bar + "  P depl.  " + Arrow() + " 6  " +
              bar);
  c.WriteLine(std::string(79, '-'));
  // The second dash is character 19, the column where EnterTransistor writes its own dash before
  // the collector.
  c.WriteLine("Trans.   B  -  E  -  K        typ");
}

void SourceHeader(console::Console& c, const kwel_record::CircuitRecord& rec, HeaderForm) {
  // Braces make a string of these two characters; parentheses would take them as a length and a
  // fill character.
  const std::string step{kLine, kRight};
  c.WriteLine("E-sources :  1...noise");
  c.WriteLine("             2...jump 0 " + step + " +");
  c.WriteLine("             3...jump + " + step + " 0");
  c.WriteLine("             4...positiv saw");
  c.WriteLine("             5...sinus");
  c.WriteLine("             6...positiv squares");
  c.WriteLine("             7...bipolar squares");
  c.WriteLine("             8...one positiv videopuls");
  c.WriteLine("             9...one bipolar radiopuls");
  c.WriteLine(std::string(79, '-'));
  // The std::string comes first because adding a char to a plain literal would move a pointer, not
  // join text. A time unit "m" ends the line with "delay [ms]".
  c.WriteLine(std::string("source  + outp. -    type  amplit.[V]  Ri [") + kOhm + "]  delay [" + rec.TimeUnit + "s]");
}

void ResistorHeader(console::Console& c, const kwel_record::CircuitRecord&, HeaderForm) {
  c.WriteLine(std::string("resit.   nodes      [k") + kOhm + "]");
}

void CapacitorHeader(console::Console& c, const kwel_record::CircuitRecord& rec, HeaderForm) {
  c.WriteLine("cap.     nodes      [" + rec.CapacitancePrefix.Str() + "F]");
}

void InductorHeader(console::Console& c, const kwel_record::CircuitRecord& rec, HeaderForm) {
  c.WriteLine("induct.  b  -  e    [" + rec.InductancePrefix.Str() + "H]     r[" + kOhm + "]");
}

void CouplingHeader(console::Console& c, const kwel_record::CircuitRecord&, HeaderForm) {
  c.WriteLine(std::string("        La ") + kLeft + kLine + kLine + kRight + " Lb   k [%]");
}

void OpAmpHeader(console::Console& c, const kwel_record::CircuitRecord&, HeaderForm form) {
  // Both forms use one character for each sign, so the two U columns stay at 40 and 54, where
  // EnterOpAmp reads the limits.
  const char plus = form == HeaderForm::Screen ? kPlusGlyph : '+';
  const char minus = form == HeaderForm::Screen ? kMinusGlyph : '-';
  c.WriteLine(std::string("OA       +inp.-      outp. | comm.     U") + plus + "[V]         U" + minus + "[V]");
}

void VccsHeader(console::Console& c, const kwel_record::CircuitRecord&, HeaderForm) {
  // The S is character 37, the column where EnterVccs reads the transconductance.
  c.WriteLine("src.    + cntl -       +output-     S [mA/V]");
}

void DiodeHeader(console::Console& c, const kwel_record::CircuitRecord&, HeaderForm) { c.WriteLine("diode     A - K"); }

using kwel_record::KwelKind;

// All writers share one signature so that they fit this table; those that need neither the record
// nor the form leave the parameter unnamed.
struct KindHeader {
  KwelKind kind;
  void (*write)(console::Console& c, const kwel_record::CircuitRecord& rec, HeaderForm form);
};

// The entries must stand in the order of kwel_record::Index, since the lookup goes by position and
// does not compare the kind field.
constexpr std::array<KindHeader, kwel_record::kKwelKindCount> kHeaders{{
    {KwelKind::Source, &SourceHeader},
    {KwelKind::Resistor, &ResistorHeader},
    {KwelKind::Capacitor, &CapacitorHeader},
    {KwelKind::Inductor, &InductorHeader},
    {KwelKind::Coupling, &CouplingHeader},
    {KwelKind::OpAmp, &OpAmpHeader},
    {KwelKind::Transistor, &TransistorHeader},
    {KwelKind::Vccs, &VccsHeader},
    {KwelKind::Diode, &DiodeHeader},
}};
// Checked while compiling, so a table that fails the test stops the build.
static_assert(kwel_record::CoversEveryKwelKind(kHeaders));

}  // namespace

void WriteColumnHeader(console::Console& c, const kwel_record::CircuitRecord& rec, char kind, HeaderForm form) {
  const std::optional<KwelKind> found = kwel_record::KwelKindOfLetter(kind);
  // A letter that belongs to no kind writes nothing and reports no error.
  if (found) kHeaders[kwel_record::Index(*found)].write(c, rec, form);
}

}  // namespace kwel
