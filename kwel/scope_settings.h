// The scope settings dialogue on the text screen — time window and time grid step,
// voltage range and voltage grid step — followed by the empty grid on the graphics
// screen and the question whether to go on or correct.
#pragma once

namespace kwel {

struct Session;

// True when the user goes on with these settings.
bool AskScopeSettings(Session& s);

}  // namespace kwel
