/*
 * Handles the parts of the circuit record that need more than a field access: the split picture
 * name, counts found by kind letter, defaults and node numbering. A count alone does not show that
 * a kind is present, so ElementsInUse first looks the letter up in ElementOrder. FreshCircuit
 * leaves a placeholder node map, and RebuildNodeMap gives it real numbers once NodeCount and
 * ReferenceNode are set.
 */
#include "kwel_record/circuit_record.h"

#include "kwel_record/element_kinds.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <utility>

namespace kwel_record {

namespace {
constexpr int kNameLimit = 12;
constexpr int kNameHead = 9;  // length byte and the first 8 characters
}  // namespace

std::string KwelDataArea::PictureFileName() const {
  std::uint8_t whole[kNameLimit + 1];
  std::memcpy(whole, record.PictureNameHead, kNameHead);
  std::memcpy(whole + kNameHead, pictureNameTail, sizeof pictureNameTail);
  // The stored length byte can hold up to 255, so it is capped to stay inside the 13-byte buffer.
  const int length = std::min<int>(whole[0], kNameLimit);
  return std::string(reinterpret_cast<const char*>(whole + 1), static_cast<std::size_t>(length));
}

void KwelDataArea::SetPictureFileName(std::string_view name) {
  // Starting from zeros clears what an older, longer name left behind. A 10-character name puts
  // its length and 8 characters in the record, and 2 characters and 2 zeros in the tail.
  std::uint8_t whole[kNameLimit + 1] = {};
  const int length = std::min<int>(static_cast<int>(name.size()), kNameLimit);
  whole[0] = static_cast<std::uint8_t>(length);
  if (length > 0) std::memcpy(whole + 1, name.data(), static_cast<std::size_t>(length));
  std::memcpy(record.PictureNameHead, whole, kNameHead);
  std::memcpy(pictureNameTail, whole + kNameHead, sizeof pictureNameTail);
}

std::uint8_t& ElementCount(CircuitRecord& rec, char kind) {
  const std::optional<KwelKind> found = KwelKindOfLetter(kind);
  // No kind: an unused byte that never counts anything.
  return found ? ElementCount(rec, *found) : rec.Unused4[0];
}

std::uint8_t ElementCount(const CircuitRecord& rec, char kind) {
  // The cast is harmless here: the count is only read and returned by value.
  return ElementCount(const_cast<CircuitRecord&>(rec), kind);
}

bool KindInUse(const CircuitRecord& rec, char kind) {
  // Capped at 9 because entries 10 to 12 hold the nonlinear kinds, not the entry order.
  const int kinds = rec.KindCount < KindLimit ? rec.KindCount : KindLimit;
  for (int i = 1; i <= kinds; ++i) {
    if (rec.ElementOrder(i) == kind) return true;
  }
  return false;
}

int ElementsInUse(const CircuitRecord& rec, char kind) { return KindInUse(rec, kind) ? ElementCount(rec, kind) : 0; }

void FillList(RealList& list, double value) {
  const Real6 r = value;
  std::fill(std::begin(list.item), std::end(list.item), r);
}

void CopyList(const RealList& from, RealList& to) { std::memcpy(to.item, from.item, sizeof to.item); }

void FreshCircuit(CircuitRecord& rec, network::NodeMap& map) {
  rec.ScopeNode1 = 1;
  rec.ScopeNode2 = 2;
  RealList* values[] = {
      &rec.ResistorConductance, &rec.Capacitance,      &rec.Inductance,        &rec.InductorResistance,
      &rec.MutualInductance,    &rec.CouplingPercent,  &rec.Transconductance,  &rec.OpAmpUpperLimit,
      &rec.OpAmpLowerLimit,     &rec.SourceAmplitude,  &rec.SourceConductance, &rec.SourceDelay,
      &rec.SourceRate,          &rec.SourceCarrier,    &rec.NodeVector,        &rec.PreviousVoltage,
      &rec.InductorHistory,     &rec.InductorHistoryOld, &rec.CouplingHistoryA, &rec.CouplingHistoryAOld,
      &rec.CouplingHistoryB,    &rec.CouplingHistoryBOld, &rec.Reserved8273,   &rec.OpAmpGain,
      &rec.OpAmpBias,           &rec.DiodeVoltage,     &rec.TransistorVbe,     &rec.TransistorVce,
      &rec.TransistorReserved1, &rec.TransistorReserved2};
  // This pass must run before the three fills below, which replace its 1.0 in their lists.
  for (RealList* list : values) FillList(*list, 1.0);
  FillList(rec.OpAmpUpperLimit, 0.0);
  FillList(rec.OpAmpLowerLimit, -1.0);
  FillList(rec.SourceDelay, 0.0);

  NodeList* nodes[] = {
      &rec.ResistorNodeA,     &rec.ResistorNodeB,     &rec.CapacitorNodeA,   &rec.CapacitorNodeB,
      &rec.InductorNodeB,     &rec.InductorNodeE,     &rec.CouplingInductorA, &rec.CouplingInductorB,
      &rec.OpAmpMinusInput,   &rec.OpAmpPlusInput,    &rec.OpAmpOutput,      &rec.OpAmpCommon,
      &rec.TransistorCollector, &rec.TransistorBase,  &rec.TransistorEmitter, &rec.TransistorSubstrate,
      &rec.VccsPlusControl,   &rec.VccsMinusControl,  &rec.VccsPlusOutput,   &rec.VccsMinusOutput,
      &rec.SourcePlusNode,    &rec.SourceMinusNode,   &rec.DiodeAnode,       &rec.DiodeCathode};
  for (NodeList* list : nodes) std::fill(std::begin(list->item), std::end(list->item), std::uint8_t{1});

  for (int i = 1; i <= ListSize; ++i) map[i] = 1;
}

void RebuildNodeMap(const CircuitRecord& rec, network::NodeMap& map) {
  // Entries above the node count keep their former values.
  const int count = std::min<int>(rec.NodeCount, ListSize);
  for (int i = 1; i <= count; ++i) map[i] = static_cast<std::uint8_t>(i);
  const int reference = rec.ReferenceNode;
  // With 5 nodes and reference node 2, the map becomes 1, 5, 3, 4, 2. A reference of 0, not yet
  // entered, leaves the identity.
  if (reference >= 1 && reference <= ListSize && count >= 1) std::swap(map[reference], map[count]);
}

}  // namespace kwel_record
