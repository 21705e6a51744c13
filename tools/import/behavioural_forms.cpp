/*
 * Reads B-card expressions by matching the whole text against a fixed set of regular expressions
 * and taking numbers and node names from the capture groups. BehaviouralExpression cuts the
 * expression out of the card and strips its blanks; ReadWaveformForm and ReadDeviceForm expect
 * that blank-free text. A form repeats its delay, period or nodes in several places, so after a
 * pattern fits the repeated groups are compared as well. When they disagree the result is false
 * although the form is already filled, so its contents count only after true.
 */
#include "tools/import/behavioural_forms.h"

#include <map>
#include <regex>

#include "tools/import/spice_number.h"

namespace circuit_import {

namespace {

// A number as circuit2spice writes one, and a node voltage (v(name) or 0).
const std::string kNum = R"(([-+]?(?:\d+\.?\d*|\.\d+)(?:e[-+]?\d+)?))";
// Each kNum and kV adds one capture group and kDiff adds two; the indices m[1], m[2] and so on
// below follow the order in which the pieces are joined. Another group in any piece shifts them
// all.
const std::string kV = R"((?:v\(([^()]+)\)|0))";
const std::string kDiff = R"(\()" + kV + "-" + kV + R"(\))";

std::string Squeezed(const std::string& text) {
  std::string out;
  for (char c : text) {
    if (c != ' ' && c != '\t') out += c;
  }
  return out;
}

double Number(const std::string& text) {
  double value = 0.0;
  SpiceNumber(text, value);
  return value;
}

// The group of kV takes no part in the match when the text is a bare 0, which is ground.
std::string NodeOf(const std::ssub_match& m) { return m.matched ? m.str() : "0"; }

// The longest form circuit2spice writes is under 200 characters; a longer text
// is none of them (and is kept from the recursive matcher).
constexpr std::size_t kFormLimit = 400;

// The patterns are few and fixed: each is compiled once.
const std::regex& Compiled(const std::string& pattern) {
  // A std::map leaves its elements in place on insertion, so the returned reference stays good
  // while later patterns are added.
  static std::map<std::string, std::regex> compiled;
  auto found = compiled.find(pattern);
  if (found == compiled.end()) found = compiled.emplace(pattern, std::regex(pattern)).first;
  return found->second;
}

// The smatch holds iterators into text, so the string must outlive m.
bool Match(const std::string& text, const std::string& pattern, std::smatch& m) {
  return text.size() <= kFormLimit && std::regex_match(text, m, Compiled(pattern));
}

}  // namespace

std::string BehaviouralExpression(const Element& e, char quantity) {
  // b<name> <n+> <n-> v = <expression>
  const std::string& text = e.text;
  std::size_t at = 0;
  // Steps over the name and two nodes. For "b1 2 0 v = 5" it stops at the blank after 0; a card
  // with fewer words ends at npos.
  for (int word = 0; word < 3 && at != std::string::npos; ++word) {
    at = text.find_first_not_of(" \t", at);
    if (at != std::string::npos) at = text.find_first_of(" \t", at);
  }
  if (at == std::string::npos) return {};
  const std::size_t start = text.find_first_not_of(" \t", at);
  if (start == std::string::npos || text[start] != quantity) return {};
  const std::size_t equals = text.find_first_not_of(" \t", start + 1);
  if (equals == std::string::npos || text[equals] != '=') return {};
  return Squeezed(text.substr(equals + 1));
}

bool ReadWaveformForm(const std::string& x, WaveformForm& f) {
  std::smatch m;
  const std::string after = "time>" + kNum + R"(\?)";
  const std::string since = R"(\(time-)" + kNum + R"(\))";
  f = WaveformForm{};
  if (Match(x, after + kNum + ":0", m)) {
    f = {'2', Number(m[2]), Number(m[1])};
    return true;
  }
  // "time>1?0:0" fits this pattern and the one before, so the order of the tests makes it a '2' of
  // amplitude 0.
  if (Match(x, after + "0:" + kNum, m)) {
    f = {'3', Number(m[2]), Number(m[1])};
    return true;
  }
  // Groups: delay, slope, delay, period, delay, period. With delay 0, slope 2 and period 3, time 4
  // gives 2*(4-3*floor(4/3)) = 2.
  if (Match(x, after + kNum + R"(\*\()" + since + "-" + kNum + R"(\*floor\()" + since + "/" + kNum + R"(\)\):0)", m)) {
    f = {'4', Number(m[2]), Number(m[1])};
    f.period = Number(m[4]);
    // The groups are compared as text, so a delay written once as 1 and once as 1.0 is not
    // accepted.
    return m[3] == m[1] && m[5] == m[1] && m[4] == m[6];
  }
  const std::string phase = R"(sin\()" + kNum + R"(\*)" + since + R"(\))";
  if (Match(x, after + kNum + R"(\*)" + phase + ":0", m)) {
    f = {'5', Number(m[2]), Number(m[1]), Number(m[3])};
    return m[4] == m[1];
  }
  if (Match(x, after + R"(\()" + phase + R"(>0\?)" + kNum + R"(:0\):0)", m)) {
    f = {'6', Number(m[4]), Number(m[1]), Number(m[2])};
    return m[3] == m[1];
  }
  // -U written as "-" and U's text ("--1" for U = -1).
  if (Match(x, after + R"(\()" + phase + R"(>0\?)" + kNum + R"(:-)" + kNum + R"(\):0)", m)) {
    f = {'7', Number(m[4]), Number(m[1]), Number(m[2])};
    return m[3] == m[1] && m[5] == m[4];
  }
  // The pulses: "time-d > length".
  const std::string ends = R"(\(time-)" + kNum + ">" + kNum + R"(\?0:)";
  if (Match(x, after + ends + kNum + R"(\):0)", m)) {
    f = {'8', Number(m[4]), Number(m[1])};
    f.length = Number(m[3]);
    return m[2] == m[1];
  }
  if (Match(x, after + ends + kNum + R"(\*)" + phase + R"(\):0)", m)) {
    f = {'9', Number(m[4]), Number(m[1]), Number(m[5])};
    f.length = Number(m[3]);
    return m[2] == m[1] && m[6] == m[1];
  }
  return false;
}

bool ReadDeviceForm(const std::string& x, DeviceForm& f) {
  std::smatch m;
  f = DeviceForm{};
  // The numbers are kept as written: numbers[0] does not include the factor 1e-3 in front.
  if (Match(x, R"(1e-3\*junction\()" + kDiff + "," + kNum + "," + kNum + R"(\))", m)) {
    f.kind = DeviceForm::Diode;
    f.node[0] = NodeOf(m[1]);
    f.node[1] = NodeOf(m[2]);
    f.numbers[0] = Number(m[3]);
    f.numbers[1] = Number(m[4]);
    return true;
  }
  // Three groups: the sign and the two nodes. The saturation value and VT are literals here, so a
  // transistor with other constants does not match.
  const std::string junction = R"(junction\((-?))" + kDiff + R"(,1e-10,0\.026\))";
  // The factors are 1/BF = 1/1000 = 0.001 and 1/BR = 1/0.3 = 3.33333; the collector form below has
  // 1 + 1/BR = 4.33333.
  if (Match(x, R"((-?)1e-3\*\(0\.001\*)" + junction + R"(\+3\.33333\*)" + junction + R"(\))", m)) {
    f.kind = DeviceForm::BipolarBase;
    f.mirrored = m[1] == "-";
    f.node[0] = NodeOf(m[3]);  // b
    f.node[1] = NodeOf(m[4]);  // e
    f.node[2] = NodeOf(m[7]);  // c, of the base-collector difference
    // A mirrored device has the minus in front and before both differences, and a mixture fails.
    // Both differences must also start from the same base node.
    return m[2] == m[1] && m[5] == m[1] && NodeOf(m[6]) == f.node[0];
  }
  if (Match(x, R"((-?)1e-3\*\()" + junction + R"(-4\.33333\*)" + junction + R"(\))", m)) {
    f.kind = DeviceForm::BipolarCollector;
    f.mirrored = m[1] == "-";
    f.node[0] = NodeOf(m[3]);
    f.node[1] = NodeOf(m[4]);
    f.node[2] = NodeOf(m[7]);
    return m[2] == m[1] && m[5] == m[1] && NodeOf(m[6]) == f.node[0];
  }
  if (Match(x, R"((-?)1e-3\*mosid\((-?))" + kDiff + R"(,(-?))" + kDiff + R"(,(-?))" + kDiff + R"(,(-?))" + kDiff +
                   "," + kNum + R"(\))",
            m)) {
    f.kind = DeviceForm::Mosfet;
    f.mirrored = m[1] == "-";
    f.depletion = m[8] == "-";
    f.node[0] = NodeOf(m[3]);   // b
    f.node[1] = NodeOf(m[4]);   // e
    f.node[2] = NodeOf(m[6]);   // c
    f.node[3] = NodeOf(m[10]);  // substrate
    f.numbers[0] = Number(m[14]);
    // The differences are b-e, c-e, e-substrate and c-substrate. The first two carry the leading
    // sign; the last two need only agree with each other, and their sign gives depletion.
    return m[2] == m[1] && m[5] == m[1] && m[11] == m[8] && NodeOf(m[7]) == f.node[1] &&
           NodeOf(m[9]) == f.node[1] && NodeOf(m[12]) == f.node[2] && NodeOf(m[13]) == f.node[3];
  }
  // limit(gain*(v(+)-v(-)), U+, U-, stop)
  if (Match(x, R"(limit\()" + kNum + R"(\*)" + kDiff + "," + kNum + "," + kNum + "," + kNum + R"(\))", m) &&
      Number(m[1]) == 1e12) {
    // The gain is compared as a number, so any spelling of 1e12 passes. The last argument, the
    // stop, is matched but not stored.
    f.kind = DeviceForm::OpAmp;
    f.node[0] = NodeOf(m[2]);
    f.node[1] = NodeOf(m[3]);
    f.numbers[0] = Number(m[4]);  // U+
    f.numbers[1] = Number(m[5]);  // U-
    return true;
  }
  if (Match(x, kNum + R"(\+)" + kNum + R"(\*)" + kDiff, m) && Number(m[2]) == 1e12) {
    f.kind = DeviceForm::OpAmp;
    // Without limits numbers[0] holds the constant added in front of the gain term, and numbers[1]
    // stays 0.
    f.limited = false;
    f.numbers[0] = Number(m[1]);
    f.node[0] = NodeOf(m[3]);
    f.node[1] = NodeOf(m[4]);
    return true;
  }
  return false;
}

}  // namespace circuit_import
