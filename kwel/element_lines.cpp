#include "kwel/element_lines.h"

#include <numbers>
#include <string>

#include "base/number_format.h"

namespace kwel {

namespace {

using base::FormatFixed;
using base::FormatInt;

constexpr double kPi = std::numbers::pi;

// The first and second node of each kind's line.
struct NodePair {
  int first;
  int second;
};

NodePair LineNodes(const kwel_record::CircuitRecord& r, char kind, int k) {
  switch (kind) {
    case 'R': return {r.ResistorNodeA(k), r.ResistorNodeB(k)};
    case 'C': return {r.CapacitorNodeA(k), r.CapacitorNodeB(k)};
    case 'L': return {r.InductorNodeB(k), r.InductorNodeE(k)};
    case 'M': return {r.CouplingInductorA(k), r.CouplingInductorB(k)};
    case 'O': return {r.OpAmpPlusInput(k), r.OpAmpMinusInput(k)};
    case 'T': return {r.TransistorBase(k), r.TransistorEmitter(k)};
    case 'I': return {r.VccsPlusControl(k), r.VccsMinusControl(k)};
    case 'E': return {r.SourcePlusNode(k), r.SourceMinusNode(k)};
    case 'D': return {r.DiodeAnode(k), r.DiodeCathode(k)};
    default: return {0, 0};
  }
}

void SourceRest(console::Console& c, const kwel_record::CircuitRecord& r, int k) {
  const char type = r.SourceType(k);
  const double rate = r.SourceRate(k);
  double amplitude = r.SourceAmplitude(k);
  if (type == '4') amplitude = amplitude / rate * kPi;  // the saw stores amplitude / period
  std::string text = "    ";
  text += type;
  text += "  " + FormatFixed(amplitude, 8, 3) + "   " + FormatFixed(1000.0 / r.SourceConductance(k), 7, 2) + "    " +
          FormatFixed(r.SourceDelay(k), 4, 1) + ";  ";
  if (type >= '4' && type <= '9') {
    double period = 1.0 / rate;
    if (type == '4') period *= kPi;
    if (type >= '5' && type <= '7') period *= 2.0 * kPi;
    text += type <= '7' ? " periode" : " length";
    text += " [";
    text += r.TimeUnit;
    text += "s] : " + FormatFixed(period, 5, 1);
  }
  c.WriteLineWrapped(text);
  if (type == '9') {
    double carrier = r.SourceCarrier(k);
    if (r.TimeUnit == 'n') carrier *= 1000.0;
    if (r.TimeUnit == 'm') carrier /= 1000.0;
    c.MarkField();
    c.GotoField(51);
    c.WriteLine("Carr. wave [MHz] :" + FormatFixed(carrier / (2.0 * kPi), 7, 5));
  }
}

}  // namespace

void WriteElementLine(console::Console& c, const kwel_record::CircuitRecord& r, char kind, int k) {
  c.MarkField();
  const NodePair nodes = LineNodes(r, kind, k);
  std::string start(1, kind);
  start += FormatInt(k, 2) + "     " + FormatInt(nodes.first, 2) + "  - " + FormatInt(nodes.second, 2) + "   ";
  c.Write(start);
  switch (kind) {
    case 'R':
      c.WriteLine(FormatFixed(1.0 / r.ResistorConductance(k), 8, 3));
      break;
    case 'C':
      c.WriteLine(FormatFixed(r.Capacitance(k), 8, 3));
      break;
    case 'L': {
      // On the screen the inductance and r have columns of their own; a value wider
      // than its column keeps a blank before it and moves r to a blank after it, so
      // that no number touches or covers another.
      const bool screen = !c.Screen().Capturing();
      const std::string inductance = FormatFixed(r.Inductance(k), 8, 3);
      c.GotoField(13);
      if (screen && inductance.front() != ' ') c.Write(' ');
      c.Write(inductance);
      const int end = c.WhereX();
      c.GotoField(26);
      if (screen && c.WhereX() <= end) {
        c.GotoXY(end, c.WhereY());
        c.Write(' ');
      }
      c.WriteLine(FormatFixed(r.InductorResistance(k) * 1000.0, 3, 1));
      break;
    }
    case 'M':
      c.WriteLine(FormatFixed(r.CouplingPercent(k), 4, 0));
      break;
    case 'O':
      c.WriteLine("    " + FormatInt(r.OpAmpOutput(k), 2) + "  - " + FormatInt(r.OpAmpCommon(k), 2) + std::string(8, ' ') +
                  FormatFixed(r.OpAmpUpperLimit(k), 4, 1) + std::string(10, ' ') +
                  FormatFixed(r.OpAmpLowerLimit(k), 4, 1));
      break;
    case 'T': {
      const char type = r.TransistorType(k);
      std::string text = "\b- " + FormatInt(r.TransistorCollector(k), 2) + std::string(9, ' ') + type;
      if (type >= '3' && type <= '6') text += "         substrat: " + FormatInt(r.TransistorSubstrate(k), 0);
      c.WriteLine(text);
      break;
    }
    case 'I':
      c.WriteLine("     " + FormatInt(r.VccsPlusOutput(k), 2) + "  -  " + FormatInt(r.VccsMinusOutput(k), 2) + "   " +
                  FormatFixed(r.Transconductance(k), 6, 1));
      break;
    case 'E':
      SourceRest(c, r, k);
      break;
    default:  // D: the nodes are all
      c.WriteLine();
      break;
  }
}

void WriteElementLines(console::Console& c, const kwel_record::CircuitRecord& rec, char kind) {
  const int count = kwel_record::ElementCount(rec, kind);
  for (int k = 1; k <= count; ++k) WriteElementLine(c, rec, kind, k);
}

}  // namespace kwel
