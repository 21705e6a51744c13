/*
 * Maps a source card's words onto the program's own waveform types, marked '1' to '9', or refuses
 * the card with a reason. ReadSourceWave has ReadSpec sort the words into a neutral Spec, then
 * hands it to the function for that waveform, which checks that the numbers fit a type before it
 * fills the SourceWave. WaveOfForm fills the same struct from a WaveformForm, so both origins end
 * in one shape. Type '9' comes only from WaveOfForm.
 */
#include "tools/import/source_waveforms.h"

#include <cmath>
#include <numbers>
#include <set>

#include "tools/import/spice_number.h"

namespace circuit_import {

namespace {

// The bound is relative, so it suits microseconds and seconds alike: for a period of 2e-6 it is
// 2e-15. Two zeros count as the same.
bool Same(double a, double b) { return std::fabs(a - b) <= 1e-9 * std::max(std::fabs(a), std::fabs(b)); }

struct Spec {
  bool hasDc = false;
  double dc = 0.0;
  std::string function;  // "pulse", "sin", ...
  std::vector<double> args;
  std::map<std::string, double> keys;  // PWL's r and td
};

bool ReadSpec(Context& c, const Element& e, Spec& spec) {
  static const std::set<std::string> functions = {"pulse", "sin", "pwl", "exp", "sffm", "am", "trrandom", "trnoise"};
  const auto& t = e.rest;
  double v = 0.0;
  // The loop head has no step: each branch moves i past the words it used.
  for (std::size_t i = 0; i < t.size();) {
    const std::string& w = t[i];
    if (w == "dc") {
      if (i + 1 >= t.size() || !CardNumber(c, e.line, t[i + 1], spec.dc)) {
        return c.refusal.reason.empty() ? c.Refuse(e.line, e.name + ": DC without a value") : false;
      }
      spec.hasDc = true;
      i += 2;
    } else if (w == "ac") {
      ++i;
      // Up to two AC numbers are passed over; they play no part in a transient waveform.
      for (int k = 0; k < 2 && i < t.size() && SpiceNumber(t[i], v); ++k) ++i;
    } else if (functions.count(w) != 0) {
      if (!spec.function.empty()) return c.Refuse(e.line, e.name + ": two waveforms");
      spec.function = w;
      ++i;
      const bool parenthesised = i < t.size() && t[i] == "(";
      if (parenthesised) ++i;
      // Without brackets the list ends at the first word that is not a number, such as the r of
      // r=0, which the outer loop then reads as a key.
      while (i < t.size() && t[i] != ")" && SpiceNumber(t[i], v)) {
        spec.args.push_back(v);
        ++i;
      }
      if (parenthesised) {
        if (i >= t.size() || t[i] != ")") return c.Refuse(e.line, e.name + ": " + w + "( without its closing )");
        ++i;
      }
    } else if (i + 2 < t.size() && t[i + 1] == "=" && SpiceNumber(t[i + 2], v)) {
      spec.keys[w] = v;
      i += 3;
    } else if (i == 0 && SpiceNumber(w, v)) {
      spec.hasDc = true;
      spec.dc = v;
      ++i;
    } else {
      return c.Refuse(e.line, e.name + ": \"" + w + "\" is no part of a source the importer reads");
    }
  }
  return true;
}

// Trailing arguments may be left out: pulse(0 5) has no args[2], so its delay becomes 0.
double Arg(const Spec& s, std::size_t i, double otherwise) { return i < s.args.size() ? s.args[i] : otherwise; }

bool NoEdges(Context& c, const Element& e, const Spec& s) {
  if (Arg(s, 3, 0.0) != 0.0 || Arg(s, 4, 0.0) != 0.0) {
    return c.Refuse(e.line, e.name + ": PULSE with rise or fall times; the program's edges are instant (give 0)");
  }
  return true;
}

bool Pulse(Context& c, const Element& e, const Spec& s, SourceWave& w) {
  if (s.args.size() < 2) return c.Refuse(e.line, e.name + ": PULSE needs its two levels");
  if (!NoEdges(c, e, s)) return false;
  const double v1 = s.args[0];
  const double v2 = s.args[1];
  w.delay = Arg(s, 2, 0.0);
  const bool width = s.args.size() > 5;
  const bool period = s.args.size() > 6;
  if (!width && !period) {
    if (v1 == 0.0 && v2 != 0.0) w = {'2', v2, w.delay};
    else if (v2 == 0.0 && v1 != 0.0) w = {'3', v1, w.delay};
    else return c.Refuse(e.line, e.name + ": a jump fits the program only from or to 0 V");
    return true;
  }
  const double pw = s.args[5];
  if (!period) {
    if (v1 != 0.0 || v2 == 0.0) return c.Refuse(e.line, e.name + ": a single pulse fits the program only from 0 V");
    w = {'8', v2, w.delay, pw};
    return true;
  }
  const double per = s.args[6];
  // pulse(0 5 0 0 0 1m 2m) passes, since 2 * 1m = 2m, and becomes type '6' with amplitude 5; with
  // -5 as its first level it becomes type '7'.
  if (!Same(2.0 * pw, per)) {
    return c.Refuse(e.line, e.name + ": a pulse train fits the program only with the width half the period");
  }
  if (v1 == 0.0 && v2 != 0.0) w = {'6', v2, w.delay, per};
  else if (v1 == -v2 && v2 != 0.0) w = {'7', v2, w.delay, per};
  else return c.Refuse(e.line, e.name + ": a pulse train fits the program from 0 V or between -U and U");
  return true;
}

bool Sine(Context& c, const Element& e, const Spec& s, SourceWave& w) {
  // The form !(x > 0) refuses NaN as well, and it guards the division below, where 50 Hz gives a
  // period of 0.02 s.
  if (s.args.size() < 3 || !(s.args[2] > 0.0)) return c.Refuse(e.line, e.name + ": SIN needs its frequency");
  if (s.args[0] != 0.0) return c.Refuse(e.line, e.name + ": SIN with an offset; the program's sine has none");
  if (Arg(s, 4, 0.0) != 0.0 || Arg(s, 5, 0.0) != 0.0) {
    return c.Refuse(e.line, e.name + ": SIN with damping or phase; the program's sine has neither");
  }
  w = {'5', s.args[1], Arg(s, 3, 0.0), 1.0 / s.args[2]};
  return true;
}

bool Saw(Context& c, const Element& e, const Spec& s, SourceWave& w) {
  const auto r = s.keys.find("r");
  // The size is tested before the arguments, and the presence of r before its value. pwl(0 0 1m 5)
  // r=0 td=2m gives amplitude 5, delay 2m and period 1m.
  if (s.args.size() != 4 || s.args[0] != 0.0 || s.args[1] != 0.0 || !(s.args[2] > 0.0) || r == s.keys.end() ||
      r->second != 0.0) {
    return c.Refuse(e.line, e.name + ": PWL fits the program only as the saw PWL(0 0 T U) r=0");
  }
  const auto td = s.keys.find("td");
  w = {'4', s.args[3], td == s.keys.end() ? 0.0 : td->second, s.args[2]};
  return true;
}

bool Noise(Context& c, const Element& e, const Spec& s, SourceWave& w) {
  if (Arg(s, 0, 1.0) != 1.0 || Arg(s, 4, 0.0) != 0.0) {
    return c.Refuse(e.line, e.name + ": TRRANDOM fits the program only as type 1 (uniform) without offset");
  }
  w = {'1', Arg(s, 3, 1.0), Arg(s, 2, 0.0)};
  return true;
}

}  // namespace

SourceWave WaveOfForm(const WaveformForm& f) {
  SourceWave w;
  w.type = f.type;
  w.amplitude = f.amplitude;
  w.delay = f.delay;
  switch (f.type) {
    case '4':
      w.slope = f.amplitude;
      w.span = f.period;
      break;
    case '5':
    case '6':
    case '7':
      // The rate is an angular frequency and must not be 0: about 314.16 gives a span of 0.02.
      w.span = 2.0 * std::numbers::pi / f.rate;
      w.rate = f.rate;
      break;
    case '8':
      w.span = f.length;
      break;
    case '9':
      w.span = f.length;
      w.omega = f.rate;
      break;
    default:
      break;
  }
  return w;
}

bool ReadSourceWave(Context& c, const Element& e, SourceWave& w) {
  Spec s;
  if (!ReadSpec(c, e, s)) return false;
  w = SourceWave{};
  // A DC value counts only when no waveform is named. It shares type '3' with the jump to 0 V, and
  // the dc flag tells the two apart.
  if (s.function.empty()) {
    if (!s.hasDc || s.dc == 0.0) return c.Refuse(e.line, e.name + ": a source of 0 V; the program's sources need an amplitude");
    w.type = '3';
    w.amplitude = s.dc;
    w.dc = true;
    return true;
  }
  if (s.function == "pulse") return Pulse(c, e, s, w);
  if (s.function == "sin") return Sine(c, e, s, w);
  if (s.function == "pwl") return Saw(c, e, s, w);
  if (s.function == "trrandom") return Noise(c, e, s, w);
  // Reached by exp, sffm, am and trnoise, which ReadSpec recognises so that the refusal can name
  // them.
  return c.Refuse(e.line, e.name + ": the waveform " + s.function + " fits none of the program's nine");
}

}  // namespace circuit_import
