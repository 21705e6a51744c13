#include "kwel/column_header.h"

#include <string>

namespace kwel {

namespace {

// Characters of the program's code page used in the headers.
constexpr char kRight = '\x10';      // triangle pointing right
constexpr char kLeft = '\x11';       // triangle pointing left
constexpr char kLine = '\xC4';       // single horizontal line
constexpr char kBar = '\xDD';        // left half block
constexpr char kOhm = '\xEA';
constexpr char kPlusGlyph = '\xF9';  // the screen's limit signs
constexpr char kMinusGlyph = '\xFA';

std::string Arrow() { return std::string{kLine, kLine, kRight}; }

void TransistorHeader(console::Console& c) {
  const std::string bar(1, kBar);
  c.WriteLine("Typ  - bipolar :  " + bar + " NPN      " + Arrow() + " 1  " + bar + "  PNP      " + Arrow() + " 2  " +
              bar);
  c.WriteLine("       MOSFET:    " + bar + " N enh.   " + Arrow() + " 3  " + bar + "  P enh.   " + Arrow() + " 4  " +
              bar);
  c.WriteLine("                  " + bar + " N depl.  " + Arrow() + " 5  " + bar + "  P depl.  " + Arrow() + " 6  " +
              bar);
  c.WriteLine(std::string(79, '-'));
  c.WriteLine("Trans.   B  -  E  -  K        typ");
}

void SourceHeader(console::Console& c, const kwel_record::CircuitRecord& rec) {
  const std::string step{kLine, kRight};
  c.WriteLine("E-sources :  1...noise");
  c.WriteLine("             2...jump 0 " + step + " +");
  c.WriteLine("             3...jump + " + step + " 0");
  c.WriteLine("             4...positiv saw");
  c.WriteLine("             5...sinus");
  c.WriteLine("             6...positiv squares");
  c.WriteLine("             7...bipolar squares");
  c.WriteLine("             8...one positiv videopuls");
  c.WriteLine("             9...one bipolar radiopuls");
  c.WriteLine(std::string(79, '-'));
  c.WriteLine(std::string("source  + outp. -    type  amplit.[V]  Ri [") + kOhm + "]  delay [" + rec.TimeUnit + "s]");
}

}  // namespace

void WriteColumnHeader(console::Console& c, const kwel_record::CircuitRecord& rec, char kind, HeaderForm form) {
  switch (kind) {
    case 'R':
      c.WriteLine(std::string("resit.   nodes      [k") + kOhm + "]");
      break;
    case 'C':
      c.WriteLine("cap.     nodes      [" + rec.CapacitancePrefix.Str() + "F]");
      break;
    case 'L':
      c.WriteLine("induct.  b  -  e    [" + rec.InductancePrefix.Str() + "H]     r[" + kOhm + "]");
      break;
    case 'M':
      c.WriteLine(std::string("        La ") + kLeft + kLine + kLine + kRight + " Lb   k [%]");
      break;
    case 'O': {
      const char plus = form == HeaderForm::Screen ? kPlusGlyph : '+';
      const char minus = form == HeaderForm::Screen ? kMinusGlyph : '-';
      c.WriteLine(std::string("OA       +inp.-      outp. | comm.     U") + plus + "[V]         U" + minus + "[V]");
      break;
    }
    case 'T':
      TransistorHeader(c);
      break;
    case 'I':
      c.WriteLine("src.    + cntl -       +output-     S [mA/V]");
      break;
    case 'E':
      SourceHeader(c, rec);
      break;
    case 'D':
      c.WriteLine("diode     A - K");
      break;
    default:
      break;
  }
}

}  // namespace kwel
