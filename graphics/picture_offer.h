// The question under a finished graph: "Text / Save ... / Don't save" on the status
// line.  T runs the annotation editor and asks again, S saves the picture and ends,
// D ends.  The graph is saved into the screen-image buffers before every question.
#pragma once

#include <functional>
#include <string>

#include "graphics/annotate.h"
#include "graphics/display.h"

namespace graphics {

// `prompt` is the program's wording; `savePicture` writes the picture file.
void OfferPicture(Display& display, GraphAnnotator& annotator, const std::string& prompt,
                  const std::function<void()>& savePicture);

}  // namespace graphics
