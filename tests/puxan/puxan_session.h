// A scripted run of the frequency-response program inside the test process: a
// fresh folder, a machine fed with a key script, the program object, and helpers to
// read the screen, the pixels, the tones and the files afterwards.  Also the keys
// that type the circuits the sessions use.
#pragma once

#include <string>
#include <vector>

#include "puxan/puxan_program.h"
#include "tests/support/program_session.h"

namespace puxan_test {

class Session : public test_support::ProgramSession<puxan::PuxanProgram> {
 public:
  Session() : ProgramSession("puxan_test_") {}

  // The rows of column x holding `colour`, top down.
  std::vector<int> RowsOf(int x, int colour, int top = 0, int bottom = 349) const {
    std::vector<int> rows;
    for (int y = top; y <= bottom; ++y)
      if (Pixel(x, y) == colour) rows.push_back(y);
    return rows;
  }
};

inline std::string Pair(int a, int b) { return std::to_string(a) + "{Enter}" + std::to_string(b) + "{Enter}"; }

// The RC low-pass in kHz units at reference 1 kHz: input 1-3, output 2-3, R1 1-2
// (kOhm), C1 2-3 (nF); then Rg and Rl (kOhm).  Ends at the save question.
inline std::string RcLowPass(const std::string& r, const std::string& c, const std::string& rg,
                             const std::string& rl) {
  return "KRC{Enter}3{Enter}" + Pair(1, 3) + Pair(2, 3) + "K1{Enter}G" + "1{Enter}" + Pair(1, 2) + r + "{Enter}G" +
         "1{Enter}" + Pair(2, 3) + c + "{Enter}G" + rg + "{Enter}" + rl + "{Enter}";
}

// The same RC low-pass (1 kOhm, 159.155 nF: corner near 1 kHz) with Rg and Rl given,
// not saved, at the main menu.
inline std::string RcAtMenu(const std::string& rg = "0.001", const std::string& rl = "1000") {
  return RcLowPass("1", "159.155", rg, rl) + "N";
}

}  // namespace puxan_test
