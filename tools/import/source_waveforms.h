// The waveform of a voltage source, read from a V card or from circuit2spice's
// waveform form, and matched with one of the transient program's nine:
//   DC U                               3  jump from + to 0, delayed beyond any run
//   PULSE(0 U TD 0 0)                  2  jump from 0 to + at TD
//   PULSE(U 0 TD 0 0)                  3  jump from + to 0 at TD
//   PWL(0 0 T U) r=0 [td=TD]           4  positive saw of period T
//   SIN(0 U F TD)                      5  sine of period 1/F
//   PULSE(0 U TD 0 0 T/2 T)            6  positive squares of period T
//   PULSE(-U U TD 0 0 T/2 T)           7  bipolar squares of period T
//   PULSE(0 U TD 0 0 PW)               8  one video pulse of length PW
//   TRRANDOM(1 TS TD U 0)              1  noise, uniform in [-U, U)
// The radio pulse (9) comes only from circuit2spice's form.  Rise and fall times
// must be 0 (or left out: ngspice then takes one time step).
#pragma once

#include "tools/import/behavioural_forms.h"
#include "tools/import/import_context.h"

namespace circuit_import {

struct SourceWave {
  char type = 0;
  double amplitude = 0.0;  // V
  double delay = 0.0;      // s
  double span = 0.0;       // period or length, s
  double omega = 0.0;      // radio pulse: the carrier, rad/s
  double slope = 0.0;      // circuit2spice's saw: V/s (its amplitude follows from it)
  double rate = 0.0;       // circuit2spice's sine and squares: rad/s
  bool dc = false;         // a DC source
};

SourceWave WaveOfForm(const WaveformForm& form);

// The waveform of a V card; false with the refusal when none of the nine fits.
bool ReadSourceWave(Context& context, const Element& v, SourceWave& wave);

}  // namespace circuit_import
