/*
 * Converts typed element values and kind choices into the entries of a CircuitRecord, which holds
 * all the state passed between calls. SetStartUpValues resets the kind lists, BeginKindChoice
 * points CurrentIndex at the next free place, TakeKind fills places from there, and EndKindChoice
 * turns the index into a count. The Store functions scale resistances to kOhm or their
 * reciprocals. SetTimeUnit must come before StoreSource for a type '9' source, and
 * RecomputeSourceFlags reads what StoreSource left in the record.
 */
#include "kwel_record/typed_values.h"

#include <cmath>
#include <numbers>
#include <optional>

namespace kwel_record {

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kStartGain = 100000.0;
constexpr double kNoPeriodYet = 1E15;
constexpr double kStepsPerPeriod = 20.0;

bool Used(const CircuitRecord& r, char kind) { return InUsedElements(r, kind); }

// The letter appended to UsedElements and to the next free entry of ElementOrder.
void Append(CircuitRecord& r, char kind) {
  r.UsedElements.Append(kind);
  // Places above KindLimit hold the nonlinear kinds, so a letter past the limit must not be
  // written here.
  if (r.CurrentIndex >= 1 && r.CurrentIndex <= KindLimit) r.ElementOrder(r.CurrentIndex) = kind;
  if (r.CurrentIndex < 255) ++r.CurrentIndex;
}

// The starting iterates of a transistor, by type digit.
struct StartIterates {
  double vbe, vce, reserved1, reserved2;
};

StartIterates StartFor(char type) {
  switch (type) {
    case '1': return {0.5, 5.0, 0.0, 7.0};
    case '2': return {-0.5, -5.0, 0.0, -7.0};
    case '3':
    case '5': return {1.5, 7.0, 0.0, 7.0};
    default: return {-1.5, -7.0, 0.0, -7.0};
  }
}

}  // namespace

void SetStartUpValues(CircuitRecord& r) {
  r.LastDisplay = 'u';
  r.UsedElements.Set("E");
  r.ElementOrder(1) = 'E';
  for (int i = 2; i <= KindLimit; ++i) r.ElementOrder(i) = 'a';
  r.AllowedKinds = CharacterSet{};
  for (char k : KindLetters) r.AllowedKinds.Add(static_cast<unsigned char>(k));
  // The two answers of the go-on-or-correct question ('P' go on, 'O' correct), kept
  // in the record beside the kinds so that a saved file holds them.
  r.GoOnKeys = CharacterSet{};
  r.GoOnKeys.Add('O');
  r.GoOnKeys.Add('P');
  r.NonlinearKindCount = 0;
  r.NonlinearPresent = 0;
  for (const KwelKindRow& row : kKwelKinds) {
    if (row.nonlinear) r.*row.count = 0;
  }
  r.GraphState = 'N';
}

void BeginKindChoice(CircuitRecord& r) {
  // Place 1 belongs to E, so the first key taken lands in place 2. UsedElements and
  // NonlinearKindCount are not reset here; SetStartUpValues does that.
  r.CurrentIndex = 2;
  r.ElementOrder(1) = 'E';
  r.NotConverged = 1;  // no inductor chosen yet
}

std::string TakeKind(CircuitRecord& r, char key) {
  const auto code = static_cast<unsigned char>(key);
  const std::optional<KwelKind> kind = KwelKindOfLetter(key);
  // A refused key returns before anything in the record has changed.
  if (!kind || !r.AllowedKinds.Contains(code) || Used(r, key)) return {};
  std::string taken;
  if (key == 'L') r.NotConverged = 0;
  // NotConverged doubles as the no-inductor flag during the dialogue. It stays 1 when M brings in
  // L, but both letters are then in UsedElements and are refused from there on.
  if (key == 'M' && r.NotConverged == 1) {
    Append(r, 'L');
    taken += 'L';
  }
  Append(r, key);
  taken += key;
  if (Row(*kind).nonlinear) {
    ++r.NonlinearKindCount;
    r.NonlinearPresent = 1;
    r.ElementOrder(KindLimit + r.NonlinearKindCount) = key;
  }
  return taken;
}

void EndKindChoice(CircuitRecord& r) {
  // CurrentIndex names the next free place, so the count is one less.
  r.KindCount = static_cast<std::uint8_t>(r.CurrentIndex - 1);
  // Couplings are assembled after the inductors they couple: M goes right behind L.
  int l = 0;
  int m = 0;
  for (int i = 1; i <= r.KindCount; ++i) {
    if (r.ElementOrder(i) == 'L') l = i;
    if (r.ElementOrder(i) == 'M') m = i;
  }
  if (l == 0 || m == 0 || m == l + 1) return;
  if (m > l) {
    // Moves the kinds between L and M up one place, from the back so that none is overwritten. E L
    // R M has l = 2 and m = 4: R moves to place 4 and M goes into place 3, giving E L M R.
    for (int i = m; i > l + 1; --i) r.ElementOrder(i) = r.ElementOrder(i - 1);
    r.ElementOrder(l + 1) = 'M';
  }
}

