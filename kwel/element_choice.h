// Changing the elements of one kind from the Change menu: the list of the kind and
// the choice of an element (an existing one is re-entered, the next number appends
// one, 0 removes one), and the removal with the renumbering it causes.  Removing an
// inductor leads on to the mutual inductances that refer to inductors by number.
#pragma once

namespace kwel {

struct Session;

// For CurrentKind: n >= 1 the element to enter (the count has grown when it is a
// new one), 0 remove an element, below 0 no change.
int ChooseElement(Session& s);

// Asks for the element of CurrentKind to remove, removes it and shows the rest.
void RemoveElement(Session& s);

// The choice for CurrentKind, then the entry or removal it asks for.
void ChangeElements(Session& s);

}  // namespace kwel
