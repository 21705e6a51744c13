// The circuit dialogue of the two AC programs: typing a new circuit (kinds, nodes,
// reference frequency, every element, Rg and Rl), re-entering parts of it from a
// Change menu, choosing an element of a kind to change, append or remove, removing
// one with the renumbering it causes, and the element lines on the screen and in
// the listing file.  Values are converted into their stored forms as they are typed
// and back into the typed units when listed.
//
// One AcEntry serves one run: the program hands it its record, console, field
// entry, circuit-file dialogue and file state, and the texts and choices in which
// the two programs differ (AcEntryTexts).  The listing counter and the last
// element choice live here, outside the record.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "ac_record/circuit_record.h"
#include "console/circuit_file.h"
#include "console/console.h"
#include "console/field_entry.h"
#include "console/file_state.h"

namespace ac_program {

// What the two programs do differently in this dialogue; each program fills one.
struct AcEntryTexts {
  // The picture-file name given to a circuit typed in; empty: the name is left as it is.
  std::string pictureNameAfterEntry = "anonym";
  // The question closing the keyboard entry of a circuit.
  std::string saveQuestion = "Save to disk ? ";
  // Digit count passed to the removal prompt's number field (1 takes up to two digits).
  int removalDigits = 1;
  // Enter alone at the element-choice prompt repeats the previous choice.
  bool enterRepeatsChoice = false;
  // The listing message shows the file name between apostrophes.
  bool quoteListingName = false;
};

// The texts of the PUXAN and ZEPIN dialogues.
AcEntryTexts PuxanEntryTexts();
AcEntryTexts ZepinEntryTexts();

// The element-choice number of ChooseElement: a positive number is the element to
// enter, kRemoveChoice asks for one to remove, a negative number changes nothing.
inline constexpr int kRemoveChoice = 0;
inline constexpr int kEscChoice = -1;
inline constexpr int kEnterAloneChoice = -2;

// Listing files NAME.PU0 .. NAME.PU9, then 0 again.
inline constexpr int kListingCounterLimit = 10;

class AcEntry {
 public:
  AcEntry(ac_record::AcCircuitRecord& record, console::Console& console, console::FieldEntry& fields,
          console::CircuitFile& circuitFile, console::FileState& files, AcEntryTexts texts);

  // The whole keyboard entry of a new circuit, ending with the offer to save.
  void EnterCircuit();
  // Node count, node pairs, frequency unit and reference frequency (the last asks
  // "Go on / Correct" into LastAnswer); with changeOnly just the two node pairs.
  void EnterNodes(bool changeOnly);
  // "Number of <kind> : ", the count into ElementCount and LastIndex, the header.
  void AskKindCount();
  // For CurrentKind: with first < 0 the count first; then elements first..LastIndex.
  void EnterKind(int first);
  // Rg and Rl, and the power-gain factor from them.
  void EnterResistances();

  // The element routines; i is the element's number within its kind.
  void EnterResistor(int i);
  void EnterCapacitor(int i);
  void EnterInductor(int i);
  void EnterMutual(int i);
  void EnterOpAmp(int i);
  void EnterTransistor(int i);
  void EnterYParameters(int i);
  void EnterSource(int i);
  void EnterLine(int i);

  // Shows the elements of CurrentKind and asks which to change; returns the choice
  // (and sets LastIndex when it is not negative).
  int ChooseElement();
  // Asks which element of CurrentKind goes, removes it and lists the rest; after an
  // inductor, the mutual inductances follow.
  void RemoveElement();
  // The column header of CurrentKind, then ListKind.
  void WriteKindHeader(char kind);
  // The element lines of CurrentKind.
  void ListKind();
  // The listing file of the circuit; a failing write is shown and the run goes on.
  // Returns the file error number, 0 on success.
  int WriteListing();
  // The listing file's name for the present circuit and counter.
  std::string ListingFileName() const;

  // The save offer: `question`, then Y or N; the prompt line goes either way, and Y
  // saves (the closing offer of EnterCircuit, which a Change menu repeats).
  void AskSave(const std::string& question);

  int ListingCounter() const { return listingCounter_; }
  int LastChoice() const { return lastChoice_; }
  const AcEntryTexts& Texts() const { return texts_; }

 private:
  // The pair and the value of a two-terminal line; `what` names the value and its
  // unit for the hint of a refused one.
  double EnterTwoTerminal(int i, std::uint8_t& nodeA, std::uint8_t& nodeB, double hi, std::string_view what);
  void ReadSingleNode(std::uint8_t& node);
  void EnterElement(int i);
  int AskElementNumber(int count);
  void FollowUpMutuals(char removedKind);
  bool Uses(char kind) const;

  ac_record::AcCircuitRecord& r_;
  console::Console& c_;
  console::FieldEntry& fields_;
  console::CircuitFile& circuitFile_;
  console::FileState& files_;
  AcEntryTexts texts_;
  int listingCounter_ = 0;
  int lastChoice_ = kEscChoice;
};

}  // namespace ac_program
