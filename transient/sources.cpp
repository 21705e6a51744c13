#include "transient/sources.h"

#include <cmath>

#include "base/real6.h"

namespace transient {

double SourcePhase(const Assembly& a, int k) {
  const kwel_record::CircuitRecord& rec = a.record;
  return std::sin((a.time - rec.SourceDelay(k)) * rec.SourceRate(k));
}

namespace {

// The saw: a ramp of slope G * U / T from the start of the present period.  The
// period detector is the sign of sin(pi (t - d) / T) against SawSign; each change
// of sign seen moves SawStart on by one period (never more per evaluation).
double SawCurrent(Assembly& a, int k, double current) {
  kwel_record::CircuitRecord& rec = a.record;
  const double s = SourcePhase(a, k) * static_cast<int>(rec.SawSign);
  if (s <= 0.0) {
    rec.SawStart = rec.SawStart + rec.SourceCarrier(k);
    if (s < 0.0) rec.SawSign = -static_cast<int>(rec.SawSign);
  }
  return current * ((a.time - rec.SawStart) - rec.SourceDelay(k));
}

// The end of a pulse, d + 1 / rate, held as the record holds times.  The rate is
// the stored 1 / length; its reciprocal in full precision falls just short of
// many lengths (3, 5, 10, ...) and would end the pulse before t = d + length,
// while the stored reciprocal gives the length back.
double PulseEnd(const kwel_record::CircuitRecord& rec, int k) {
  const base::Real6 length = 1.0 / rec.SourceRate(k);
  return base::Real6(rec.SourceDelay(k) + length);
}

}  // namespace

double SourceCurrent(Assembly& a, int k) {
  kwel_record::CircuitRecord& rec = a.record;
  const char type = rec.SourceType(k);
  const double full = rec.SourceAmplitude(k) * rec.SourceConductance(k);
  const double delay = rec.SourceDelay(k);
  if (!(a.time > delay)) return type == '3' ? full : 0.0;  // up to the delay, inclusive

  double current = full;
  switch (type) {
    case '1': {  // noise, uniform in [-U, U)
      const double u = a.noise.NextRandom();
      current = (u - 0.5) * (2.0 * current);
      break;
    }
    case '3': current = 0.0; break;  // jump from + to 0
    case '4': current = SawCurrent(a, k, current); break;
    case '5': current = current * SourcePhase(a, k); break;
    case '6':
      if (SourcePhase(a, k) <= 0.0) current = 0.0;
      break;
    case '7':
      if (SourcePhase(a, k) <= 0.0) current = -current;
      break;
    case '8':  // video pulse: U for one length after the delay
      if (PulseEnd(rec, k) < a.time) current = 0.0;
      break;
    case '9':  // radio pulse: the carrier within one length after the delay
      if (PulseEnd(rec, k) < a.time) current = 0.0;
      current = current * std::sin((a.time - delay) * rec.SourceCarrier(k));
      break;
    default: break;  // '2', jump from 0 to +
  }
  return current;
}

void AddSources(Assembly& a) {
  const kwel_record::CircuitRecord& rec = a.record;
  for (int k = 1; k <= rec.SourceCount; ++k) {
    const double current = SourceCurrent(a, k);
    const int plus = rec.SourcePlusNode(k);
    const int minus = rec.SourceMinusNode(k);
    network::StampConductance(plus, minus, rec.SourceConductance(k), a.matrix);
    a.Inject(plus, current);
    a.Inject(minus, -current);
  }
}

}  // namespace transient
