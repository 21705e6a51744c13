// The band and gain questions of a new graph on the text screen, then the frame on
// the graph screen and "Go on  /  Correct".
#pragma once

#include "puxan/session.h"

namespace puxan {

// Returns true for "go on", false for "correct".
bool GraphSettings(Session& s);

}  // namespace puxan
