/*
 * Analyses the circuit at one typed frequency and writes the results as text. The record carries
 * the frequency in and the gain in dB out, while the analysis holds the reduced blocks and the
 * phase. The order of steps matters: the parameter rows read what AssembleAndReduce left, and each
 * gain call is followed at once by WriteGain, which shows the gain computed last.
 */
#include "puxan/numeric_command.h"

#include <string>

#include "ac/assemble_and_reduce.h"
#include "ac_record/frequency_format.h"
#include "ac/gain_db.h"
#include "ac_record/start_constants.h"
#include "ac/two_port.h"
#include "base/number_format.h"

namespace puxan {

namespace {

constexpr double kFrequencyLimit = 1E20;
constexpr int kValueWidth = 9;
constexpr std::uint8_t kPhi = 232, kDegree = 248;

std::string Value(double x) { return base::FormatExp(x, kValueWidth); }

void LineFeed(console::Console& c) { c.Write(10); }
void NewRow(console::Console& c) {
  c.Write(10);
  c.Write(13);
}

// Both blocks keep their four parameters row by row, so index 0 is 11, 1 is 12, 2 is 21 and 3 is
// 22.
void WriteParameterRows(console::Console& c, const ac::AcAnalysis& a) {
  const double* g = a.BlockG.y;
  const double* b = a.BlockB.y;
  c.WriteLine("g11 = " + Value(g[0]) + " mS;    g12 = " + Value(g[1]) + " mS;");
  c.Write("g21 = " + Value(g[2]) + " mS;    g22 = " + Value(g[3]) + " mS;");
  NewRow(c);
  c.WriteLine();
  c.WriteLine("b11 = " + Value(b[0]) + " mS;    b12 = " + Value(b[1]) + " mS;");
  c.Write("b21 = " + Value(b[2]) + " mS;    b22 = " + Value(b[3]) + " mS;");
  NewRow(c);
  LineFeed(c);
  c.WriteLine();
}

// "Ai = " or "Au = ": the gain in dB, its plain ratio and its phase.
void WriteGain(console::Console& c, const std::string& label, ac_record::AcCircuitRecord& r, ac::AcAnalysis& a) {
  // This has to come before the text is built: the line reads GainDb and Work.Phase, and
  // PlainRatio is given nothing but the record.
  ac::GainAndPhase(r, a);
  using base::FormatFixed;
  // A ratio too wide for the row breaks the line between words, never inside the phase.
  c.WriteLineWrapped(label + FormatFixed(r.GainDb, 8, 2) + " dB  (=>" + FormatFixed(ac::PlainRatio(r), 8, 3) +
                     "),     " + static_cast<char>(kPhi) + " = " + FormatFixed(a.Work.Phase, 5, 2) +
                     static_cast<char>(kDegree));
}

}  // namespace

void NumericCommand(Session& s) {
  ac_record::AcCircuitRecord& r = s.record;
  ac::AcAnalysis& a = s.analysis;
  console::Console& c = s.console;
  c.Write(std::string("Frequency [") + ac_record::UnitLetter(r, r.FrequencyUnit) + "Hz] : ");
  r.NumericFrequency = s.fields.ReadRealOpen(0.0, kFrequencyLimit, "frequency in " + ac_record::FrequencyUnitName(r));
  c.ClrScr();
  // The analysis takes its frequency from this ratio, so it must be set before AssembleAndReduce.
  // A typed 5 with a ReferenceFrequency of 2 gives 2.5.
  r.FrequencyRatio = r.NumericFrequency / r.ReferenceFrequency;
  ac::AssembleAndReduce(r, a);

  const ac_record::FrequencyReading f = ac_record::FormatFrequency(r, r.NumericFrequency);
  c.Write("    Frequency f=" + base::FormatFixed(f.Value, 7, 3) + " " + std::string(1, f.Letter) + "Hz");
  NewRow(c);
  c.Write("   " + std::string(24, ':'));
  LineFeed(c);
  c.WriteLine();

  WriteParameterRows(c, a);

  ac::PrepareTwoPort(r, a);
  const ac::Admittance in = ac::InputAdmittance(a);
  c.WriteLine("Gi = " + Value(in.G) + " mS,     Bi = " + Value(in.B) + " mS");
  const ac::Admittance out = ac::OutputAdmittance(a);
  c.Write("Go = " + Value(out.G) + " mS,     Bo = " + Value(out.B) + " mS");
  NewRow(c);
  c.WriteLine();

  ac::CurrentGain(r, a);
  NewRow(c);
  WriteGain(c, "Ai = ", r, a);
  // The return value is kept across WriteGain because DbOfPower needs it for the Ap line below;
  // CurrentGain leaves nothing to keep.
  const double square = ac::VoltageGain(r, a);
  WriteGain(c, "Au = ", r, a);
  NewRow(c);
  c.WriteLine("Ap = " + base::FormatFixed(ac::DbOfPower(r, square), 8, 2) + " dB");
}

}  // namespace puxan
