/*
 * Writes the stored elements of a circuit as text lines, turning engine values back into the units
 * the user typed. WriteElementLines walks 1..count and hands each element to WriteElementLine,
 * which marks the field start, writes the letter, the number and two node or inductor numbers
 * found through a table of member pointers, and then calls that kind's own routine for the
 * remaining columns. These routines end the line themselves, so a new one must do so too. Nothing
 * in the record is changed.
 */
#include "kwel/element_lines.h"

#include <array>
#include <numbers>
#include <optional>
#include <string>

#include "base/number_format.h"
#include "kwel_record/element_kinds.h"

namespace kwel {

namespace {

using base::FormatFixed;
using base::FormatInt;

constexpr double kPi = std::numbers::pi;

// The type is a digit character that decides how the stored rate and amplitude are read back; '4'
// to '7' are labelled with a period, '8' and '9' with a length.
void SourceRest(console::Console& c, const kwel_record::CircuitRecord& r, int k) {
  const char type = r.SourceType(k);
  const double rate = r.SourceRate(k);
  double amplitude = r.SourceAmplitude(k);
  // With a period of 2 the rate is pi / 2, and an amplitude of 5 is stored as 2.5; 2.5 / (pi / 2)
  // * pi gives 5 again.
  if (type == '4') amplitude = amplitude / rate * kPi;  // the saw stores amplitude / period
  std::string text = "    ";
  text += type;
  // The conductance belongs to a resistance in kΩ, so 1000 / G shows ohms: 20 appears as 50.00.
  text += "  " + FormatFixed(amplitude, 8, 3) + "   " + FormatFixed(1000.0 / r.SourceConductance(k), 7, 2) + "    " +
          FormatFixed(r.SourceDelay(k), 4, 1) + ";  ";
  if (type >= '4' && type <= '9') {
    // The rate is an angular frequency for '5' to '7', half of that for the saw, and a plain
    // reciprocal for '8' and '9'. A rate of 0.5 thus shows 12.6, 6.3 and 2.0 in turn.
    double period = 1.0 / rate;
    if (type == '4') period *= kPi;
    if (type >= '5' && type <= '7') period *= 2.0 * kPi;
    text += type <= '7' ? " periode" : " length";
    text += " [";
    text += r.TimeUnit;
    text += "s] : " + FormatFixed(period, 5, 1);
  }
  c.WriteLineWrapped(text);
  if (type == '9') {
    double carrier = r.SourceCarrier(k);
    // The carrier is stored in radians per time unit, so only µs gives MHz directly. With ns, a
    // stored 0.628319 becomes 628.319, and dividing by 2 pi shows 100 MHz.
    if (r.TimeUnit == 'n') carrier *= 1000.0;
    if (r.TimeUnit == 'm') carrier /= 1000.0;
    // The first line has been ended, so the field start is marked anew; otherwise the column move
    // would still refer to the mark made at the start of the element's line.
    c.MarkField();
    c.GotoField(51);
    c.WriteLine("Carr. wave [MHz] :" + FormatFixed(carrier / (2.0 * kPi), 7, 5));
  }
}

using kwel_record::CircuitRecord;
using kwel_record::KwelKind;
using kwel_record::NodeList;

void ResistorRest(console::Console& c, const CircuitRecord& r, int k) {
  // Shown in kΩ, without the factor 1000 used for a source: a conductance of 0.5 gives 2.000.
  c.WriteLine(FormatFixed(1.0 / r.ResistorConductance(k), 8, 3));
}

void CapacitorRest(console::Console& c, const CircuitRecord& r, int k) {
  c.WriteLine(FormatFixed(r.Capacitance(k), 8, 3));
}

void InductorRest(console::Console& c, const CircuitRecord& r, int k) {
  // On the screen the inductance and r have columns of their own; a value wider
  // than its column keeps a blank before it and moves r to a blank after it, so
  // that no number touches or covers another.
  const bool screen = !c.Screen().Capturing();
  const std::string inductance = FormatFixed(r.Inductance(k), 8, 3);
  c.GotoField(13);
  // No leading blank means the number fills its eight places, as 1234.567 does, and would touch
  // the text before it.
  if (screen && inductance.front() != ' ') c.Write(' ');
  c.Write(inductance);
  const int end = c.WhereX();
  c.GotoField(26);
  // Equality counts as well: a number ending right before the r column would run into r without a
  // blank between them.
  if (screen && c.WhereX() <= end) {
    c.GotoXY(end, c.WhereY());
    c.Write(' ');
  }
  // Stored in kΩ and shown in ohms, so 0.047 appears as 47.0.
  c.WriteLine(FormatFixed(r.InductorResistance(k) * 1000.0, 3, 1));
}

void CouplingRest(console::Console& c, const CircuitRecord& r, int k) {
  c.WriteLine(FormatFixed(r.CouplingPercent(k), 4, 0));
}

void OpAmpRest(console::Console& c, const CircuitRecord& r, int k) {
  c.WriteLine("    " + FormatInt(r.OpAmpOutput(k), 2) + "  - " + FormatInt(r.OpAmpCommon(k), 2) + std::string(8, ' ') +
              FormatFixed(r.OpAmpUpperLimit(k), 4, 1) + std::string(10, ' ') + FormatFixed(r.OpAmpLowerLimit(k), 4, 1));
}

void TransistorRest(console::Console& c, const CircuitRecord& r, int k) {
  const char type = r.TransistorType(k);
  // The backspace steps back over the last of the three blanks that WriteElementLine puts after
  // the second node. Changing that line start moves the collector column too.
  std::string text = "\b- " + FormatInt(r.TransistorCollector(k), 2) + std::string(9, ' ') + type;
  // Only types '3' to '6' show a substrate node; for the others the line ends at the type.
  if (type >= '3' && type <= '6') text += "         substrat: " + FormatInt(r.TransistorSubstrate(k), 0);
  c.WriteLine(text);
}

void VccsRest(console::Console& c, const CircuitRecord& r, int k) {
  c.WriteLine("     " + FormatInt(r.VccsPlusOutput(k), 2) + "  -  " + FormatInt(r.VccsMinusOutput(k), 2) + "   " +
              FormatFixed(r.Transconductance(k), 6, 1));
}

// A diode's nodes are all.
void DiodeRest(console::Console& c, const CircuitRecord&, int) { c.WriteLine(); }

// The two numbers after the kind letter and number (the coupled inductors' numbers
// for M), and what follows them.
struct LineWriter {
  // Member pointers let one routine read the two leading numbers of every kind, leaving only the
  // differing columns to `rest`.
  KwelKind kind;
  NodeList CircuitRecord::*first;
  NodeList CircuitRecord::*second;
  void (*rest)(console::Console& c, const CircuitRecord& r, int k);
};

using R = CircuitRecord;
// Indexed by Index(kind), so the row order has to follow KwelKind. The first two columns are the
// nodes as shown left and right of the dash, for a transistor base and emitter.
constexpr std::array<LineWriter, kwel_record::kKwelKindCount> kLineWriters{{
    {KwelKind::Source, &R::SourcePlusNode, &R::SourceMinusNode, &SourceRest},
    {KwelKind::Resistor, &R::ResistorNodeA, &R::ResistorNodeB, &ResistorRest},
    {KwelKind::Capacitor, &R::CapacitorNodeA, &R::CapacitorNodeB, &CapacitorRest},
    {KwelKind::Inductor, &R::InductorNodeB, &R::InductorNodeE, &InductorRest},
    {KwelKind::Coupling, &R::CouplingInductorA, &R::CouplingInductorB, &CouplingRest},
    {KwelKind::OpAmp, &R::OpAmpPlusInput, &R::OpAmpMinusInput, &OpAmpRest},
    {KwelKind::Transistor, &R::TransistorBase, &R::TransistorEmitter, &TransistorRest},
    {KwelKind::Vccs, &R::VccsPlusControl, &R::VccsMinusControl, &VccsRest},
    {KwelKind::Diode, &R::DiodeAnode, &R::DiodeCathode, &DiodeRest},
}};
static_assert(kwel_record::CoversEveryKwelKind(kLineWriters));

}  // namespace

// A letter that is no kind still gives a complete line, with 0 for both numbers. The mark set
// first is what the column moves in InductorRest are measured from.
void WriteElementLine(console::Console& c, const kwel_record::CircuitRecord& r, char kind, int k) {
  c.MarkField();
  const std::optional<KwelKind> found = kwel_record::KwelKindOfLetter(kind);
  const LineWriter* writer = found ? &kLineWriters[kwel_record::Index(*found)] : nullptr;
  const int first = writer ? (r.*writer->first)(k) : 0;
  const int second = writer ? (r.*writer->second)(k) : 0;
  std::string start(1, kind);
  start += FormatInt(k, 2) + "     " + FormatInt(first, 2) + "  - " + FormatInt(second, 2) + "   ";
  c.Write(start);
  if (writer) {
    writer->rest(c, r, k);
  } else {
    c.WriteLine();
  }
}

void WriteElementLines(console::Console& c, const kwel_record::CircuitRecord& rec, char kind) {
  const int count = kwel_record::ElementCount(rec, kind);
  for (int k = 1; k <= count; ++k) WriteElementLine(c, rec, kind, k);
}

}  // namespace kwel
