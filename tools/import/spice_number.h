// Numbers as SPICE writes them: a decimal with an optional exponent, then an
// optional scale suffix (f p n u m k meg g t, and mil) and any letters after it
// (a unit: "10uF", "1kOhm"), case-insensitive.
#pragma once

#include <string_view>

namespace circuit_import {

// False (value untouched) for text that is no such number or lies outside the
// range of the circuit files' reals.
bool SpiceNumber(std::string_view text, double& value);

}  // namespace circuit_import
