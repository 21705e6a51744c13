// Typing a file name: at most eight name characters, upper-cased, the extension
// added.  Characters that cannot be part of a name (blanks, control codes, path
// separators, wildcards and the like) are never accepted, so a name always stays
// inside the current folder.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "console/console.h"

namespace console {

// True for a character that may be typed in a file name.
bool IsNameCharacter(std::uint8_t code);

// Reads the name at the cursor, starting with `firstKey` (0: none), and returns it
// followed by "." and the extension.  The entry ends after the eighth character, or
// on Enter or a point, but never while the name is empty.  With `escapable`, Esc
// ends it at once and the result is "".
std::string EditFileName(Console& console, std::string_view extension, std::uint8_t firstKey,
                         bool escapable = false);

}  // namespace console
