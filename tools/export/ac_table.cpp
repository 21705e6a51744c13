#include "tools/export/ac_table.h"

#include <cmath>
#include <memory>

#include "ac/ac_analysis.h"
#include "ac/assemble_and_reduce.h"
#include "ac/gain_db.h"
#include "ac/locus_frequency.h"
#include "ac/two_port.h"
#include "tools/export/number_text.h"
#include "tools/export/time_scale.h"

namespace circuit_export {

namespace {

constexpr int kSweepSteps = 510;           // pixel steps across the gain graph
constexpr long long kLocusPointLimit = 1000000;  // more points than any chart can show

bool BandStored(const ac_record::AcCircuitRecord& r, std::string& why) {
  const double start = r.BandStart;
  const double end = r.BandEnd;
  if (!(start > 0.0) || !(end > start) || !std::isfinite(end)) {
    why = "no frequency band stored (give one with --band FROM TO)";
    return false;
  }
  if (!(static_cast<double>(r.ReferenceFrequency) > 0.0)) {
    why = "no reference frequency stored";
    return false;
  }
  return true;
}

void Append(std::string& table, double value, bool last = false) {
  table += Num(value);
  table += last ? '\n' : ',';
}

// Sets FrequencyRatio for the frequency f (in the circuit's unit), analyses, and
// returns the frequency actually analysed, in Hz (the ratio is held as a real of
// the record).
double AnalyseAt(ac_record::AcCircuitRecord& r, ac::AcAnalysis& a, double f) {
  r.FrequencyRatio = f / r.ReferenceFrequency;
  ac::AssembleAndReduce(r, a);
  return static_cast<double>(r.FrequencyRatio) * r.ReferenceFrequency * HertzPerFrequencyUnit(r.FrequencyUnit);
}

}  // namespace

bool SweepTable(ac_record::AcCircuitRecord& r, std::string& table, std::string& why) {
  if (!BandStored(r, why)) return false;
  auto analysis = std::make_unique<ac::AcAnalysis>();
  ac::AcAnalysis& a = *analysis;
  table =
      "f [Hz],Au [dB],Au phase [deg],Ap [dB],Ai [dB],Ai phase [deg],Yin real [mS],Yin imag [mS],Yout real [mS],"
      "Yout imag [mS]\n";
  const double start = r.BandStart;
  const double q = std::exp(std::log(r.BandEnd / start) / kSweepSteps);
  double f = start;
  for (int k = 0; k <= kSweepSteps; ++k) {
    const double hertz = AnalyseAt(r, a, f);
    ac::PrepareTwoPort(r, a);
    const ac::Admittance in = ac::InputAdmittance(a);
    const ac::Admittance out = ac::OutputAdmittance(a);
    const double voltageSquared = ac::VoltageGain(r, a);
    ac::GainAndPhase(r, a);
    const double au = r.GainDb;
    const double auPhase = ac::UnroundedPhase(a.Work);
    const double ap = ac::DbOfPower(r, voltageSquared);
    ac::CurrentGain(r, a);
    ac::GainAndPhase(r, a);
    Append(table, hertz);
    Append(table, au);
    Append(table, auPhase);
    Append(table, ap);
    Append(table, r.GainDb);
    Append(table, ac::UnroundedPhase(a.Work));
    Append(table, in.G);
    Append(table, in.B);
    Append(table, out.G);
    Append(table, out.B, true);
    f *= q;
  }
  return true;
}

bool LocusTable(ac_record::AcCircuitRecord& r, std::string& table, std::string& why) {
  if (!BandStored(r, why)) return false;
  const double reference = r.GainLow;  // the chart's reference admittance, mS
  if (!(reference > 0.0)) {
    why = "no reference admittance stored (give one with --reference MS)";
    return false;
  }
  // The chart's locus: its step from BandStart (whatever FrequencyStep a gain graph
  // left in the file), its point count, and each frequency in double as the chart
  // computes it.
  const ac::Locus locus = ac::LocusOf(r);
  const long long count = locus.count;
  if (count < 1 || count > kLocusPointLimit) {
    why = "the band has more than a million locus points (give a narrower one with --band FROM TO)";
    return false;
  }
  auto analysis = std::make_unique<ac::AcAnalysis>();
  ac::AcAnalysis& a = *analysis;
  table = "f [Hz],g in,b in,g out,b out\n";
  const double hertzPerUnit = HertzPerFrequencyUnit(r.FrequencyUnit);
  for (long long k = 0; k < count; ++k) {
    const double f = locus.Frequency(k);
    AnalyseAt(r, a, f);
    ac::PrepareTwoPort(r, a);
    const ac::Admittance in = ac::InputAdmittance(a);
    const ac::Admittance out = ac::OutputAdmittance(a);
    Append(table, f * hertzPerUnit);
    Append(table, in.G / reference);
    Append(table, in.B / reference);
    Append(table, out.G / reference);
    Append(table, out.B / reference, true);
  }
  return true;
}

}  // namespace circuit_export