// The prefixes keep time = R * C and time = L / R free of scale factors with R in kOhm: 1 kOhm
// times 1 pF is 1 ns, and 1 µH over 1 kOhm is also 1 ns.
void SetTimeUnit(CircuitRecord& r, char digit) {
  switch (digit) {
    case '1':
      r.TimeUnit = 'n';
      r.CapacitancePrefix.Set("p");
      r.InductancePrefix.Set(std::string(1, MicroSign));
      break;
    case '2':
      r.TimeUnit = MicroSign;
      r.CapacitancePrefix.Set("n");
      r.InductancePrefix.Set("m");
      break;
    default:
      r.TimeUnit = 'm';
      r.CapacitancePrefix.Set(std::string(1, MicroSign));
      r.InductancePrefix.Set("");
      break;
  }
}

void StoreResistor(CircuitRecord& r, int k, double kiloOhm) { r.ResistorConductance(k) = 1.0 / kiloOhm; }

void StoreCapacitor(CircuitRecord& r, int k, double capacitance) { r.Capacitance(k) = capacitance; }

void StoreInductor(CircuitRecord& r, int k, double inductance, double seriesOhm) {
  r.Inductance(k) = inductance;
  r.InductorResistance(k) = seriesOhm / 1000.0;
}

// M = sqrt(La * Lb) * percent / 100, so inductances 4 and 9 at 50 percent give 3. The result is
// stored, so a later change of either inductance needs this call again.
void StoreCoupling(CircuitRecord& r, int k, double percent) {
  r.CouplingPercent(k) = percent;
  const double la = r.Inductance(r.CouplingInductorA(k));
  const double lb = r.Inductance(r.CouplingInductorB(k));
  r.MutualInductance(k) = std::sqrt(la * lb) * percent / 100.0;
}

void StoreOpAmp(CircuitRecord& r, int k, double upper, double lower) {
  r.OpAmpUpperLimit(k) = upper;
  r.OpAmpLowerLimit(k) = lower;
  r.OpAmpGain(k) = kStartGain;
}

void StoreTransistor(CircuitRecord& r, int k, char typeDigit) {
  r.TransistorType(k) = typeDigit;
  const StartIterates start = StartFor(typeDigit);
  r.TransistorVbe(k) = start.vbe;
  r.TransistorVce(k) = start.vce;
  r.TransistorReserved1(k) = start.reserved1;
  r.TransistorReserved2(k) = start.reserved2;
  // One value for the whole record, not per transistor; each call stores the same number.
  r.BodyEffectOffset = 0.2 * std::sqrt(0.58);
}

void StoreVccs(CircuitRecord& r, int k, double milliampsPerVolt) { r.Transconductance(k) = milliampsPerVolt; }

void StoreDiode(CircuitRecord& r, int k) { r.DiodeVoltage(k) = 0.5; }

void StoreSource(CircuitRecord& r, int k, const TypedSource& typed) {
  const char type = typed.type;
  r.AskStep = 1;
  r.SourceRate(k) = 1.0;
  r.SourceCarrier(k) = 1.0;
  r.SourceType(k) = type;
  r.SourceAmplitude(k) = typed.amplitude;
  // Ohm to the reciprocal of kOhm, matching StoreResistor: 50 Ohm gives 20.
  r.SourceConductance(k) = 1000.0 / typed.ohm;
  r.SourceDelay(k) = typed.delay;
  if (type >= '4') {
    r.AskStep = 0;
    r.SourceCarrier(k) = typed.span;
    r.SourceRate(k) = 1.0 / typed.span;
    // Must run while SourceRate is still 1 / span, before the factor pi below. Amplitude 5 with
    // span 10 becomes 0.5, and the rate then ends as pi / 10.
    if (type == '4') r.SourceAmplitude(k) = r.SourceAmplitude(k) * r.SourceRate(k);
  }
  if (type == '9') {
    double carrier = typed.megahertz * 2.0 * kPi;  // radians per µs
    // The carrier must be in radians per time unit: 10 MHz is 62.8 per µs, hence 0.0628 per ns or
    // 62800 per ms.
    if (r.TimeUnit == 'n') carrier *= 0.001;
    if (r.TimeUnit == 'm') carrier *= 1000.0;
    r.SourceCarrier(k) = carrier;
  }
  if (type == '4') r.SourceRate(k) = r.SourceRate(k) * kPi;
  // Type '8' and '9' keep the plain rate 1 / span.
  if (type >= '5' && type <= '7') r.SourceRate(k) = r.SourceRate(k) * 2.0 * kPi;
}

void RecomputeSourceFlags(CircuitRecord& r) {
  double step = 0.0;
  r.TimeDependent = 0;
  for (int j = 1; j <= r.SourceCount; ++j) {
    const char type = r.SourceType(j);
    if (type == '9') r.RadioPulse = 1;
    const bool periodic = type > '3';
    // The first periodic source replaces 0 by a huge value so that the minimum below can start;
    // without one, step stays 0.
    if (periodic && step == 0.0) step = kNoPeriodYet;
    // Only waveforms with a period, length or carrier have a span to resolve; a
    // step or noise source keeps its neutral value 1 there.
    // The radio pulse keeps its carrier as an angular frequency; its span is the
    // carrier's period.
    const double span = type == '9' ? 2.0 * std::numbers::pi / r.SourceCarrier(j) : static_cast<double>(r.SourceCarrier(j));
    if (periodic && span < step) step = span;
    // A delayed step source makes the circuit time-dependent without affecting the step.
    if (r.SourceDelay(j) > 0.0 || periodic) r.TimeDependent = 1;
  }
  // Spans of 10 and 4 give a step of 0.2.
  r.IntegrationStep = step / kStepsPerPeriod;
}

}  // namespace kwel_record
