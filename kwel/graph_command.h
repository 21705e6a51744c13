// The Graphic command: an old graph kept when the circuit changed but its time
// unit did not (the new curve goes over it in the next colour), otherwise new
// scope settings; then the pre-run up to the window, the curves, and the offer to
// annotate the graph and save it as a picture.
#pragma once

namespace kwel {

struct Session;

void GraphCommand(Session& s);

}  // namespace kwel
