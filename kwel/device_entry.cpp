// Entry of operational amplifiers, transistors, voltage-controlled current sources
// and diodes.  The fields of a line stand under the columns of its header and of
// its listed line.
#include "kwel/kwel_entry.h"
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

void KwelEntry::EnterOpAmp(int k) {
  fields_.ReadNodePair(r_.OpAmpPlusInput(k), r_.OpAmpMinusInput(k), r_.NodeCount);
  GotoColumn(kOpAmpOutputColumn);
  fields_.ReadNodePair(r_.OpAmpOutput(k), r_.OpAmpCommon(k), r_.NodeCount);
  GotoColumn(kOpAmpUpperColumn);
  // The lower limit lies below the upper one as the record holds it.
  const double upper = static_cast<double>(base::Real6(fields_.ReadRealOpen(-kLimitVolts, kLimitVolts, "U+ in V")));
  GotoColumn(kOpAmpLowerColumn);
  kwel_record::StoreOpAmp(r_, k, upper, fields_.ReadRealOpen(-kLimitVolts, upper, "U- in V, below U+"));
}

void KwelEntry::EnterTransistor(int k) {
  fields_.ReadNodePair(r_.TransistorBase(k), r_.TransistorEmitter(k), r_.NodeCount);
  GotoColumn(kCollectorDashColumn);
  c_.Write("-  ");
  ReadSingleNode(r_.TransistorCollector(k), r_.NodeCount);
  GotoColumn(kTypeColumn);
  const int type = fields_.ReadSmallInt(0, 7, "type");
  const char digit = static_cast<char>('0' + type);
  if (type >= 3) {
    GotoColumn(kSubstrateTextColumn);
    c_.Write("       substrat: ");
    // A substrate that is not a node of the circuit is refused with the error tone.
    r_.TransistorSubstrate(k) = fields_.ReadSmallInt(0, r_.NodeCount + 1, "substrate node");
  }
  kwel_record::StoreTransistor(r_, k, digit);
}

void KwelEntry::EnterVccs(int k) {
  fields_.ReadNodePair(r_.VccsPlusControl(k), r_.VccsMinusControl(k), r_.NodeCount);
  GotoColumn(kVccsOutputColumn);
  fields_.ReadNodePair(r_.VccsPlusOutput(k), r_.VccsMinusOutput(k), r_.NodeCount);
  GotoColumn(kTransconductanceColumn);
  c_.MarkField();
  kwel_record::StoreVccs(r_, k, fields_.ReadRealOpen(0.0, kValueLimit, "S in mA/V"));
}

void KwelEntry::EnterDiode(int k) {
  fields_.ReadNodePair(r_.DiodeAnode(k), r_.DiodeCathode(k), r_.NodeCount);
  kwel_record::StoreDiode(r_, k);
}

}  // namespace kwel
