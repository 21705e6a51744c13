#include "ac_program/kind_texts.h"

namespace ac_program {

namespace {

constexpr char kOhm = '\xEA';
constexpr char kBeta = '\xE1';
constexpr char kDivide = '\xF6';
constexpr char kLine = '\xC4';
constexpr char kRight = '\x10';
constexpr char kLeft = '\x11';

// A unit prefix; character 0 (the inductance prefix of Hz) prints nothing.
std::string Prefix(char prefix) { return prefix == '\0' ? std::string() : std::string(1, prefix); }

}  // namespace

std::string KindName(char kind) {
  switch (kind) {
    case 'R': return "resistors";
    case 'C': return "capacitors";
    case 'L': return "inductors";
    case 'M': return "mutual induct.";
    case 'O': return "op. amp.";
    case 'T': return "transistors";
    case 'I': return "current sources";
    case 'V': return "lines";
    default: return {};
  }
}

void WriteColumnHeader(console::Console& c, const ac_record::AcCircuitRecord& r, char kind) {
  switch (kind) {
    case 'R':
      c.WriteLine(std::string("resistor  nodes      [k") + kOhm + "]");
      break;
    case 'C':
      c.WriteLine("cap.      nodes      [" + Prefix(r.CapacitancePrefix) + "F]");
      break;
    case 'L':
      c.WriteLine("induct.   b - e      [" + Prefix(r.InductancePrefix) + "H]       Q");
      break;
    case 'M':
      c.WriteLine(std::string(8, ' ') + "La " + kLeft + kLine + kLine + kRight + " Lb   k [%]");
      break;
    case 'O':
      c.WriteLine("OA       +inp.-         outp. | comm.");
      break;
    case 'T':
      c.WriteLine("      | Bipol. -> 1 | FE -> 2 | MOSFE -> 3 | y-param. -> 4 |");
      c.WriteLine(std::string(60, '-'));
      c.WriteLine("Trans.   B  -  E  -  C        type");
      break;
    case 'I':
      c.WriteLine("sour.   +contrl-    S [mA/V]     +output-");
      break;
    case 'V':
      c.WriteLine(std::string("line    + beg. -     Z [") + kOhm + "]    + end -     " + kBeta +
                  " [dB/m]   l [m]     short.(0" + kDivide + "1)");
      break;
    default:
      break;
  }
}

}  // namespace ac_program
