// Entry of operational amplifiers, transistors, voltage-controlled current sources
// and diodes.  The fields of a line stand under the columns of its header and of
// its listed line.
#include "kwel/entry_kinds.h"
#include "kwel/session.h"
#include "kwel_record/typed_values.h"

namespace kwel {

namespace {

constexpr double kValueLimit = 1E20;
// The op-amp output limits: any voltage of an ordinary circuit, the upper above the
// lower so that the limiter has a range to work in.
constexpr double kLimitVolts = 1E4;

// Columns of the fields, under the header's columns.
constexpr int kOpAmpOutputColumn = 25;
constexpr int kOpAmpUpperColumn = 40;
constexpr int kOpAmpLowerColumn = 54;
constexpr int kCollectorDashColumn = 19;
constexpr int kTypeColumn = 32;
constexpr int kSubstrateTextColumn = 35;
constexpr int kVccsOutputColumn = 26;
constexpr int kTransconductanceColumn = 37;

}  // namespace

void EnterOpAmp(Session& s, int k) {
  kwel_record::CircuitRecord& r = s.Rec();
  s.fields.ReadNodePair(r.OpAmpPlusInput(k), r.OpAmpMinusInput(k), r.NodeCount);
  GotoColumn(s, kOpAmpOutputColumn);
  s.fields.ReadNodePair(r.OpAmpOutput(k), r.OpAmpCommon(k), r.NodeCount);
  GotoColumn(s, kOpAmpUpperColumn);
  // The lower limit lies below the upper one as the record holds it.
  const double upper = static_cast<double>(base::Real6(s.fields.ReadRealOpen(-kLimitVolts, kLimitVolts, "U+ in V")));
  GotoColumn(s, kOpAmpLowerColumn);
  kwel_record::StoreOpAmp(r, k, upper, s.fields.ReadRealOpen(-kLimitVolts, upper, "U- in V, below U+"));
}

void EnterTransistor(Session& s, int k) {
  kwel_record::CircuitRecord& r = s.Rec();
  s.fields.ReadNodePair(r.TransistorBase(k), r.TransistorEmitter(k), r.NodeCount);
  GotoColumn(s, kCollectorDashColumn);
  s.console.Write("-  ");
  ReadSingleNode(s, r.TransistorCollector(k), r.NodeCount);
  GotoColumn(s, kTypeColumn);
  const int type = s.fields.ReadSmallInt(0, 7, "type");
  const char digit = static_cast<char>('0' + type);
  if (type >= 3) {
    GotoColumn(s, kSubstrateTextColumn);
    s.console.Write("       substrat: ");
    // A substrate that is not a node of the circuit is refused with the error tone.
    r.TransistorSubstrate(k) = s.fields.ReadSmallInt(0, r.NodeCount + 1, "substrate node");
  }
  kwel_record::StoreTransistor(r, k, digit);
}

void EnterVccs(Session& s, int k) {
  kwel_record::CircuitRecord& r = s.Rec();
  s.fields.ReadNodePair(r.VccsPlusControl(k), r.VccsMinusControl(k), r.NodeCount);
  GotoColumn(s, kVccsOutputColumn);
  s.fields.ReadNodePair(r.VccsPlusOutput(k), r.VccsMinusOutput(k), r.NodeCount);
  GotoColumn(s, kTransconductanceColumn);
  s.console.MarkField();
  kwel_record::StoreVccs(r, k, s.fields.ReadRealOpen(0.0, kValueLimit, "S in mA/V"));
}

void EnterDiode(Session& s, int k) {
  kwel_record::CircuitRecord& r = s.Rec();
  s.fields.ReadNodePair(r.DiodeAnode(k), r.DiodeCathode(k), r.NodeCount);
  kwel_record::StoreDiode(r, k);
}

}  // namespace kwel
