// The keyboard entry of a new circuit and the save offers.
#include <string>

#include "ac/entry/ac_entry.h"
#include "ac/fresh_circuit.h"
#include "ac/kind_letters.h"
#include "ac/start_constants.h"

namespace ac {

namespace {

constexpr int kSingleRule = 196;
constexpr int kDiamondRule = 4;
constexpr char kGoOn = 'P';
constexpr char kCorrect = 'O';

// Every mutual inductance is stamped after all inductors: M moves right behind L in
// KindOrder, the letters between moving one place back.
void PlaceMutualsAfterInductors(AcCircuitRecord& r) {
  // Both positions count from 1 and 0 means absent. For KindOrder L R C M, l is 1 and m is 4: C
  // and R each move one place back, M lands on index 1, and the order becomes L M R C.
  int l = 0;
  int m = 0;
  for (int i = 1; i <= r.KindCount && i <= static_cast<int>(sizeof r.KindOrder); ++i) {
    if (r.KindOrder[i - 1] == 'L') l = i;
    if (r.KindOrder[i - 1] == 'M') m = i;
  }
  // Nothing moves when either kind is absent or M already stands directly behind L.
  if (l == 0 || m <= l + 1) return;
  for (int i = m; i > l + 1; --i) r.KindOrder[i - 1] = r.KindOrder[i - 2];
  r.KindOrder[l] = 'M';
}

}  // namespace

AcEntryTexts PuxanEntryTexts() { return AcEntryTexts{}; }

AcEntryTexts ZepinEntryTexts() {
  AcEntryTexts t;
  t.pictureNameAfterEntry.clear();
  t.saveQuestion = "Save values on disk ? ";
  t.removalDigits = 2;
  t.enterRepeatsChoice = true;
  t.quoteListingName = true;
  return t;
}

AcEntry::AcEntry(AcCircuitRecord& record, console::Console& console, console::FieldEntry& fields,
                 console::CircuitFile& circuitFile, console::FileState& files, AcEntryTexts texts)
    : r_(record), c_(console), fields_(fields), circuitFile_(circuitFile), files_(files), texts_(std::move(texts)) {}

bool AcEntry::Uses(char kind) const { return r_.UsedElements.Str().find(kind) != std::string::npos; }

void AcEntry::EnterCircuit() {
  // An empty name, as ZepinEntryTexts gives, leaves both picture names as they were.
  if (!texts_.pictureNameAfterEntry.empty()) {
    r_.PictureFileName.Set(texts_.pictureNameAfterEntry);
    files_.pictureFileName = texts_.pictureNameAfterEntry;
  }
  c_.WriteLine("Valid elements : R,C,L,m,v,O,t,i");
  c_.Write("Used elements : ");
  FreshCircuit(r_);

  // The kind letters, each taken once; M brings L in first.
  r_.UsedElements.Set("");
  std::uint8_t nextFree = 1;
  c_.ExpectKeys(std::string(kKindLetters) + "\r");
  for (;;) {
    const char key = c_.ReadUpperKey();
    // Enter ends the choice only once a kind is taken, so KindCount below is at least 1.
    if (key == '\r') {
      if (r_.UsedElements.Length() > 0) break;
      continue;
    }
    if (!IsKindLetter(key) || !IsAllowedKind(r_, key) || Uses(key)) continue;
    if (key == 'M' && !Uses('L'))
      c_.AddUsedElement('L', r_.UsedElements, r_.KindOrder, sizeof r_.KindOrder, nextFree);
    c_.AddUsedElement(key, r_.UsedElements, r_.KindOrder, sizeof r_.KindOrder, nextFree);
  }
  c_.WriteLine();
  // Set before the reordering, whose scan stops at KindCount.
  r_.KindCount = static_cast<std::uint8_t>(r_.UsedElements.Length());
  PlaceMutualsAfterInductors(r_);

  c_.DrawRule(kSingleRule);
  // The nodes come before the elements because this step also sets the reference frequency and the
  // unit prefixes. Any answer but kGoOn asks for all of it again.
  do {
    EnterNodes(false);
  } while (r_.LastAnswer != kGoOn);
  c_.DrawRule(kSingleRule);

  for (int k = 1; k <= r_.KindCount; ++k) {
    r_.CurrentKind = r_.KindOrder[k - 1];
    EnterKind(-1);
    r_.LastAnswer = c_.AskGoOnCorrect();
    // Each kind is settled before the next one starts: kCorrect repeats the same kind, any other
    // answer moves on.
    while (r_.LastAnswer == kCorrect) {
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
  c_.ExpectKeys("YN");
  do {
    key = c_.ReadUpperKey();
  } while (key != 'Y' && key != 'N');
  // The question is wiped from its line whatever the answer, and before the save starts.
  c_.GotoXY(1, c_.WhereY());
  c_.DelLine();
  if (key == 'Y') circuitFile_.SaveCircuit();
}

}  // namespace ac
