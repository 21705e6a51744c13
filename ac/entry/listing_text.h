// Console output captured for a listing file, turned into the text-file form of
// the platform: UTF-8 with LF line ends.  Control codes act as on a printer: a
// carriage return is dropped, a backspace takes back the character before it on
// the line.
#pragma once

#include <string>

namespace ac {

std::string ListingFileText(const std::string& codes);

}  // namespace ac
