// The entry of each kind group, called by EnterElement after the line start, and
// the small field helpers they share.
#pragma once

#include <cstdint>
#include <string_view>

namespace kwel {

struct Session;

void EnterResistor(Session& s, int k);
void EnterCapacitor(Session& s, int k);
void EnterInductor(Session& s, int k);
void EnterCoupling(Session& s, int k);
void EnterOpAmp(Session& s, int k);
void EnterTransistor(Session& s, int k);
void EnterVccs(Session& s, int k);
void EnterDiode(Session& s, int k);
void EnterSource(Session& s, int k);

// Puts the cursor at a column of the present field's row.
void GotoColumn(Session& s, int column);

// A real in (lo, hi) other than 0; a 0 is refused with the error tone.  `what`
// names the field for the hint of a refused value.
double ReadNonzeroReal(Session& s, double lo, double hi, std::string_view what);

// One node in 1..maxNode typed like a node of a pair: Enter alone keeps the old
// number and shows it again; 0, a number above maxNode or Esc is refused with the
// error tone.  The cursor ends three columns right of the field start.
void ReadSingleNode(Session& s, std::uint8_t& node, int maxNode);

}  // namespace kwel
