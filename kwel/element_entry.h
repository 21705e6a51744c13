// The entry line of one element of the kind being edited (CurrentKind): the line
// start with the kind letter and number, then the element's nodes and values in
// the order of its column header.  Values are converted on entry into the form
// the engine uses (conductances, kΩ, angular frequencies).
#pragma once

namespace kwel {

struct Session;

// Element k of CurrentKind; the cursor is left after the last field.
void EnterElement(Session& s, int k);

}  // namespace kwel
