// The element kinds of the AC programs, one upper-case letter each.
#pragma once

#include <string_view>

#include "ac_record/element_kinds.h"

namespace ac_record {

// R resistor, C capacitor, L inductor, M mutual inductance, V line, O op amp,
// T transistor, I voltage-controlled current source: the letters of kAcKinds.
inline constexpr std::string_view kKindLetters(kAcKindLetterArray.data(), kAcKindLetterArray.size());

constexpr bool IsKindLetter(char letter) { return AcKindOfLetter(letter).has_value(); }

}  // namespace ac_record
