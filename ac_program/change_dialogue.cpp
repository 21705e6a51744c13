/*
 * Carries out one change to the circuit per call. The caller's callback draws the menu line and
 * returns a key; the switch passes it to a small helper, which leaves the typing to AcEntry. A key
 * other than E, N, F or Q is taken as a kind letter and ends in the save question.
 */
#include "ac_program/change_dialogue.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

#include "base/number_format.h"

namespace ac_program {

namespace {

// The order must match AcChangeTexts::commandKinds, which is indexed by the position found here: F
// is at 2 and takes commandKinds[2].
constexpr std::string_view kCommandKeys = "ENFQ";

void ChangeKind(AcEntry& entry, ac_record::AcCircuitRecord& r, char kind, const AcChangeTexts& texts) {
  r.CurrentKind = kind;
  if (texts.marksKindChosen) r.ChangeKindChosen = 1;
  const int choice = entry.ChooseElement();
  // A positive choice is an element number. A result that fits neither branch changes no element,
  // yet the save question still follows.
  if (choice > 0) {
    entry.EnterKind(choice);
  } else if (choice == kRemoveChoice) {
    entry.RemoveElement();
  }
  entry.AskSave(std::string(texts.savePrompt));
}

void ChangeResistances(console::Console& c, AcEntry& entry, const ac_record::AcCircuitRecord& r) {
  using base::FormatFixed;
  c.WriteLine("Rg = " + FormatFixed(r.SourceResistance, 8, 3) + " k\xEA" + ", Rl = " +
              FormatFixed(r.LoadResistance, 8, 3) + " k\xEA");
  entry.EnterResistances();
}

void ChangeNodes(console::Console& c, AcEntry& entry, const ac_record::AcCircuitRecord& r,
                 const AcChangeTexts& texts) {
  using base::FormatInt;
  c.WriteLine("Input nodes : " + FormatInt(r.InputPlus, 0) + " - " + FormatInt(r.InputMinus, 0) + ", " +
              std::string(texts.outputNodes) + " : " + FormatInt(r.OutputPlus, 0) + " - " +
              FormatInt(r.OutputMinus, 0));
  entry.EnterNodes(true);
  c.WriteLine();
}

}  // namespace

std::string_view KindsEntered(const ac_record::AcCircuitRecord& r) {
  // Capping the count keeps a record with too large a KindCount from being read past KindOrder.
  // The view points into the record, so it must not outlive it.
  return {r.KindOrder, std::min<std::size_t>(r.KindCount, sizeof r.KindOrder)};
}

void ChangeDialogue(console::Console& c, AcEntry& entry, ac_record::AcCircuitRecord& r, const AcChangeTexts& texts,
                    const ChooseChange& choose) {
  if (texts.clearsLineFirst) c.DelLine();
  c.GotoXY(17, 1);
  if (texts.marksKindChosen) r.ChangeKindChosen = 0;
  r.LastMode = 'Z';
  for (const char end : texts.lineEnds) c.Write(static_cast<std::uint8_t>(end));
  c.WriteLine();
  c.TextColor(7);
  c.MarkAndSkip(15);

  const char key = choose(KindsEntered(r), texts);
  const std::size_t command = kCommandKeys.find(key);
  // A kind letter is not found among the commands and must not index commandKinds; ChangeKind sets
  // CurrentKind for it.
  if (command != std::string_view::npos && texts.commandKinds[command] != 0) r.CurrentKind = texts.commandKinds[command];
  c.ClrScr();
  switch (key) {
    case 'E': ChangeResistances(c, entry, r); break;
    case 'N': ChangeNodes(c, entry, r, texts); break;
    case 'F': break;  // the main menu loads the circuit at its next turn
    case 'Q': break;
    default: ChangeKind(entry, r, key, texts); break;
  }
  c.DelLine();
}

}  // namespace ac_program
