// The web page has no libpng: its pictures are encoded by the browser (the page
// saves the canvas and converts picture files itself), so a snapshot's PNG file
// cannot be written here and says so.
#include "platform/machine/snapshot/screen_image.h"

namespace platform {

bool WritePng(const std::string&, const RgbImage&) { return false; }

}  // namespace platform
