// The element lines of a kind: the stored values converted back into the units in
// which they were typed.
#include <algorithm>
#include <string>

#include "ac_program/ac_entry.h"
#include "ac_program/kind_texts.h"
#include "base/number_format.h"

namespace ac_program {

namespace {

using base::FormatExp;
using base::FormatFixed;
using base::FormatInt;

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
  for (int k = 0; k < 4; ++k) {
    g += FormatExp(p.G[k], 10) + " |  ";
    b += FormatExp(p.B[k], 10) + " |  ";
  }
  c.WriteLine(g);
  c.WriteLineWrapped(b + " (" + FormatFixed(r.MeasurementFrequency, 8, 3) + " MHz)");
}

}  // namespace

void AcEntry::WriteKindHeader(char kind) { WriteColumnHeader(c_, r_, kind); }

void AcEntry::ListKind() {
  const char kind = r_.CurrentKind;
  if (!ac_record::HasCountByte(kind)) return;
  const int count = std::min<int>(ac_record::ElementCount(r_, kind), ac_record::kElementLimit);
  const double omega = r_.ReferenceOmega;
  for (int i = 1; i <= count; ++i) {
    std::string line;
    switch (kind) {
      case 'R':
        line = LineStart(kind, i, r_.ResistorNodeA(i), r_.ResistorNodeB(i)) +
               FormatFixed(Quotient(1.0, r_.ResistorConductance(i)), 8, 3);
        break;
      case 'C':
        line = LineStart(kind, i, r_.CapacitorNodeA(i), r_.CapacitorNodeB(i)) +
               FormatFixed(Quotient(r_.CapacitorSusceptance(i), omega) * 1000.0, 8, 3);
        break;
      case 'L':
        line = LineStart(kind, i, r_.InductorNodeB(i), r_.InductorNodeE(i)) +
               FormatFixed(Quotient(Quotient(-1000.0, omega), r_.InductorSusceptance(i)), 8, 3) +
               "   " + FormatFixed(r_.InductorQ(i), 3, 0);
        break;
      case 'M':
        line = LineStart(kind, i, r_.CoupledInductorA(i), r_.CoupledInductorB(i)) + "   " +
               FormatFixed(double(r_.MutualFactor(i)) * 100.0, 2, 0);
        break;
      case 'O':
        line = LineStart(kind, i, r_.AmpPlusInput(i), r_.AmpMinusInput(i)) + "       " +
               Node(r_.AmpOutput(i)) + "  -  " + Node(r_.AmpCommon(i));
        break;
      case 'T':
        line = LineStart(kind, i, r_.TransistorB(i), r_.TransistorE(i)) + "- " +
               Node(r_.TransistorC(i)) + "        " + Node(r_.TransistorType(i));
        break;
      case 'I':
        line = LineStart(kind, i, r_.SourceControlPlus(i), r_.SourceControlMinus(i)) +
               FormatFixed(r_.SourceTransconductance(i), 7, 2) + "      " +
               Node(r_.SourceOutputPlus(i)) + "  -  " + Node(r_.SourceOutputMinus(i));
        break;
      case 'V': {
        const double length = r_.LineLength(i);
        const double beta = Quotient(Quotient(r_.LineAttenuation(i), kNeperPerDb), length);
        const double shortening = Quotient(omega / kLightSpeed, r_.LineAngle(i)) * length;
        line = LineStart(kind, i, r_.LineBeginPlus(i), r_.LineBeginMinus(i)) + "  " +
               FormatFixed(Quotient(1000.0, r_.LineAdmittance(i)), 5, 2) + "   " +
               Node(r_.LineEndPlus(i)) + "  -  " + Node(r_.LineEndMinus(i)) + "      " +
               FormatFixed(beta, 5, 2) + "     " + FormatFixed(length, 6, 2) + "     " +
               FormatFixed(shortening, 4, 2);
        break;
      }
      default:
        return;
    }
    c_.WriteLineWrapped(line);
    if (kind == 'T' && r_.TransistorType(i) == 4) WriteYParameters(c_, r_, i);
  }
}

}  // namespace ac_program
