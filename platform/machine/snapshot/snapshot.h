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
// Writes the files NAME.txt, NAME.attr and NAME.png (graphics: NAME.png) in
// `directory`; a name with a '/' in it is a path of its own and ignores the folder.
// Returns false if one could not be written.
bool WriteSnapshot(const Machine& machine, const std::string& directory, const std::string& name);

}  // namespace platform
