// The node count, the input and output node pairs, the reference frequency, and the
// source and load resistances.
#include <string>

#include "ac_program/ac_entry.h"
#include "ac_record/start_constants.h"
#include "ac_record/typed_values.h"
#include "console/prompt_help.h"
#include "base/node_limit.h"

namespace ac_program {

namespace {

constexpr double kValueLimit = 1E20;
constexpr char kOhm = '\xEA';

// The same pair in either orientation.
bool SamePair(const ac_record::AcCircuitRecord& r) {
  return (r.InputPlus == r.OutputPlus && r.InputMinus == r.OutputMinus) ||
         (r.InputMinus == r.OutputPlus && r.InputPlus == r.OutputMinus);
}

}  // namespace

void AcEntry::EnterNodes(bool changeOnly) {
  if (!changeOnly) {
    c_.Write("Number of nodes (3 - " + std::to_string(base::NodeLimit) + ") : ");
    r_.NodeCount = fields_.ReadSmallInt(2, base::NodeLimit + 1, "Number of nodes");
  }
  for (;;) {
    c_.Write(10);
    c_.Write(13);
    c_.Write("Input nodes :  ");
    c_.MarkField();
    fields_.ReadNodePair(r_.InputPlus, r_.InputMinus, r_.NodeCount);
    c_.Write(10);
    c_.Write(13);
    c_.Write("Output nodes : ");
    c_.MarkField();
    // A new circuit offers the node count; a change keeps the pair the screen shows.
    if (!changeOnly) r_.OutputPlus = r_.NodeCount;
    fields_.ReadNodePair(r_.OutputPlus, r_.OutputMinus, r_.NodeCount);
    if (!SamePair(r_)) break;
    c_.ErrorBeep();
    c_.Write(13);
    c_.Write(10);
    c_.Write(10);
    c_.WriteLine("*** Input and output nodes must not be identical ! ***");
  }
  if (changeOnly) return;

  c_.Write(10);
  c_.Write(13);
  c_.Write("Reference frequency in MHz, kHz or Hz ? ");
  c_.MarkField();
  char key = 0;
  {
    const console::PromptKeys keys(c_, c_.Description().help.unitChoice, "HKM");
    do {
      key = c_.ReadUpperKey();
    } while (key != 'H' && key != 'K' && key != 'M');
  }
  ac_record::SetFrequencyUnit(r_, key);
  c_.DelLine();
  c_.Write(13);
  c_.Write(std::string("Reference frequency [") + ac_record::UnitLetter(r_, r_.FrequencyUnit) + "Hz] : ");
  c_.MarkField();
  // Above 0: every stored capacitance, inductance and line angle is scaled by it.
  ac_record::SetReferenceFrequency(r_, fields_.ReadRealOpen(0.0, kValueLimit, "reference frequency in " + ac_record::FrequencyUnitName(r_)));
  c_.WriteLine();
  r_.LastAnswer = c_.AskGoOnCorrect();
}

void AcEntry::EnterResistances() {
  c_.Write(std::string("Source resistance [k") + kOhm + "] : ");
  const double source = fields_.ReadRealOpen(0.0, kValueLimit, std::string("Rg in k") + kOhm);
  c_.Write(10);
  c_.Write(13);
  c_.Write(std::string("Load resistance [k") + kOhm + "] : ");
  ac_record::StoreResistances(r_, source, fields_.ReadRealOpen(0.0, kValueLimit, std::string("Rl in k") + kOhm));
  c_.WriteLine();
}

}  // namespace ac_program
