#include "tools/import/spice_kinds.h"

namespace circuit_import {

namespace {

// V becomes a source of KWEL; in an AC netlist it is the drive of the two-port's
// input.  B is read in the forms circuit2spice writes for KWEL's waveforms and
// devices; E, F and V also make up its AC transistor networks.  X is a subcircuit,
// expanded, or the op amp of the documented form.
constexpr SpiceKind kKinds[] = {
    {'r', 2, "a resistor", 'R', 'R'},
    {'c', 2, "a capacitor", 'C', 'C'},
    {'l', 2, "an inductor", 'L', 'L'},
    {'k', 0, "a coupling", 'M', 'M'},
    {'g', 4, "a voltage-controlled current source", 'I', 'I'},
    {'v', 2, "a voltage source", 'E', 0},
    {'b', 2, "a behavioural source", 'E', 0},
    {'d', 2, "a diode", 'D', 0},
    {'q', 3, "a bipolar transistor", 'T', 0},
    {'m', 4, "a MOSFET", 'T', 0},
    {'x', 0, "a subcircuit", 'O', 'O'},
    {'t', 4, "a lossless line", 0, 'V'},
    {'o', 4, "a lossy line (LTRA)", 0, 0},
    {'e', 4, "a voltage-controlled voltage source", 0, 0},
    {'f', 2, "a current-controlled current source", 0, 0},
    {'h', 2, "a current-controlled voltage source", 0, 0},
    {'i', 2, "a current source", 0, 0},
    {'j', 3, "a JFET", 0, 0},
    {'z', 3, "a MESFET", 0, 0},
    {'s', 4, "a voltage-controlled switch", 0, 0},
    {'w', 2, "a current-controlled switch", 0, 0},
    {'u', 3, "an RC line", 0, 0},
    {'y', 4, "a transmission line of another form", 0, 0},
    {'a', 0, "a code model", 0, 0},
    {'p', 0, "a coupled multiconductor line", 0, 0},
};

}  // namespace

const SpiceKind* FindSpiceKind(char letter) {
  for (const SpiceKind& k : kKinds) {
    if (k.letter == letter) return &k;
  }
  return nullptr;
}

}  // namespace circuit_import
