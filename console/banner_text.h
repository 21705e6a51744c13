// The three banner lines every program shows under its title (55, 24 and 7
// characters) and the credit line.  The banner lines are kept scrambled in the
// program and unscrambled only for display.
#pragma once

#include <string>

namespace console {

// which: 0 the 55-character line, 1 the 24-character line, 2 the 7-character line.
std::string BannerLine(int which);
std::string CreditLine();

}  // namespace console
