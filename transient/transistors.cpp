/*
 * Turns each transistor into a linear element at its stored Vbe and Vce and adds it to the nodal
 * matrix and the right-hand side. AddTransistors gathers the voltages; TransistorModel mirrors Vbe
 * and Vce for the PNP and P types, lets the bipolar or the MOSFET model work out currents and
 * their derivatives, and mirrors the currents back. The record is only read here.
 */
#include "transient/transistors.h"

#include <cmath>

#include "transient/junctions.h"

namespace transient {

namespace {

// Bipolar: forward gain 1000, reverse gain 0.3.
constexpr double kForwardBase = 0.001;     // base current per forward current
constexpr double kReverseBase = 3.33333;   // base current per reverse current
// One more than kReverseBase: the collector carries the reverse current itself plus its base
// share, so ib + ic holds that current exactly once.
constexpr double kReverseCollector = 4.33333;

// MOSFET.
constexpr double kSaturationFactor = 0.15;
constexpr double kTriodeFactor = 0.3;     // twice the saturation factor
constexpr double kChannelLength = 0.1;
// 1 + kChannelLength / 2, so that triode and saturation currents meet at v2 = vov. With both at 2
// V: 0.3 * (1.05 * 4 - 2) = 0.66 mA and 0.15 * (4 + 0.1 * 4) = 0.66 mA.
constexpr double kTriodeK = 1.05;
constexpr double kBody = 0.2;
constexpr double kSurface = 0.58;
constexpr double kEnhancementThreshold = 1.0;
constexpr double kDepletionThreshold = -0.5;

bool Mirrored(char type) { return type == '2' || type == '4' || type == '6'; }
bool Bipolar(char type) { return type == '1' || type == '2'; }
bool Depletion(char type) { return type == '5' || type == '6'; }

void BipolarModel(double v1, double v2, TransistorLinearisation& t) {
  const JunctionResult forward = JunctionCurrent(v1, 0.0);
  const JunctionResult reverse = JunctionCurrent(v1, v2);  // base-collector junction
  t.ib = kForwardBase * forward.current + kReverseBase * reverse.current;
  t.ic = forward.current - kReverseCollector * reverse.current;
  // A higher v2 lowers the base-collector voltage, so the derivatives by v2 take the opposite sign
  // to the reverse terms of ib and ic.
  t.ybk = -kReverseBase * reverse.conductance;
  t.ybb = kForwardBase * forward.conductance + kReverseBase * reverse.conductance;
  t.ykk = kReverseCollector * reverse.conductance;
  t.ykb = forward.conductance - kReverseCollector * reverse.conductance;
}

void MosfetModel(char type, double v1, double v2, double vsb, double vdb, double bodyOffset,
                 TransistorLinearisation& t) {
  t.ib = 0.0;
  double vt = (Depletion(type) ? kDepletionThreshold : kEnhancementThreshold) - bodyOffset;
  if (Depletion(type)) {
    vsb = -vsb;
    vdb = -vdb;
  }
  double id = 0.0;
  double gm = 0.0;
  double gds = 0.0;
  if (v2 >= 0.0) {  // normal direction
    // A negative argument would make the root NaN, so the body term is then left out. At vsb =
    // 0.86 it adds 0.2 * sqrt(1.44) = 0.24 V.
    if (vsb + kSurface >= 0.0) vt = vt + kBody * std::sqrt(vsb + kSurface);
    const double vov = v1 - vt;
    if (v1 < vt) {
      // off
    } else if (v2 + vt <= v1) {  // triode
      id = kTriodeFactor * (kTriodeK * v2 * vov - v2 * v2 / 2.0);
      gm = kTriodeFactor * kTriodeK * v2;
      gds = kTriodeFactor * (kTriodeK * vov - v2);
    } else {  // saturation
      id = kSaturationFactor * (vov * vov + kChannelLength * vov * v2);
      gm = kTriodeFactor * (vov + kChannelLength * v2 / 2.0);
      gds = kTriodeFactor * kChannelLength * vov / 2.0;
    }
  } else {  // drain and source exchange roles
    if (vdb + kSurface >= 0.0) vt = vt + kBody * std::sqrt(vdb + kSurface);
    const double vov = v1 - vt;
    if (v2 + vt > v1) {
      // off
    } else if (v1 > vt) {
      // The normal formula with overdrive vov - v2 and drain-source voltage -v2, negated: vov = 1,
      // v2 = -1 gives -0.48 mA, the mirror of vov = 2, v2 = 1. The derivatives are still by the
      // original v1 and v2, hence the negative gm.
      id = kTriodeFactor * (kTriodeK * v2 * (vov - v2) + v2 * v2 / 2.0);
      gm = kTriodeFactor * kTriodeK * v2;
      gds = kTriodeFactor * (kTriodeK * (vov - 2.0 * v2) + v2);
    } else {
      id = kSaturationFactor * (kChannelLength * v2 * (vov - v2) - (vov - v2) * (vov - v2));
      gm = kTriodeFactor * (kTriodeK * v2 - vov);
      gds = kTriodeFactor * (kTriodeK * (vov - 2.0 * v2) + v2);
    }
  }
  t.ybb = 0.0;
  t.ybk = 0.0;
  t.ykb = gm;
  t.ykk = gds;
  t.ic = id;
}

}  // namespace

TransistorLinearisation TransistorModel(char type, double vbe, double vce, double vsb, double vdb, double bodyOffset) {
  TransistorLinearisation t{0.0, 0.0, 0.0, 0.0, 0.0, 0.0};
  const double sign = Mirrored(type) ? -1.0 : 1.0;
  const double v1 = sign * vbe;
  const double v2 = sign * vce;
  if (Bipolar(type)) {
    BipolarModel(v1, v2, t);
  } else {
    MosfetModel(type, v1, v2, vsb, vdb, bodyOffset, t);
  }
  // Only the currents change sign back; a conductance is a ratio of two mirrored quantities and
  // stays.
  t.ib = sign * t.ib;
  t.ic = sign * t.ic;
  return t;
}

void AddTransistors(Assembly& a) {
  const kwel_record::CircuitRecord& rec = a.record;
  const double bodyOffset = rec.BodyEffectOffset;
  for (int k = 1; k <= rec.TransistorCount; ++k) {
    const char type = rec.TransistorType(k);
    const int collector = rec.TransistorCollector(k);
    const int base = rec.TransistorBase(k);
    const int emitter = rec.TransistorEmitter(k);
    const double v1 = rec.TransistorVbe(k);
    const double v2 = rec.TransistorVce(k);
    double vsb = 0.0;
    double vdb = 0.0;
    if (!Bipolar(type)) {
      // Taken from a.previous, not from the iterates, so the threshold's dependence on these
      // voltages has no term in the conductances.
      const double substrate = a.previous(rec.TransistorSubstrate(k));
      vsb = a.previous(emitter) - substrate;
      vdb = a.previous(collector) - substrate;
    }
    const TransistorLinearisation t = TransistorModel(type, v1, v2, vsb, vdb, bodyOffset);

    // Terminals collector and base against the emitter.
    const auto block = network::AdmittanceBlock::ThreeTerminal(t.ybb, t.ybk, t.ykb, t.ykk);
    network::StampThreeTerminal(collector, base, emitter, block, a.matrix);
    // The part of each current the conductances do not account for: at the stored iterates, matrix
    // and injections together give exactly ib and ic. The three injections sum to zero.
    a.Inject(base, -t.ib + t.ybb * v1 + t.ybk * v2);
    a.Inject(collector, -t.ic + t.ykb * v1 + t.ykk * v2);
    a.Inject(emitter, t.ib + t.ic - (t.ybb + t.ykb) * v1 - (t.ybk + t.ykk) * v2);
  }
}

}  // namespace transient
