// The entry lines of the single elements: nodes and values in the order of the
// kind's column header, each value converted at once into its stored form with the
// reference frequency in force.
#include <algorithm>
#include <cmath>
#include <string>

#include "ac_program/ac_entry.h"
#include "ac_record/typed_values.h"
#include "console/field_hint.h"
#include "base/number_format.h"

namespace ac_program {

namespace {

constexpr double kValueLimit = 1E20;
constexpr double kQLimit = 1E10;
constexpr double kPercentLimit = 100.0;
constexpr double kParameterLimit = 1E6;

// Columns of the header fields that follow the first pair on a line.
constexpr int kTypeColumn = 31;
constexpr int kSourceValueColumn = 21;
constexpr int kSourceOutputColumn = 34;
constexpr int kLineEndColumn = 31;
constexpr int kLineBetaColumn = 44;
constexpr int kLineLengthColumn = 54;
constexpr int kLineShorteningColumn = 65;

// A unit prefix; character 0 (the inductance prefix of Hz) gives none.
std::string Prefix(char prefix) { return prefix == '\0' ? std::string() : std::string(1, prefix); }

std::string LineStart(char kind, int i, int blanks) {
  return std::string(1, kind) + base::FormatInt(i, 0) + std::string(static_cast<std::size_t>(blanks), ' ');
}

}  // namespace

double AcEntry::EnterTwoTerminal(int i, std::uint8_t& nodeA, std::uint8_t& nodeB, double hi, std::string_view what) {
  const char kind = r_.CurrentKind;
  c_.Write(LineStart(kind, i, 6));
  // The two "nodes" of a mutual inductance are the numbers of its inductors, of
  // those the arrays hold (a loaded image may count more).
  const int maxNode = kind == 'M' ? std::min<int>(r_.InductorCount, ac_record::kElementLimit) : r_.NodeCount;
  if (kind == 'M') {
    fields_.ReadNodePair(nodeA, nodeB, maxNode, "inductors", console::FieldEntry::Kept::AsHeld);
  } else {
    fields_.ReadNodePair(nodeA, nodeB, maxNode, "nodes", console::FieldEntry::Kept::WithinMaximum);
  }
  c_.Write("      ");
  c_.MarkField();
  return fields_.ReadRealOpen(0.0, hi, what);
}

void AcEntry::ReadSingleNode(std::uint8_t& node) {
  const std::uint8_t old = node;
  const console::FieldHint hint(c_, "node: " + console::WholeRange(1, r_.NodeCount));
  for (;;) {
    c_.MarkField();
    const int typed = fields_.ReadNumberField(2, nullptr, 1, r_.NodeCount);
    if (typed == kEnterAloneChoice) {  // Enter alone keeps the node
      node = old;
      c_.GotoField(-3);
      c_.Write(std::to_string(node) + "  ");
      return;
    }
    if (typed >= 1 && typed <= r_.NodeCount) {
      node = static_cast<std::uint8_t>(typed);
      c_.GotoField(0);
      return;
    }
    c_.GotoField(-3);
    c_.Write("     ");
    c_.ErrorBeep();
    c_.GotoField(-3);
  }
}

void AcEntry::EnterResistor(int i) {
  ac_record::StoreResistor(r_, i, EnterTwoTerminal(i, r_.ResistorNodeA(i), r_.ResistorNodeB(i), kValueLimit, "R in k\xEA"));
}

void AcEntry::EnterCapacitor(int i) {
  ac_record::StoreCapacitor(r_, i, EnterTwoTerminal(i, r_.CapacitorNodeA(i), r_.CapacitorNodeB(i), kValueLimit,
                                         "C in " + Prefix(r_.CapacitancePrefix) + "F"));
}

void AcEntry::EnterInductor(int i) {
  const double l = EnterTwoTerminal(i, r_.InductorNodeB(i), r_.InductorNodeE(i), kValueLimit,
                                    "L in " + Prefix(r_.InductancePrefix) + "H");
  c_.MarkAndSkip(4);
  ac_record::StoreInductor(r_, i, l, fields_.ReadRealOpen(0.0, kQLimit, "Q"));
}

void AcEntry::EnterMutual(int i) {
  std::uint8_t& a = r_.CoupledInductorA(i);
  std::uint8_t& b = r_.CoupledInductorB(i);
  ac_record::StoreMutual(r_, i, EnterTwoTerminal(i, a, b, kPercentLimit, "k in %"));
}

void AcEntry::EnterOpAmp(int i) {
  c_.Write(LineStart('O', i, 6));
  fields_.ReadNodePair(r_.AmpPlusInput(i), r_.AmpMinusInput(i), r_.NodeCount);
  c_.MarkAndSkip(10);
  fields_.ReadNodePair(r_.AmpOutput(i), r_.AmpCommon(i), r_.NodeCount);
}

void AcEntry::EnterTransistor(int i) {
  c_.Write(LineStart('T', i, 7));
  // Base and emitter, then the collector: the columns "B  -  E  -  C".
  fields_.ReadNodePair(r_.TransistorB(i), r_.TransistorE(i), r_.NodeCount);
  c_.Write("-  ");
  ReadSingleNode(r_.TransistorC(i));
  if (c_.WhereX() < kTypeColumn) c_.GotoXY(kTypeColumn, c_.WhereY());
  c_.MarkField();
  const std::uint8_t type = fields_.ReadSmallInt(0, 5, "type");
  r_.TransistorType(i) = type;
  if (type == 4) EnterYParameters(i);
}

void AcEntry::EnterYParameters(int i) {
  ac_record::TransistorParameters& p = r_.TransistorParameterList(i);
  c_.WriteLine("  (dmitance parameters g,b [mS] )");
  const char* const gLabels[4] = {"|g11: ", "| g12: ", "| g21: ", "| g22: "};
  for (int k = 0; k < 4; ++k) {
    c_.Write(gLabels[k]);
    c_.MarkField();
    p.G[k] = fields_.ReadRealTidy(-kParameterLimit, kParameterLimit, "g in mS");
    c_.GotoField(3);
  }
  c_.Write(10);
  c_.Write(13);
  c_.Write("Frequency [MHz] b is measurred at : ");
  c_.MarkField();
  // One value for the whole circuit: the last one typed holds for every type 4.
  r_.MeasurementFrequency = fields_.ReadRealOpen(0.0, kValueLimit, "frequency in MHz");
  c_.Write(10);
  c_.Write(13);
  const char* const bLabels[4] = {"|b11: ", "| b12: ", "| b21: ", "| b22: "};
  for (int k = 0; k < 4; ++k) {
    c_.Write(bLabels[k]);
    c_.MarkField();
    p.B[k] = fields_.ReadRealTidy(-kParameterLimit, kParameterLimit, "b in mS");
    c_.GotoField(3);
  }
}

void AcEntry::EnterSource(int i) {
  c_.Write(LineStart('I', i, 6));
  fields_.ReadNodePair(r_.SourceControlPlus(i), r_.SourceControlMinus(i), r_.NodeCount);
  c_.GotoXY(std::max(kSourceValueColumn, c_.WhereX()), c_.WhereY());
  c_.MarkField();
  r_.SourceTransconductance(i) = fields_.ReadRealOpen(0.0, kValueLimit, "S in mA/V");
  c_.GotoXY(std::max(kSourceOutputColumn, c_.WhereX()), c_.WhereY());
  fields_.ReadNodePair(r_.SourceOutputPlus(i), r_.SourceOutputMinus(i), r_.NodeCount);
}

void AcEntry::EnterLine(int i) {
  const double ohm = EnterTwoTerminal(i, r_.LineBeginPlus(i), r_.LineBeginMinus(i), kValueLimit, "Z in \xEA");
  c_.GotoXY(std::max(kLineEndColumn, c_.WhereX()), c_.WhereY());
  fields_.ReadNodePair(r_.LineEndPlus(i), r_.LineEndMinus(i), r_.NodeCount);
  c_.GotoXY(std::max(kLineBetaColumn, c_.WhereX()), c_.WhereY());
  c_.MarkField();
  const double beta = fields_.ReadRealOpen(0.0, kValueLimit, "\xE1 in dB/m");
  c_.GotoXY(std::max(kLineLengthColumn, c_.WhereX()), c_.WhereY());
  c_.MarkField();
  const double length = fields_.ReadRealOpen(0.0, kValueLimit, "l in m");
  c_.GotoXY(std::max(kLineShorteningColumn, c_.WhereX()), c_.WhereY());
  c_.MarkField();
  // 0 < s <= 1: the bound above 1 lets exactly 1 through.
  const double shortening = fields_.ReadRealOpen(0.0, std::nextafter(1.0, 2.0), "shortening factor");
  ac_record::StoreLine(r_, i, ohm, beta, length, shortening);
}

}  // namespace ac_program
