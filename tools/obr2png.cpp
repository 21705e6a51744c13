// obr2png FILE.OBR [OUT.png]: the picture file as a PNG image (tools/obr2png_command.h).
#include "tools/obr2png_command.h"

int main(int argc, char** argv) { return tools::RunObr2Png(argc, argv); }
