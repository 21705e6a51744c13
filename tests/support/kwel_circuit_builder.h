// Builds circuits in a CircuitRecord the way the keyboard entry stores them
// (start-up state, fresh-circuit defaults, the kind list, the entry conversions),
// for the engine and load-check tests.  Units: time in µs, R in kOhm, C in nF,
// L in mH; Ri and series resistances in Ohm, as typed.
#pragma once

#include <cmath>
#include <numbers>
#include <string_view>

#include "kwel_record/circuit_record.h"
#include "network/network.h"

namespace transient_test {

// Each element method takes the next number of its kind from Next, stores nodes and converted
// values under that number and returns it, counting from 1. The record and node map are public so
// that a test can pass them on or adjust them.
class CircuitBuilder {
 public:
  kwel_record::CircuitRecord rec{};
  network::NodeMap map{};

  CircuitBuilder(int nodes, int reference) {
    // Start-up state of the program.
    rec.LastDisplay = 'u';
    rec.GraphState = 'N';
    rec.UsedElements.Set("E");
    rec.ElementOrder(1) = 'E';
    // The kind slots after the first hold the filler 'a' until Next puts a kind there.
    for (int i = 2; i <= kwel_record::KindLimit; ++i) rec.ElementOrder(i) = 'a';
    for (char c : std::string_view("CDEILMORT")) rec.AllowedKinds.Add(static_cast<unsigned char>(c));
    rec.GoOnKeys.Add('O');
    rec.GoOnKeys.Add('P');
    rec.DrawColour = 2;
    rec.ColourScreen = 1;
    // The kind count, units and nodes are set after this call so that its defaults do not replace
    // them.
    kwel_record::FreshCircuit(rec, map);
    rec.KindCount = 1;
    rec.TimeUnit = kwel_record::MicroSign;
    rec.CapacitancePrefix.Set("n");
    rec.InductancePrefix.Set("m");
    rec.NodeCount = static_cast<std::uint8_t>(nodes);
    rec.ReferenceNode = static_cast<std::uint8_t>(reference);
    // Has to follow the node count and reference node, since the map is rebuilt from the record.
    kwel_record::RebuildNodeMap(rec, map);
    rec.CurrentKind = 'A';
  }

  int Source(int plus, int minus, char type, double amplitude, double riOhm, double delay = 0.0,
             double periodOrLength = 0.0, double carrierMHz = 0.0) {
    const int k = Next('E');
    rec.AskStep = 1;
    rec.SourceRate(k) = 1.0;
    rec.SourceCarrier(k) = 1.0;
    rec.SourcePlusNode(k) = Node(plus);
    rec.SourceMinusNode(k) = Node(minus);
    rec.SourceType(k) = type;
    rec.SourceAmplitude(k) = amplitude;
    // Ohm to a conductance in 1/kOhm, the unit the resistors use: 50 Ohm gives 20.
    rec.SourceConductance(k) = 1000.0 / riOhm;
    rec.SourceDelay(k) = delay;
    // From type '4' on, periodOrLength is a divisor and must not be left at its default of 0.
    // Lower types keep rate and carrier at 1.
    if (type >= '4') {
      rec.AskStep = 0;
      rec.SourceCarrier(k) = periodOrLength;
      rec.SourceRate(k) = 1.0 / periodOrLength;
      // Uses the rate while it is still 1 / period, before pi is multiplied in below. Amplitude 10
      // and period 5 give amplitude 2 and, in the end, a rate of 0.2 pi.
      if (type == '4') rec.SourceAmplitude(k) = amplitude * static_cast<double>(rec.SourceRate(k));
    }
    // Replaces the length stored above, which lives on only as its inverse in the rate. 10 MHz
    // becomes about 62.83 radians per µs.
    if (type == '9') rec.SourceCarrier(k) = carrierMHz * 2.0 * std::numbers::pi;  // µs circuit
    if (type == '4') rec.SourceRate(k) = rec.SourceRate(k) * std::numbers::pi;
    if (type >= '5' && type <= '7') rec.SourceRate(k) = rec.SourceRate(k) * 2.0 * std::numbers::pi;
    // Comes last because it reads the type, carrier and delay just stored.
    SourceFlags();
    return k;
  }
  int Resistor(int a, int b, double kOhm) {
    const int k = Next('R');
    rec.ResistorNodeA(k) = Node(a);
    rec.ResistorNodeB(k) = Node(b);
    rec.ResistorConductance(k) = 1.0 / kOhm;
    return k;
  }
  int Capacitor(int a, int b, double c) {
    const int k = Next('C');
    rec.CapacitorNodeA(k) = Node(a);
    rec.CapacitorNodeB(k) = Node(b);
    rec.Capacitance(k) = c;
    return k;
  }
  int Inductor(int b, int e, double l, double rOhm) {
    const int k = Next('L');
    rec.InductorNodeB(k) = Node(b);
    rec.InductorNodeE(k) = Node(e);
    rec.Inductance(k) = l;
    rec.InductorResistance(k) = rOhm / 1000.0;
    return k;
  }
  int Coupling(int la, int lb, double percent) {
    const int k = Next('M');
    // la and lb are inductor numbers, not nodes; Node only narrows them to a byte. Both inductors
    // must exist already, as their inductances are read below.
    rec.CouplingInductorA(k) = Node(la);
    rec.CouplingInductorB(k) = Node(lb);
    rec.CouplingPercent(k) = percent;
    // k times the root of the product: 50 percent between 4 mH and 9 mH gives 0.5 * 6 = 3 mH.
    rec.MutualInductance(k) = percent / 100.0 * std::sqrt(static_cast<double>(rec.Inductance(la)) * rec.Inductance(lb));
    return k;
  }
  int OpAmp(int plusIn, int minusIn, int out, int common, double upper, double lower) {
    const int k = Next('O');
    rec.OpAmpPlusInput(k) = Node(plusIn);
    rec.OpAmpMinusInput(k) = Node(minusIn);
    rec.OpAmpOutput(k) = Node(out);
    rec.OpAmpCommon(k) = Node(common);
    rec.OpAmpUpperLimit(k) = upper;
    rec.OpAmpLowerLimit(k) = lower;
    rec.OpAmpGain(k) = 100000.0;
    return k;
  }
  int Transistor(int base, int emitter, int collector, char type, int substrate = 0) {
    const int k = Next('T');
    rec.TransistorBase(k) = Node(base);
    rec.TransistorEmitter(k) = Node(emitter);
    rec.TransistorCollector(k) = Node(collector);
    rec.TransistorType(k) = type;
    if (type >= '3') rec.TransistorSubstrate(k) = Node(substrate);
    // Types '2', '4' and '6' get their start voltages with the sign reversed: type '4' starts at
    // Vbe -1.5 and Vce -7.
    const double sign = (type == '2' || type == '4' || type == '6') ? -1.0 : 1.0;
    const bool bipolar = type <= '2';
    rec.TransistorVbe(k) = sign * (bipolar ? 0.5 : 1.5);
    rec.TransistorVce(k) = sign * (bipolar ? 5.0 : 7.0);
    rec.TransistorReserved1(k) = 0.0;
    rec.TransistorReserved2(k) = sign * 7.0;
    // One value for the whole circuit, not per transistor; each call writes the same number.
    rec.BodyEffectOffset = 0.2 * std::sqrt(0.58);
    return k;
  }
  int Vccs(int cPlus, int cMinus, int oPlus, int oMinus, double s) {
    const int k = Next('I');
    rec.VccsPlusControl(k) = Node(cPlus);
    rec.VccsMinusControl(k) = Node(cMinus);
    rec.VccsPlusOutput(k) = Node(oPlus);
    rec.VccsMinusOutput(k) = Node(oMinus);
    rec.Transconductance(k) = s;
    return k;
  }
  int Diode(int anode, int cathode) {
    const int k = Next('D');
    rec.DiodeAnode(k) = Node(anode);
    rec.DiodeCathode(k) = Node(cathode);
    rec.DiodeVoltage(k) = 0.5;
    return k;
  }

