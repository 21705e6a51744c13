// obr2png FILE.OBR [OUT.png]: shows a picture file written by the programs as a PNG
// image.  Without OUT the image goes next to the picture, named FILE.png.
#pragma once

namespace tools {

// The whole tool on its command line; returns the exit status.
int RunObr2Png(int argc, char** argv);

}  // namespace tools
