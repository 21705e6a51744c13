// The element lines of a kind: the stored values converted back into the units in
// which they were typed.
#include <algorithm>
#include <array>
#include <optional>
#include <string>

#include "ac_program/ac_entry.h"
#include "ac_program/kind_texts.h"
#include "ac_record/element_kinds.h"
#include "base/number_format.h"

namespace ac_program {

namespace {

using base::FormatExp;
using base::FormatFixed;
using base::FormatInt;

// One dB is ln(10)/20, about 0.1151 neper.
constexpr double kNeperPerDb = 0.115;
constexpr double kLightSpeed = 300.0;  // m/us: the line angle's constant

// a / b, and 0 where b is 0: a loaded image may hold a zero the entry never stores.
double Quotient(double a, double b) { return b == 0.0 ? 0.0 : a / b; }

std::string Node(std::uint8_t n) { return FormatInt(n, 0); }

// Letter, number, and the first two terminals of element i.
std::string LineStart(char kind, int i, std::uint8_t a, std::uint8_t b) {
  return std::string(1, kind) + FormatInt(i, 2) + "    " + FormatInt(a, 2) + "  -  " + FormatInt(b, 2) + "    ";
}

// The admittance parameters of a transistor of type 4, in three lines.
void WriteYParameters(console::Console& c, const ac_record::AcCircuitRecord& r, int i) {
  const ac_record::TransistorParameters& p = r.TransistorParameterList(i);
  c.WriteLine("      |     11     |      12     |      21     |      22     |");
  std::string g = "g[mS] | ";
  std::string b = "b[mS] | ";
  // Index k runs through 11, 12, 21 and 22, the order in which EnterYParameters fills G and B, so
  // the values fit the titles above.
  for (int k = 0; k < 4; ++k) {
    g += FormatExp(p.G[k], 10) + " |  ";
    b += FormatExp(p.B[k], 10) + " |  ";
  }
  c.WriteLine(g);
  // The record holds a single measurement frequency, so each type 4 transistor shows the same one.
  c.WriteLineWrapped(b + " (" + FormatFixed(r.MeasurementFrequency, 8, 3) + " MHz)");
}

using ac_record::AcCircuitRecord;
using ac_record::AcKind;

void WriteResistor(console::Console& c, const AcCircuitRecord& r, int i) {
  // The reciprocal of the stored conductance in mS is the resistance in kilohms: 0.5 gives 2.000.
  c.WriteLineWrapped(LineStart('R', i, r.ResistorNodeA(i), r.ResistorNodeB(i)) +
                     FormatFixed(Quotient(1.0, r.ResistorConductance(i)), 8, 3));
}

void WriteCapacitor(console::Console& c, const AcCircuitRecord& r, int i) {
  // ReferenceOmega must be the one the value was stored with, or the listed capacitance differs
  // from the typed one. A stored 0.5 at ReferenceOmega 10 gives 50.000.
  c.WriteLineWrapped(LineStart('C', i, r.CapacitorNodeA(i), r.CapacitorNodeB(i)) +
                     FormatFixed(Quotient(r.CapacitorSusceptance(i), r.ReferenceOmega) * 1000.0, 8, 3));
}

void WriteInductor(console::Console& c, const AcCircuitRecord& r, int i) {
  // Inductive susceptance is negative, and the -1000 cancels the sign: -20 at ReferenceOmega 10
  // gives -100 / -20 = 5.000.
  c.WriteLineWrapped(LineStart('L', i, r.InductorNodeB(i), r.InductorNodeE(i)) +
                     FormatFixed(Quotient(Quotient(-1000.0, r.ReferenceOmega), r.InductorSusceptance(i)), 8, 3) +
                     "   " + FormatFixed(r.InductorQ(i), 3, 0));
}

void WriteMutual(console::Console& c, const AcCircuitRecord& r, int i) {
  // The coupling is stored as a fraction and listed in whole percent: 0.25 becomes 25.
  c.WriteLineWrapped(LineStart('M', i, r.CoupledInductorA(i), r.CoupledInductorB(i)) + "   " +
                     FormatFixed(double(r.MutualFactor(i)) * 100.0, 2, 0));
}

void WriteTransmissionLine(console::Console& c, const AcCircuitRecord& r, int i) {
  const double omega = r.ReferenceOmega;
  const double length = r.LineLength(i);
  // The stored attenuation is for the whole line, so it is divided by the length to get dB/m: 0.23
  // over 4 m is 2 dB, or 0.50 dB/m. The shortening factor comes from the stored angle, omega *
  // length / (300 * shortening): omega 30, angle 0.5 and 4 m give 0.1 / 0.5 * 4 = 0.80. A zero
  // length makes both 0.
  const double beta = Quotient(Quotient(r.LineAttenuation(i), kNeperPerDb), length);
  const double shortening = Quotient(omega / kLightSpeed, r.LineAngle(i)) * length;
  c.WriteLineWrapped(LineStart('V', i, r.LineBeginPlus(i), r.LineBeginMinus(i)) + "  " +
                     FormatFixed(Quotient(1000.0, r.LineAdmittance(i)), 5, 2) + "   " + Node(r.LineEndPlus(i)) +
                     "  -  " + Node(r.LineEndMinus(i)) + "      " + FormatFixed(beta, 5, 2) + "     " +
                     FormatFixed(length, 6, 2) + "     " + FormatFixed(shortening, 4, 2));
}

void WriteOpAmp(console::Console& c, const AcCircuitRecord& r, int i) {
  c.WriteLineWrapped(LineStart('O', i, r.AmpPlusInput(i), r.AmpMinusInput(i)) + "       " + Node(r.AmpOutput(i)) +
                     "  -  " + Node(r.AmpCommon(i)));
}

void WriteTransistor(console::Console& c, const AcCircuitRecord& r, int i) {
  c.WriteLineWrapped(LineStart('T', i, r.TransistorB(i), r.TransistorE(i)) + "- " + Node(r.TransistorC(i)) +
                     "        " + Node(r.TransistorType(i)));
  // EnterTransistor asks for G and B only with type 4, so they are listed for no other type.
  if (r.TransistorType(i) == 4) WriteYParameters(c, r, i);
}

void WriteSource(console::Console& c, const AcCircuitRecord& r, int i) {
  c.WriteLineWrapped(LineStart('I', i, r.SourceControlPlus(i), r.SourceControlMinus(i)) +
                     FormatFixed(r.SourceTransconductance(i), 7, 2) + "      " + Node(r.SourceOutputPlus(i)) +
                     "  -  " + Node(r.SourceOutputMinus(i)));
}

// The line writer of each kind.
struct LineWriter {
  AcKind kind;
  void (*write)(console::Console& c, const AcCircuitRecord& r, int i);
};

// ListKind picks a row by ac_record::Index alone and does not look at its kind field, so the rows
// must stand in index order. A missing row would leave a null function pointer to be called.
constexpr std::array<LineWriter, ac_record::kAcKindCount> kLineWriters{{
    {AcKind::Resistor, &WriteResistor},
    {AcKind::Capacitor, &WriteCapacitor},
    {AcKind::Inductor, &WriteInductor},
    {AcKind::Mutual, &WriteMutual},
    {AcKind::Line, &WriteTransmissionLine},
    {AcKind::OpAmp, &WriteOpAmp},
    {AcKind::Transistor, &WriteTransistor},
    {AcKind::Source, &WriteSource},
}};
static_assert(ac_record::CoversEveryAcKind(kLineWriters));

}  // namespace

void AcEntry::WriteKindHeader(char kind) { WriteColumnHeader(c_, r_, kind); }

// Works on CurrentKind, which the caller must set first; a letter that is no kind lists nothing.
void AcEntry::ListKind() {
  const std::optional<AcKind> kind = ac_record::AcKindOfLetter(r_.CurrentKind);
  if (!kind) return;
  // A loaded image may count more elements than the arrays hold; the cap keeps the loop within
  // them. Elements are numbered from 1, and a count of 0 writes no line.
  const int count = std::min<int>(ac_record::ElementCount(r_, *kind), ac_record::kElementLimit);
  for (int i = 1; i <= count; ++i) kLineWriters[ac_record::Index(*kind)].write(c_, r_, i);
}

}  // namespace ac_program