 private:
  static std::uint8_t Node(int n) { return static_cast<std::uint8_t>(n); }

  // Takes the kind into use on its first element (L before M, D/O/T also among
  // the nonlinear kinds) and returns the number of the new element.
  int Next(char kind) {
    if (rec.UsedElements.Str().find(kind) == std::string::npos) {
      rec.UsedElements.Append(kind);
      rec.KindCount = static_cast<std::uint8_t>(rec.KindCount + 1);
      rec.ElementOrder(rec.KindCount) = kind;
      if (kind == 'D' || kind == 'O' || kind == 'T') {
        rec.NonlinearKindCount = static_cast<std::uint8_t>(rec.NonlinearKindCount + 1);
        // The nonlinear kinds form a second list in the same array, starting right after the
        // KindLimit slots of the first.
        rec.ElementOrder(kwel_record::KindLimit + rec.NonlinearKindCount) = kind;
        rec.NonlinearPresent = 1;
      }
    }
    std::uint8_t& count = kwel_record::ElementCount(rec, kind);
    count = static_cast<std::uint8_t>(count + 1);
    return count;
  }

  // The voltage-source flags and default step, recomputed after every entry.
  void SourceFlags() {
    // 0 means that no source above type '3' has been met. If none is, the integration step ends up
    // 0 too.
    double step = 0.0;
    rec.TimeDependent = 0;
    for (int j = 1; j <= rec.SourceCount; ++j) {
      if (rec.SourceType(j) == '9') rec.RadioPulse = 1;
      // A huge start value lets the first span below replace it; while step is 0, no positive span
      // can.
      if (rec.SourceType(j) > '3' && step == 0.0) step = 1e15;
      // For type '9' the carrier is an angular frequency, so 2 pi over it is the carrier period:
      // 10 MHz gives 0.1 µs. The other types hold the span itself.
      const double span = rec.SourceType(j) == '9' ? 2.0 * std::numbers::pi / rec.SourceCarrier(j)
                                                   : static_cast<double>(rec.SourceCarrier(j));
      if (span < step) step = span;
      if (rec.SourceDelay(j) > 0.0 || rec.SourceType(j) > '3') rec.TimeDependent = 1;
    }
    // Twenty steps to the span found: a single type '5' source of period 10 gives 0.5.
    rec.IntegrationStep = step / 20.0;
  }
};

}  // namespace transient_test
