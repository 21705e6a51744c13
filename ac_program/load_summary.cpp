/*
 * Splits the summary into taking and showing. LoadSummaryOf copies the values out of the record
 * into a plain struct, and ShowAcLoadSummary prints from that struct alone. The kind letters and
 * their counts are matched by position, so entry i of both must mean the same kind.
 */
#include "ac_program/load_summary.h"

#include <algorithm>

#include "base/number_format.h"

namespace ac_program {

AcLoadSummary LoadSummaryOf(const ac_record::AcCircuitRecord& record) {
  AcLoadSummary summary;
  summary.nodeCount = record.NodeCount;
  summary.kinds = record.UsedElements.Str();
  // Bounds the loop below, which writes one count per letter: of twelve letters only the first ten
  // would stay.
  if (summary.kinds.size() > summary.kindCounts.size()) summary.kinds.resize(summary.kindCounts.size());
  for (std::size_t i = 0; i < summary.kinds.size(); ++i) {
    const char letter = summary.kinds[i];
    // Only the letters 'C'..'V' have a count byte; a stray letter of a loaded file counts 0.
    summary.kindCounts[i] = ac_record::HasCountByte(letter) ? ac_record::ElementCount(record, letter) : 0;
  }
  summary.inputPlus = record.InputPlus;
  summary.inputMinus = record.InputMinus;
  summary.outputPlus = record.OutputPlus;
  summary.outputMinus = record.OutputMinus;
  summary.referenceFrequency = record.ReferenceFrequency;
  // The unit is a byte from the file, so it is checked before it serves as a subscript; unit 3
  // takes UnitLetters[2].
  const int unit = record.FrequencyUnit;
  summary.unitPrefix = unit >= 1 && unit <= 3 ? record.UnitLetters[unit - 1] : ' ';
  return summary;
}

void ShowAcLoadSummary(console::Console& console, const AcLoadSummary& summary) {
  console.WriteLine("Number of nodes : " + std::to_string(summary.nodeCount));
  console.WriteLine("Used elements : ");
  // The struct can be filled by other callers, so the shorter of the two lengths limits the loop.
  const std::size_t kinds = std::min(summary.kinds.size(), summary.kindCounts.size());
  for (std::size_t i = 0; i < kinds; ++i)
    console.WriteLine("  " + std::string(1, summary.kinds[i]) + "..." + std::to_string(summary.kindCounts[i]));
  console.WriteLine("Input : " + std::to_string(summary.inputPlus) + " - " + std::to_string(summary.inputMinus));
  console.WriteLine("Output: " + std::to_string(summary.outputPlus) + " - " + std::to_string(summary.outputMinus));
  console.WriteLine("Reference frequency: " + base::FormatFixed(summary.referenceFrequency, 0, 2) + " " +
                    std::string(1, summary.unitPrefix) + "Hz");
}

}  // namespace ac_program
