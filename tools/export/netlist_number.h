// Numbers in the netlists: each the shortest decimal that reads back as what it
// stands for, so that a netlist is easy to read and a reader of it (spice2circuit)
// gets the circuit file's bytes back.
//
// A value computed from a real of the circuit record (a resistance from its stored
// conductance, a capacitance from its stored susceptance) is written with the
// fewest digits for which the reader's inverse of that computation, rounded to the
// 6-byte real, gives the stored real again: a 10 kOhm resistor stored as 0.1 mS
// reads 10000, not 9999.9999999977263.  Any other value (a constant, a value
// derived from several reals) is written as the shortest decimal of its double.
#pragma once

#include <string>

#include "base/real6.h"

namespace circuit_export {

// The shortest decimal that parses as `value` itself.
std::string Shortest(double value);

// The shortest decimal d near `value` for which readBack(d) rounds to `stored`;
// `value` itself (Shortest) when no decimal of up to 17 digits does.
template <typename ReadBack>
std::string ShortestFor(double value, base::Real6 stored, ReadBack readBack);

// value = stored * unit, read back as d / unit.
std::string Scaled(base::Real6 stored, double unit);

// value = numerator / stored, read back as numerator / d.
std::string Reciprocal(base::Real6 stored, double numerator);

// ---- implementation of the template

std::string DecimalDigits(double value, int digits);  // %.*g
double ParseDecimal(const std::string& text);

template <typename ReadBack>
std::string ShortestFor(double value, base::Real6 stored, ReadBack readBack) {
  const double want = stored;
  for (int digits = 1; digits <= 17; ++digits) {
    // The candidate as its own shortest text: 50, not 5e+01.
    const double candidate = ParseDecimal(DecimalDigits(value, digits));
    if (static_cast<double>(base::Real6(readBack(candidate))) == want) return Shortest(candidate);
  }
  return Shortest(value);
}

}  // namespace circuit_export
