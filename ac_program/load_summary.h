// What the frequency-domain programs show of a circuit just loaded (their
// CircuitFileSettings::showSummary).
#pragma once

#include <array>
#include <string>

#include "ac_record/circuit_record.h"
#include "console/console.h"

namespace ac_program {

struct AcLoadSummary {
  int nodeCount = 0;
  std::string kinds;                 // the kind letters in entry order
  std::array<int, 10> kindCounts{};  // the number of elements of each, same order
  int inputPlus = 0, inputMinus = 0, outputPlus = 0, outputMinus = 0;
  double referenceFrequency = 0;  // in the circuit's frequency unit
  char unitPrefix = ' ';          // ' ', 'k' or 'M'
};

// What the summary shows of `record`: the node count, each kind of UsedElements in
// the order typed with its element count, the input and output pairs, and the
// reference frequency with the prefix letter of its unit (' ' outside 1..3).
AcLoadSummary LoadSummaryOf(const ac_record::AcCircuitRecord& record);

// "Number of nodes : ", the kinds with their counts, the input and output pairs and
// the reference frequency with its unit, one per line.
void ShowAcLoadSummary(console::Console& console, const AcLoadSummary& summary);

}  // namespace ac_program
