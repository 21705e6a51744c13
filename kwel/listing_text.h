// Console output captured for a text file, turned into the platform's text-file
// form: UTF-8, LF line ends.  The console's control codes are applied as a printer
// would: a carriage return is dropped, a backspace takes back the character before
// it on the line.
#pragma once

#include <string>

namespace kwel {

std::string CapturedTextToFile(const std::string& codes);

}  // namespace kwel
