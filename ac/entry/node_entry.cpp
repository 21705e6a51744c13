// The node count, the input and output node pairs, the reference frequency, and the
// source and load resistances.
#include <string>

#include "ac/entry/ac_entry.h"
#include "ac/start_constants.h"
#include "platform/base/node_limit.h"

namespace ac {

namespace {

constexpr double kTwoPi = 6.2831853;  // the constant the stored values are scaled with
constexpr double kValueLimit = 1E20;
constexpr char kOhm = '\xEA';

// The same pair in either orientation.
bool SamePair(const AcCircuitRecord& r) {
  return (r.InputPlus == r.OutputPlus && r.InputMinus == r.OutputMinus) ||
         (r.InputMinus == r.OutputPlus && r.InputPlus == r.OutputMinus);
}

}  // namespace

// With changeOnly set, just the two node pairs are asked again: the node count, the reference
// frequency, the prefixes and LastAnswer keep their values.
void AcEntry::EnterNodes(bool changeOnly) {
  if (!changeOnly) {
    c_.Write("Number of nodes (3 - " + std::to_string(platform::NodeLimit) + ") : ");
    // The bounds lie one outside the range named in the prompt, on both sides.
    r_.NodeCount = fields_.ReadSmallInt(2, platform::NodeLimit + 1);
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
    // Preset again on every pass, so after a refused pair the read does not start from the refused
    // node.
    r_.OutputPlus = r_.NodeCount;
    fields_.ReadNodePair(r_.OutputPlus, r_.OutputMinus, r_.NodeCount);
    // Input 1, 2 with output 2, 1 is refused too; both pairs are then asked again, not only the
    // output.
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
  c_.ExpectKeys("HKM");
  do {
    key = c_.ReadUpperKey();
  } while (key != 'H' && key != 'K' && key != 'M');
  // Unit and prefixes change together, since a higher reference frequency goes with smaller
  // element units. The loop above lets only H, K and M through, so the default case is M.
  switch (key) {
    case 'H':
      r_.FrequencyUnit = 1;
      r_.CapacitancePrefix = '\xE6';  // micro
      r_.InductancePrefix = '\0';     // nothing is printed
      break;
    case 'K':
      r_.FrequencyUnit = 2;
      r_.CapacitancePrefix = 'n';
      r_.InductancePrefix = 'm';
      break;
    default:
      r_.FrequencyUnit = 3;
      r_.CapacitancePrefix = 'p';
      r_.InductancePrefix = '\xE6';
      break;
  }
  c_.DelLine();
  c_.Write(13);
  c_.Write(std::string("Reference frequency [") + UnitLetter(r_, r_.FrequencyUnit) + "Hz] : ");
  c_.MarkField();
  // Above 0: every stored capacitance, inductance and line angle is scaled by it.
  r_.ReferenceFrequency = fields_.ReadRealOpen(0.0, kValueLimit);
  // This stays in the chosen unit: 50 entered under kHz gives 314.159265, in thousands of radians
  // per second.
  r_.ReferenceOmega = double(r_.ReferenceFrequency) * kTwoPi;
  c_.WriteLine();
  r_.LastAnswer = c_.AskGoOnCorrect();
}

void AcEntry::EnterResistances() {
  c_.Write(std::string("Source resistance [k") + kOhm + "] : ");
  r_.SourceResistance = fields_.ReadRealOpen(0.0, kValueLimit);
  c_.Write(10);
  c_.Write(13);
  c_.Write(std::string("Load resistance [k") + kOhm + "] : ");
  r_.LoadResistance = fields_.ReadRealOpen(0.0, kValueLimit);
  // The load was read with 0 excluded, so the division is defined. A source of 0.05 and a load of
  // 0.2 give a factor of 1; equal resistances give 4.
  r_.PowerGainFactor = 4.0 * double(r_.SourceResistance) / double(r_.LoadResistance);
  c_.WriteLine();
}

}  // namespace ac
