// Two analysis points of one circuit at two frequencies, computed side by side:
// every value of the two points sits in the two lanes of one vector, so the
// stamps, the elimination and the fetching of every index serve both points at
// once.  Each lane performs the operations of AssembleAndReduce on its own
// operands in the same order (the additions of every entry, the same divisions),
// so each point gets the bits of the plain analysis.
//
// It runs only where both points follow the elimination order the analysis kept
// from the points before (as the consecutive points of a fine sweep do) and skip
// the same zero products; where the pivot search of either point would choose
// otherwise, a factor is zero at one frequency only, or the circuit needs the
// plain analysis, it declines before anything of the record or the analysis
// has changed, and the caller computes the two points one by one.  Nothing is
// allocated.
#pragma once

#include <cstdint>

#include "ac/ac_analysis.h"
#include "ac_record/circuit_record.h"

namespace ac {

// The most value slots a point program holds (its circuit needs the plain
// analysis beyond).
inline constexpr int kPointSlotLimit = 16384;

struct PointProgram;

// L points side by side.
template <int L>
struct PointLanes {
  // The point program the lanes were set up from (its constants are in Values).
  const PointProgram* Program = nullptr;
  unsigned Generation = 0;
  int Stride = 0;

  // Results by lane: y11, y12, y21, y22 as AcAnalysis::BlockG / BlockB hold them.
  double G[L][4];
  double B[L][4];

  // By node: the columns of its row that may be non-zero in Work now.
  std::uint64_t Dirty[base::NodeLimit + 1];  // bit c for column c
  // Slot s of the program for point i at Values[L s + i].
  alignas(32) double Values[L * kPointSlotLimit];
  // Lane l of the program's work area (entry part) for point i at Work[L l + i].
  alignas(32) double Work[2 * L * (base::NodeLimit + 1) * (base::NodeLimit + 1)];
};

using PointPair = PointLanes<2>;
using PointQuad = PointLanes<4>;

// The ratios of `count` frequencies to the reference frequency as the record holds
// them (FrequencyRatio is a 6-byte real), which is what the analysis of each point
// reads and what the lanes take; the record is left with the last.
inline void RecordedRatios(ac_record::AcCircuitRecord& record, const double* frequencies, double* ratios, int count) {
  const double reference = record.ReferenceFrequency;
  for (int i = 0; i < count; ++i) {
    record.FrequencyRatio = frequencies[i] / reference;
    ratios[i] = record.FrequencyRatio;
  }
}

// The points at the frequency ratios `first` and `second` (each as the record's
// FrequencyRatio holds it).  On success the y-parameters of both are in pair.G
// / pair.B, those of the second also in the analysis's BlockG / BlockB, and the
// record is left as AssembleAndReduce at `first` and then at `second` leaves it
// (FrequencyRatio, the node order and the pivot position); the analysis's own
// work area and elimination lists are not touched (the order they hold is the
// one both points took).  Returns false, with the record and the analysis as
// they were apart from the plan and program derived for the circuit, where the
// two points have to be computed one by one.
bool AssembleAndReducePair(ac_record::AcCircuitRecord& record, AcAnalysis& analysis, double first, double second,
                           PointPair& pair);

// The same for four points (the record left as after the fourth), where the
// processor has four-lane vectors (WideDivisionAvailable); false, with nothing
// changed but the plan and program, where it has not or where the four points
// have to be computed otherwise.
bool AssembleAndReduceQuad(ac_record::AcCircuitRecord& record, AcAnalysis& analysis, const double (&ratios)[4],
                           PointQuad& quad);

// Whether this processor can take four points side by side (false: every
// AssembleAndReduceQuad declines).
bool QuadsAvailable();

// With false, four points never go side by side and two take the form of a
// processor without four-lane vectors, so that both forms can be compared on one
// machine; true (the default) uses what the processor has.
void AllowFourLanes(bool allowed);

}  // namespace ac
