// Entry of operational amplifiers, transistors, voltage-controlled current sources
// and diodes.  The fields of a line stand under the columns of its header and of
// its listed line.
#include <cmath>

#include "kwel/entry_kinds.h"
#include "kwel/session.h"

namespace kwel {

namespace {

constexpr double kValueLimit = 1E20;
// The op-amp output limits: any voltage of an ordinary circuit, the upper above the
// lower so that the limiter has a range to work in.
constexpr double kLimitVolts = 1E4;
constexpr double kStartGain = 100000.0;

// Columns of the fields, under the header's columns.
constexpr int kOpAmpOutputColumn = 25;
constexpr int kOpAmpUpperColumn = 40;
constexpr int kOpAmpLowerColumn = 54;
constexpr int kCollectorDashColumn = 19;
constexpr int kTypeColumn = 32;
constexpr int kSubstrateTextColumn = 35;
constexpr int kVccsOutputColumn = 26;
constexpr int kTransconductanceColumn = 37;

// The starting iterates of a transistor, by type digit.
struct StartIterates {
  double vbe, vce, reserved1, reserved2;
};

StartIterates StartFor(char type) {
  switch (type) {
    case '1': return {0.5, 5.0, 0.0, 7.0};
    case '2': return {-0.5, -5.0, 0.0, -7.0};
    case '3':
    case '5': return {1.5, 7.0, 0.0, 7.0};
    default: return {-1.5, -7.0, 0.0, -7.0};
  }
}

}  // namespace

void EnterOpAmp(Session& s, int k) {
  CircuitRecord& r = s.Rec();
  s.fields.ReadNodePair(r.OpAmpPlusInput(k), r.OpAmpMinusInput(k), r.NodeCount);
  GotoColumn(s, kOpAmpOutputColumn);
  s.fields.ReadNodePair(r.OpAmpOutput(k), r.OpAmpCommon(k), r.NodeCount);
  GotoColumn(s, kOpAmpUpperColumn);
  const double upper = s.fields.ReadRealOpen(-kLimitVolts, kLimitVolts, "U+ in V");
  r.OpAmpUpperLimit(k) = upper;
  GotoColumn(s, kOpAmpLowerColumn);
  r.OpAmpLowerLimit(k) =
      s.fields.ReadRealOpen(-kLimitVolts, static_cast<double>(r.OpAmpUpperLimit(k)), "U- in V, below U+");
  r.OpAmpGain(k) = kStartGain;
}

void EnterTransistor(Session& s, int k) {
  CircuitRecord& r = s.Rec();
  s.fields.ReadNodePair(r.TransistorBase(k), r.TransistorEmitter(k), r.NodeCount);
  GotoColumn(s, kCollectorDashColumn);
  s.console.Write("-  ");
  ReadSingleNode(s, r.TransistorCollector(k), r.NodeCount);
  GotoColumn(s, kTypeColumn);
  const int type = s.fields.ReadSmallInt(0, 7, "type");
  const char digit = static_cast<char>('0' + type);
  r.TransistorType(k) = digit;
  if (type >= 3) {
    GotoColumn(s, kSubstrateTextColumn);
    s.console.Write("       substrat: ");
    // A substrate that is not a node of the circuit is refused with the error tone.
    r.TransistorSubstrate(k) = s.fields.ReadSmallInt(0, r.NodeCount + 1, "substrate node");
  }
  const StartIterates start = StartFor(digit);
  r.TransistorVbe(k) = start.vbe;
  r.TransistorVce(k) = start.vce;
  r.TransistorReserved1(k) = start.reserved1;
  r.TransistorReserved2(k) = start.reserved2;
  r.BodyEffectOffset = 0.2 * std::sqrt(0.58);
}

void EnterVccs(Session& s, int k) {
  CircuitRecord& r = s.Rec();
  s.fields.ReadNodePair(r.VccsPlusControl(k), r.VccsMinusControl(k), r.NodeCount);
  GotoColumn(s, kVccsOutputColumn);
  s.fields.ReadNodePair(r.VccsPlusOutput(k), r.VccsMinusOutput(k), r.NodeCount);
  GotoColumn(s, kTransconductanceColumn);
  s.console.MarkField();
  r.Transconductance(k) = s.fields.ReadRealOpen(0.0, kValueLimit, "S in mA/V");
}

void EnterDiode(Session& s, int k) {
  CircuitRecord& r = s.Rec();
  s.fields.ReadNodePair(r.DiodeAnode(k), r.DiodeCathode(k), r.NodeCount);
  r.DiodeVoltage(k) = 0.5;
}

}  // namespace kwel
