// A scripted run of the transient program inside the test process: a fresh folder,
// a machine fed with a key script, the program object, and helpers to read the
// screen, the tones and the files afterwards.
#pragma once

#include <string>

#include "kwel/kwel_program.h"
#include "tests/support/program_session.h"

namespace kwel_test {

class Session : public test_support::ProgramSession<kwel::KwelProgram> {
 public:
  Session() : ProgramSession("kwel_test_") {}
};

// Keys that type a circuit: the kinds, the time unit digit, nodes, reference and
// scope nodes, then each kind's count and element lines (each entry closed with
// "G" for go on), ending at the save question.
inline std::string Nodes(int count, int reference, int scope1, int scope2) {
  return std::to_string(count) + "{Enter}" + std::to_string(reference) + "{Enter}" + std::to_string(scope1) +
         "{Enter}" + std::to_string(scope2) + "{Enter}G";
}

// The RC low-pass of the examples under a square wave, in µs: E1 (1-3) positive
// squares 1 V, Ri 50 Ω, period 204.8; R1 (1-2) 10 kΩ; C1 (2-3) 2 nF; reference 3,
// scope nodes 2 and 1.  Ends at the save question.
inline std::string RcLowPass() {
  return "KRC{Enter}2" + Nodes(3, 3, 2, 1) +
         "1{Enter}1{Enter}3{Enter}6{Enter}1{Enter}50{Enter}0{Enter}204.8{Enter}G"
         "1{Enter}1{Enter}2{Enter}10{Enter}G"
         "1{Enter}2{Enter}3{Enter}2{Enter}G";
}

// A test name of letters, digits and underscores for a parameter's text: '-' reads
// "minus", '+' is dropped, everything else not alphanumeric becomes '_'.
inline std::string CaseName(const std::string& text) {
  std::string out;
  for (char c : text) {
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) {
      out += c;
    } else if (c == '-') {
      out += "minus";
    } else if (c != '+') {
      out += '_';
    }
  }
  return out.empty() ? "empty" : out;
}

}  // namespace kwel_test
