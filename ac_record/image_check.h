// The check of a circuit image read from a file.  The file format has no header or
// version, so any bytes may arrive; this refuses what would make the analysis or the
// dialogues index outside their arrays, and the zero or negative values that the
// entry never stores where the analysis divides by them; it accepts every image the
// programs write.
#pragma once

#include <string>

#include "ac_record/circuit_record.h"

namespace ac_record {

// True when the image is usable.  Otherwise false with `why` naming the first fault
// found.  Checks NodeCount (3..50), FrequencyUnit (1..3), KindCount (0..9), the kind
// letters of KindOrder[1..KindCount] and of UsedElements, the element counts
// (0..50), the port nodes (in 1..NodeCount, each pair of two different
// nodes, the two pairs not the same pair in either orientation), the nodes of every
// element in use (1..NodeCount), the inductor numbers of the mutual inductances
// (1..50, and the nodes of those inductors), the transistor types (1..4), and that
// ReferenceFrequency, SourceResistance, LoadResistance, the Q of every inductor and,
// when a transistor of type 4 is counted, MeasurementFrequency are above 0; the
// element checks cover the kinds in KindOrder or UsedElements.
// Pure: reads the record only.
bool CheckAcImage(const AcCircuitRecord& record, std::string& why);

}  // namespace ac_record
