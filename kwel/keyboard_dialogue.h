// The typed entry of a new circuit after the choice K at start-up: the element
// kinds in use, the time unit, the node settings, every element of every kind,
// and the offer to save.
#pragma once

namespace kwel {

struct Session;

void KeyboardDialogue(Session& s);

// The kinds in use, typed as letters until Enter (the first part of the dialogue).
void ChooseKinds(Session& s);

}  // namespace kwel
