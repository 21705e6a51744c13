/*
 * Turns typed values into the scaled forms the record stores and keeps the lists of chosen kinds.
 * Letters go through TakeKind one at a time, and EndKindChoice then fixes their count and order.
 * The reference frequency must be set before capacitors, inductors and lines are stored, because
 * their values are scaled with ReferenceOmega; a later change of it does not rescale them.
 * Inductors must likewise precede the mutual inductances that couple them.
 */
#include "ac_record/typed_values.h"

#include <algorithm>
#include <string>

#include "ac_record/element_kinds.h"
#include "ac_record/kind_letters.h"
#include "ac_record/mutual_terms.h"
#include "ac_record/start_constants.h"

namespace ac_record {

namespace {

constexpr double kTwoPi = 6.2831853;  // the constant the stored values are scaled with
constexpr double kNeperPerDb = 0.115;
constexpr double kLightSpeed = 300.0;  // m/us

bool Uses(const AcCircuitRecord& r, char kind) { return InUsedElements(r, kind); }

void Append(AcCircuitRecord& r, char kind, std::uint8_t& nextFree) {
  r.UsedElements.Append(kind);
  // nextFree counts from 1, hence the index one lower. Past the end of KindOrder nothing is
  // written, and the counter stops at 255 instead of wrapping to 0.
  if (nextFree >= 1 && nextFree <= sizeof r.KindOrder) r.KindOrder[nextFree - 1] = kind;
  if (nextFree < 255) ++nextFree;
}

}  // namespace

std::string TakeKind(AcCircuitRecord& r, char key, std::uint8_t& nextFree) {
  if (!IsKindLetter(key) || !IsAllowedKind(r, key) || Uses(r, key)) return {};
  std::string taken;
  // M needs inductors to couple, so L is entered ahead of it unless already used.
  if (key == 'M' && !Uses(r, 'L')) {
    Append(r, 'L', nextFree);
    taken += 'L';
  }
  Append(r, key, nextFree);
  return taken + key;
}

void EndKindChoice(AcCircuitRecord& r) {
  r.KindCount = static_cast<std::uint8_t>(r.UsedElements.Length());
  // Every mutual inductance is stamped after all inductors: M moves right behind L
  // in KindOrder, the letters between moving one place back.
  int l = 0;
  int m = 0;
  for (int i = 1; i <= r.KindCount && i <= static_cast<int>(sizeof r.KindOrder); ++i) {
    if (r.KindOrder[i - 1] == 'L') l = i;
    if (r.KindOrder[i - 1] == 'M') m = i;
  }
  // Nothing moves when L or M is absent or M already follows L directly. Otherwise R, L, C, M has
  // l = 2 and m = 4: C moves to place 4 and M takes place 3.
  if (l == 0 || m <= l + 1) return;
  for (int i = m; i > l + 1; --i) r.KindOrder[i - 1] = r.KindOrder[i - 2];
  r.KindOrder[l] = 'M';
}

void SetFrequencyUnit(AcCircuitRecord& r, char key) {
  switch (key) {
    case 'H':
      r.FrequencyUnit = 1;
      r.CapacitancePrefix = '\xE6';  // micro
      r.InductancePrefix = '\0';     // nothing is printed
      break;
    case 'K':
      r.FrequencyUnit = 2;
      r.CapacitancePrefix = 'n';
      r.InductancePrefix = 'm';
      break;
    default:
      r.FrequencyUnit = 3;
      r.CapacitancePrefix = 'p';
      r.InductancePrefix = '\xE6';
      break;
  }
}

void SetReferenceFrequency(AcCircuitRecord& r, double frequency) {
  r.ReferenceFrequency = frequency;
  // Omega is taken from the stored value, so it agrees with the frequency the record holds.
  r.ReferenceOmega = double(r.ReferenceFrequency) * kTwoPi;
}

void StoreResistor(AcCircuitRecord& r, int i, double kiloOhm) { r.ResistorConductance(i) = 1.0 / kiloOhm; }

void StoreCapacitor(AcCircuitRecord& r, int i, double capacitance) {
  // The prefixes follow the frequency unit, so one scale serves all three: 100 pF at 1 MHz gives
  // about 0.628 mS.
  r.CapacitorSusceptance(i) = capacitance * double(r.ReferenceOmega) * 0.001;
}

void StoreInductor(AcCircuitRecord& r, int i, double inductance, double q) {
  r.InductorSusceptance(i) = -1000.0 / double(r.ReferenceOmega) / inductance;
  r.InductorQ(i) = q;
}

void StoreMutual(AcCircuitRecord& r, int i, double percent) {
  const double k = percent / 100.0;
  r.MutualFactor(i) = k;
  const int a = r.CoupledInductorA(i);
  const int b = r.CoupledInductorB(i);
  // Enter alone keeps the inductor numbers a loaded image held; one that names no
  // inductor of the arrays couples nothing.
  const int held = std::min<int>(r.InductorCount, kElementLimit);
  // Numbers above the inductor count are refused too, as those entries hold no current inductor.
  if (a < 1 || a > held || b < 1 || b > held) {
    r.MutualSelfA(i) = 0.0;
    r.MutualSelfB(i) = 0.0;
    r.MutualCoupling(i) = 0.0;
    return;
  }
  // With 50 percent and two susceptances of -150, both self terms are -50 and the coupling is
  // -100. The percentage must stay below 100, since the terms divide by 1 - k * k.
  const MutualTerms terms = ComputeMutualTerms(k, r.InductorSusceptance(a), r.InductorSusceptance(b));
  r.MutualSelfA(i) = terms.SelfA;
  r.MutualSelfB(i) = terms.SelfB;
  r.MutualCoupling(i) = terms.Coupling;
}

void StoreLine(AcCircuitRecord& r, int i, double ohm, double dbPerMetre, double metres, double shortening) {
  r.LineAdmittance(i) = 1000.0 / ohm;
  // Total loss of the line in nepers: 0.2 dB per metre over 10 metres gives 0.23.
  r.LineAttenuation(i) = kNeperPerDb * dbPerMetre * metres;
  r.LineLength(i) = metres;
  r.LineAngle(i) = double(r.ReferenceOmega) / kLightSpeed / shortening * metres;
}

void StoreResistances(AcCircuitRecord& r, double sourceKiloOhm, double loadKiloOhm) {
  r.SourceResistance = sourceKiloOhm;
  r.LoadResistance = loadKiloOhm;
  r.PowerGainFactor = 4.0 * double(r.SourceResistance) / double(r.LoadResistance);
}

}  // namespace ac_record
