// Commands Input admittance and Output admittance: the locus over the frequency
// band on the admittance chart, drawn over the kept chart after a change when the
// user keeps it, then annotated and saved as a picture on request.
#pragma once

#include "zepin/zepin_session.h"

namespace zepin {

// `key` is 'S' for the input admittance, 'Y' for the output admittance.
void ChartCommand(Session& s, char key);

}  // namespace zepin
