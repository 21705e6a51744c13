/*
 * Turns squared gains and power ratios into dB through natural logarithms, held within the
 * header's limits, and takes the phase from the real and imaginary parts. Each dB conversion also
 * leaves its linear value in the record, so PlainRatio returns whatever the last conversion
 * stored.
 */
#include "ac/gain_db.h"

#include <algorithm>
#include <cmath>

#include "base/number_format.h"

namespace ac {

namespace {

constexpr double kDbPerNeper = 4.3429448;  // 10 / ln 10
constexpr double kDegreesPerRadian = 57.29577951;

double WithinRange(double db) {
  if (!(db >= kGainFloorDb)) return kGainFloorDb;  // also ln(0) and NaN
  return std::min(db, kGainCeilingDb);
}

// The arc tangent of Q in degrees, in [-90, 90].
double ArcTangentDegrees(const TwoPortWork& w) {
  // Kept apart from the division below; a gain of 0 + j0 reads as 90 degrees.
  if (w.GainRe == 0.0) return w.GainIm >= 0.0 ? 90.0 : -90.0;
  return std::atan(w.GainIm / w.GainRe) * kDegreesPerRadian;
}

}  // namespace

double DbOfSquare(ac_record::AcCircuitRecord& record, double x) {
  const double magnitude = std::sqrt(std::max(x, 0.0));
  record.GainLinear = magnitude;
  if (!(x > 0.0)) return kGainFloorDb;
  return WithinRange(2.0 * kDbPerNeper * std::log(magnitude));
}

double DbOfPower(ac_record::AcCircuitRecord& record, double x) {
  const double power = x * static_cast<double>(record.PowerGainFactor);
  record.GainLinear = power;
  if (!(power > 0.0)) return kGainFloorDb;
  return WithinRange(kDbPerNeper * std::log(power));
}

double PlainRatio(const ac_record::AcCircuitRecord& record) { return record.GainLinear; }

void GainAndPhase(ac_record::AcCircuitRecord& record, AcAnalysis& analysis) {
  TwoPortWork& w = analysis.Work;
  double phase = static_cast<double>(base::RoundHalfAway(ArcTangentDegrees(w) * 100.0)) / 100.0;
  // The arc tangent cannot tell opposite quadrants apart: -1 + j1 gives -45, and the half turn
  // makes it 135.
  if (w.GainRe < 0.0) phase += 180.0;
  w.Phase = phase;
  record.GainDb = DbOfSquare(record, w.GainSquared);
}

double UnroundedPhase(const TwoPortWork& w) { return ArcTangentDegrees(w) + (w.GainRe < 0.0 ? 180.0 : 0.0); }

}  // namespace ac
