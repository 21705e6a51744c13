// The element kinds by letter: their plural names in the prompts, and the letters
// the keyboard dialogue offers.
#pragma once

#include <string_view>

#include "kwel_record/typed_values.h"  // KindLetters

namespace kwel {

// "voltage sources", "resistors", ... ; empty for a letter that is no kind.
std::string_view KindPlural(char kind);

}  // namespace kwel
