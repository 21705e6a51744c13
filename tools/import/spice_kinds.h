// The SPICE element letters the importer knows: how many nodes lead each card,
// what the element is called in messages, and the kind letter it becomes in the
// transient program (KWEL) and in the AC programs (PUXAN, ZEPIN); 0 where it has
// no counterpart there.  One table for reading, renaming and mapping.
#pragma once

namespace circuit_import {

struct SpiceKind {
  char letter;       // lower case, the first letter of the element's name
  int nodes;         // node words after the name (Q and X take more, see netlist_elements)
  const char* what;  // "a resistor"
  char transient;    // KWEL kind letter, 0: none
  char ac;           // PUXAN/ZEPIN kind letter, 0: none
};

// nullptr for a letter that is no SPICE element.
const SpiceKind* FindSpiceKind(char letter);

}  // namespace circuit_import
