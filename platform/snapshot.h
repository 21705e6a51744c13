// Snapshots of the screen for scripted runs and tests.  Text mode: NAME.txt (25
// lines, codes shown as Unicode, trailing blanks dropped), NAME.attr (25 lines of 80
// attributes as two hex digits, background then foreground) and NAME.png.  Graphics
// mode: NAME.png.
#pragma once

#include <string>

namespace platform {

class Machine;
class TextScreen;

std::string TextSnapshot(const TextScreen& text);
std::string AttrSnapshot(const TextScreen& text);
// Writes the files; returns false if one could not be written.
bool WriteSnapshot(const Machine& machine, const std::string& directory, const std::string& name);

}  // namespace platform
