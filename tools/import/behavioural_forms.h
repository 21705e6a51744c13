// The behavioural sources circuit2spice writes for the transient program's
// waveforms and devices, read back: B cards whose expression has one of those
// forms.  Blanks do not matter; node voltages are v(name) or 0 for ground.
#pragma once

#include <string>

#include "tools/import/netlist_elements.h"

namespace circuit_import {

// "v = ..." of a waveform: type '2'..'9' with its numbers in SI units.
struct WaveformForm {
  char type = 0;
  double amplitude = 0.0;  // V; for the saw the slope in V/s
  double delay = 0.0;      // s
  double rate = 0.0;       // sine and squares: angular frequency; radio pulse: carrier (rad/s)
  double period = 0.0;     // saw
  double length = 0.0;     // pulses: its length (s), as written
};

// "i = ..." of a diode, a transistor's base or collector current or a MOSFET's
// drain current; "v = ..." of an op amp's output.
struct DeviceForm {
  enum Kind { None, Diode, BipolarBase, BipolarCollector, Mosfet, OpAmp } kind = None;
  bool mirrored = false;   // PNP, P-channel
  bool depletion = false;  // MOSFET
  // Nodes as written ("0" for ground): diode a, c; bipolar b, e, c; MOSFET
  // b, e, c, substrate; op amp +, - inputs.
  std::string node[4];
  double numbers[3] = {0.0, 0.0, 0.0};  // diode is, vt; MOSFET vt0; op amp U+, U-
  bool limited = true;                  // op amp: with soft limits
};

// The expression after "v =" or "i =" of a B card, lower-cased; empty when none.
std::string BehaviouralExpression(const Element& e, char quantity);

bool ReadWaveformForm(const std::string& expression, WaveformForm& form);
bool ReadDeviceForm(const std::string& expression, DeviceForm& form);

}  // namespace circuit_import
