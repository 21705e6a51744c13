// The element kinds by letter: their plural names in the prompts, and the letters
// the keyboard dialogue offers.
#pragma once

#include <string_view>

namespace kwel {

// E R C L M O T I D.
inline constexpr std::string_view KindLetters = "ERCLMOTID";
inline constexpr std::string_view NonlinearLetters = "DOT";

// "voltage sources", "resistors", ... ; empty for a letter that is no kind.
std::string_view KindPlural(char kind);

}  // namespace kwel
