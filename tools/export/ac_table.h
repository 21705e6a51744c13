// The numbers the frequency-domain programs draw, computed headless with their
// analysis: the gain graph's 511 points over the stored band, and the admittance
// chart's locus points.
#pragma once

#include <string>

#include "ac_record/circuit_record.h"

namespace circuit_export {

// One line per point of the gain graph: frequency (Hz), Au in dB and its phase, Ap
// in dB, Ai in dB and its phase, Yin and Yout (mS, real and imaginary part); the
// phases in (-90, 270] degrees as the programs compute them, without their
// rounding to 0.01 degrees.  The
// points are those of the graph: BandStart times q^k, k = 0..510, q the 510th root
// of BandEnd / BandStart, by repeated multiplication.  False with `why` when no
// band is stored.
bool SweepTable(ac_record::AcCircuitRecord& record, std::string& table, std::string& why);

// One line per point of the locus: frequency (Hz), then the input and the output
// admittance normalised to the stored reference admittance (g and b of each), at
// the chart's frequencies: the points of the chart's ac::LocusOf(record), each in
// double as the chart computes it, so the values are the chart's bit for bit.  False with `why` when no band or reference
// admittance is stored, or the band has more than a million points.
bool LocusTable(ac_record::AcCircuitRecord& record, std::string& table, std::string& why);

}  // namespace circuit_export
