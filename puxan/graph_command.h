// Commands U and P: the voltage-gain or power-gain graph over the frequency band,
// drawn over the kept graph after a change when the user keeps it, then annotated
// and saved as a picture on request.
#pragma once

#include "puxan/session.h"

namespace puxan {

void GraphCommand(Session& s, char g);

}  // namespace puxan
