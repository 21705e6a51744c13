// The keyboard entry of a new circuit and the save offers.
#include <string>

#include "ac_program/ac_entry.h"
#include "ac_record/fresh_circuit.h"
#include "ac_record/element_kinds.h"
#include "ac_record/kind_letters.h"
#include "ac_record/start_constants.h"
#include "ac_record/typed_values.h"
#include "console/prompt_help.h"

namespace ac_program {

namespace {

constexpr int kSingleRule = 196;
constexpr int kDiamondRule = 4;
constexpr char kGoOn = 'P';
constexpr char kCorrect = 'O';

}  // namespace

AcEntryTexts PuxanEntryTexts() { return AcEntryTexts{}; }

// Starts from the same defaults as the other program. The emptied picture name makes EnterCircuit
// leave both picture name fields untouched.
AcEntryTexts ZepinEntryTexts() {
  AcEntryTexts t;
  t.pictureNameAfterEntry.clear();
  t.saveQuestion = "Save values on disk ? ";
  t.removalDigits = 2;
  t.enterRepeatsChoice = true;
  t.quoteListingName = true;
  return t;
}

AcEntry::AcEntry(ac_record::AcCircuitRecord& record, console::Console& console, console::FieldEntry& fields,
                 console::CircuitFile& circuitFile, console::FileState& files, AcEntryTexts texts)
    : r_(record), c_(console), fields_(fields), circuitFile_(circuitFile), files_(files), texts_(std::move(texts)) {}

bool AcEntry::Uses(char kind) const { return ac_record::InUsedElements(r_, kind); }

// Asks in a fixed order: kinds, node pairs, the elements of each kind, Rg and Rl, then the save
// question. The kinds come first because KindOrder and KindCount drive the element loop.
void AcEntry::EnterCircuit() {
  if (!texts_.pictureNameAfterEntry.empty()) {
    r_.PictureFileName.Set(texts_.pictureNameAfterEntry);
    files_.pictureFileName = texts_.pictureNameAfterEntry;
  }
  c_.WriteLine("Valid elements : R,C,L,m,v,O,t,i");
  c_.Write("Used elements : ");
  ac_record::FreshCircuit(r_);

  // The kind letters, each taken once; M brings L in first.
  r_.UsedElements.Set("");
  std::uint8_t nextFree = 1;
  {
    // The inner block ends the life of these prompt keys before the node prompts begin.
    const console::PromptKeys keys(c_, c_.Description().help.kinds, std::string(ac_record::kKindLetters) + "\r");
    for (;;) {
      const char key = c_.ReadUpperKey();
      if (key == '\r') {
        // Enter counts only once a kind has been taken, so a circuit can't be left without
        // elements to ask for.
        if (r_.UsedElements.Length() > 0) break;
        continue;
      }
      // One key may yield several letters or none, so what was taken is echoed, not the key.
      for (char taken : ac_record::TakeKind(r_, key, nextFree)) c_.Write(static_cast<std::uint8_t>(taken));
    }
  }
  c_.WriteLine();
  ac_record::EndKindChoice(r_);

  c_.DrawRule(kSingleRule);
  do {
    EnterNodes(false);
  } while (r_.LastAnswer != kGoOn);
  c_.DrawRule(kSingleRule);

  // The kinds follow the order of typing; k counts from 1 while KindOrder starts at 0.
  for (int k = 1; k <= r_.KindCount; ++k) {
    r_.CurrentKind = r_.KindOrder[k - 1];
    EnterKind(-1);
    r_.LastAnswer = c_.AskGoOnCorrect();
    while (r_.LastAnswer == kCorrect) {
      // Corrections repeat until the answer is no longer O, and only then does the next kind
      // begin.
      EnterKind(1);  // every element of the kind again, the count stays
      r_.LastAnswer = c_.AskGoOnCorrect();
    }
    c_.DrawRule(kSingleRule);
  }

  EnterResistances();
  r_.CurrentKind = 'A';
  c_.DrawRule(kDiamondRule);
  c_.Write(10);
  c_.Write(13);
  AskSave(texts_.saveQuestion);
}

void AcEntry::AskSave(const std::string& question) {
  c_.Write(question);
  char key = 0;
  {
    const console::PromptKeys keys(c_, c_.Description().help.saveQuestion, "YN");
    do {
      key = c_.ReadUpperKey();
    } while (key != 'Y' && key != 'N');
  }
  // The answered question is wiped from its row before saving, so that whatever the save writes
  // starts on a cleared line.
  c_.GotoXY(1, c_.WhereY());
  c_.DelLine();
  if (key == 'Y') circuitFile_.SaveCircuit();
}

}  // namespace ac_program
