// Console output captured for a listing file, turned into the platform's text-file
// form: UTF-8 with LF line ends.  The console's control codes act as on a printer:
// a carriage return is dropped, a backspace takes back the character before it on
// the line.
#pragma once

#include <string>

namespace console {

// What a captured code 0 becomes in the file: the blank the screen shows for it
// (the transient program's listing), or nothing (the frequency-domain listing).
enum class ZeroCode { Blank, Nothing };

std::string CapturedTextToFile(const std::string& codes, ZeroCode zero);

}  // namespace console
