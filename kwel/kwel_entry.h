// The circuit dialogue of the transient program: the node settings, the count and
// the entry lines of a kind, and, from the Change menu, the choice of an element to
// re-enter, append or remove with the renumbering a removal causes.  Each entry
// line starts with the kind letter and number, then takes the element's nodes and
// values in the order of its column header; values are converted on entry into the
// form the engine uses (conductances, kΩ, angular frequencies).
//
// One KwelEntry serves one run: the program hands it its record, console, field
// entry and the engine's node map.
#pragma once

#include <cstdint>
#include <string_view>

#include "console/console.h"
#include "console/field_entry.h"
#include "kwel_record/circuit_record.h"
#include "network/network.h"

namespace kwel {

class KwelEntry {
 public:
  KwelEntry(kwel_record::CircuitRecord& record, console::Console& console, console::FieldEntry& fields,
            network::NodeMap& nodeMap)
      : r_(record), c_(console), fields_(fields), nodeMap_(nodeMap) {}

  // "Number of nodes (min - 50) :" until a count of at least min (3 with mutual
  // inductances, else 2) is typed.
  void NodeCountEntry();
  // "Reference node :", then the engine's node numbering for it.
  void ReferenceNodeEntry();
  // "Scope nodes : " a - b; the two may be equal.
  void ScopeNodeEntry();

  // Entering or re-entering elements first..last of CurrentKind; the source-derived
  // values (RecomputeSourceFlags) are recomputed after every such edit.  first 0:
  // asks for the count of the kind first, shows the column header, and enters every
  // element; first and last are then 1 and the count, so a second call re-enters
  // them all.
  void EditKind(int& first, int& last);
  // Element k of CurrentKind; the cursor is left after the last field.
  void EnterElement(int k);

  // For CurrentKind: n >= 1 the element to enter (the count has grown when it is a
  // new one), 0 remove an element, below 0 no change.
  int ChooseElement();
  // Asks for the element of CurrentKind to remove, removes it and shows the rest.
  // Removing an inductor leads on to the mutual inductances that refer to
  // inductors by number.
  void RemoveElement();
  // The choice for CurrentKind, then the entry or removal it asks for.
  void ChangeElements();

 private:
  // The entry of each kind, after the line start.
  void EnterResistor(int k);
  void EnterCapacitor(int k);
  void EnterInductor(int k);
  void EnterCoupling(int k);
  void EnterOpAmp(int k);
  void EnterTransistor(int k);
  void EnterVccs(int k);
  void EnterDiode(int k);
  void EnterSource(int k);

  // Puts the cursor at a column of the present field's row.
  void GotoColumn(int column);
  // A real in (lo, hi) other than 0; a 0 is refused with the error tone.  `what`
  // names the field for the hint of a refused value.
  double ReadNonzeroReal(double lo, double hi, std::string_view what);
  // One node in 1..maxNode typed like a node of a pair: Enter alone keeps the old
  // number and shows it again; 0, a number above maxNode or Esc is refused with the
  // error tone.  The cursor ends three columns right of the field start.
  void ReadSingleNode(std::uint8_t& node, int maxNode);

  // The number typed at the "(?)" prompt of a kind that has elements.
  int AskElementNumber(int count);
  void FollowUpCouplings(char removedKind);

  kwel_record::CircuitRecord& r_;
  console::Console& c_;
  console::FieldEntry& fields_;
  network::NodeMap& nodeMap_;
};

}  // namespace kwel
