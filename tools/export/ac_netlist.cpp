/*
 * Builds the netlist as one string, appended in the order it is to be read: title, notes,
 * subcircuit, three driven copies, sweep, print lines and the closing .end. Each copy has its own
 * Pins object, which supplies the node names for its instance line, its sources and resistors and
 * its printed expressions, so these agree. The sweep is worked out separately from the record's
 * band and reference frequency.
 */
#include "tools/export/ac_netlist.h"

#include <cmath>
#include <vector>

#include "tools/export/ac_sweep.h"
#include "tools/export/circuit_notes.h"
#include "tools/export/netlist_number.h"
#include "tools/export/time_scale.h"
#include "tools/export/two_port_elements.h"

namespace circuit_export {

namespace {

// The port nodes of one copy of the two-port, named with a prefix ("n" for the
// copy that keeps the circuit's names); the input's minus node is ground.
class Pins {
 public:
  // Keeps a reference to the record, not a copy, so the record must outlive the object.
  Pins(const ac_record::AcCircuitRecord& r, const char* prefix) : r_(r), prefix_(prefix) {}
  std::string Node(int n) const { return n == r_.InputMinus ? "0" : prefix_ + std::to_string(n); }
  std::string InputPlus() const { return Node(r_.InputPlus); }
  std::string OutputPlus() const { return Node(r_.OutputPlus); }
  std::string OutputMinus() const { return Node(r_.OutputMinus); }
  // The output voltage as ngspice's v() takes it.
  std::string Output() const {
    // With input minus 1, an output of 3 against 1 gives "n3" and one of 3 against 4 gives
    // "n3,n4", the difference of two nodes.
    return r_.OutputMinus == r_.InputMinus ? OutputPlus() : OutputPlus() + "," + OutputMinus();
  }
  // The subcircuit's pins in this copy: the port nodes other than ground, each once.
  std::string List() const {
    // Subcircuit pins are matched by position, so the .subckt line and the instance lines all take
    // their order from here. Each name brings its own leading blank.
    std::string list;
    for (int n : PinNodes(r_)) list += " " + Node(n);
    return list;
  }
  static std::vector<int> PinNodes(const ac_record::AcCircuitRecord& r) {
    std::vector<int> nodes;
    // Input 2 against 1 and output 3 against 1 give the pins 2 and 3. An output plus node equal to
    // the input plus node is likewise listed once.
    for (int n : {int{r.InputPlus}, int{r.OutputPlus}, int{r.OutputMinus}}) {
      bool known = n == r.InputMinus;
      for (int m : nodes) known = known || m == n;
      if (!known) nodes.push_back(n);
    }
    return nodes;
  }

 private:
  const ac_record::AcCircuitRecord& r_;
  std::string prefix_;
};

void Line(std::string& out, const std::string& text) { out += text + "\n"; }
void Comment(std::string& out, const std::string& text) { out += "* " + text + "\n"; }

void Sweep(const ac_record::AcCircuitRecord& r, std::string& out) {
  const double hz = HertzPerFrequencyUnit(r.FrequencyUnit);
  const double f0 = static_cast<double>(r.ReferenceFrequency) * hz;
  const std::string startText = Scaled(r.BandStart, hz);
  // Formatting may round the number, so the sweep is computed from the text's value.
  const double start = ParseDecimal(startText);  // as ngspice reads it
  const double end = static_cast<double>(r.BandEnd) * hz;
  // Written as a negation so that a NaN also takes this branch, as do a zero start and an end not
  // above the start.
  if (!(start > 0.0 && end > start)) {
    Comment(out, "no band stored: the sweep spans a decade about the reference frequency");
    // The limits are a factor of 10 apart: a reference of 1 MHz gives about 316 kHz to 3.16 MHz.
    Line(out, ".ac dec 51 " + Shortest(f0 / std::sqrt(10.0)) + " " + Shortest(f0 * std::sqrt(10.0)));
    return;
  }
  // The stop frequency a hair beyond the band end, so that rounding never drops
  // the last point.
  const double stop = end * (1.0 + 1e-12);
  const DecadeSweep sweep = SweepThroughGraphPoints(start, stop);
  if (sweep.every > 1) {
    const std::string step = std::to_string(sweep.every);
    Comment(out, "the graph's points are ngspice's points 0, " + step + ", 2 x " + step + ", ...");
  } else if (sweep.every == 0) {
    Comment(out, "ngspice's points fall beside the graph's: no sweep of fewer than " +
                     std::to_string(kMostPointsPerGraphPoint) + " points a graph point holds them");
  }
  Line(out, ".ac dec " + std::to_string(sweep.perDecade) + " " + startText + " " + Shortest(stop));
}

}  // namespace

std::string AcNetlist(const ac_record::AcCircuitRecord& r, const std::string& title) {
  // SPICE takes the first line as the title, so nothing may be put before it.
  std::string out = title + "\n";
  // Different prefixes keep the three circuits apart in one netlist; they share only ground.
  const Pins gain(r, "n");
  const Pins in(r, "i");
  const Pins outward(r, "o");
  const std::string rg = Scaled(r.SourceResistance, 1000.0);
  const std::string rl = Scaled(r.LoadResistance, 1000.0);
  Comment(out, "Two-port: input n" + std::to_string(r.InputPlus) + " against n" + std::to_string(r.InputMinus) +
                   " (ground 0), output n" + std::to_string(r.OutputPlus) + " against n" +
                   std::to_string(r.OutputMinus) + "; units V, A, Ohm, F, H, Hz");
  // These names must match the elements written below.
  out += AcNotes(r, "XGAIN", "VS", "RG", "RLOAD");
  Line(out, ".subckt twoport" + gain.List());
  out += TwoPortElements(r);
  Line(out, ".ends twoport");

  Comment(out, "the voltage gain V2 / Vs: Rg and the 1 V source at the input, Rl at the output");
  Line(out, "VS vs 0 DC 0 AC 1");
  Line(out, "RG vs " + gain.InputPlus() + " " + rg);
  Line(out, "XGAIN" + gain.List() + " twoport");
  Line(out, "RLOAD " + gain.OutputPlus() + " " + gain.OutputMinus() + " " + rl);
  Comment(out, "the input admittance with Rl at the output: 1 A into the input, Yin = 1 / v(" + in.InputPlus() + ")");
  // A SPICE current source drives its current from the first node through itself to the second, so
  // naming ground first feeds the input. Swapped nodes would turn the sign of the admittance.
  Line(out, "IYIN 0 " + in.InputPlus() + " DC 0 AC 1");
  Line(out, "XYIN" + in.List() + " twoport");
  Line(out, "RLYIN " + in.OutputPlus() + " " + in.OutputMinus() + " " + rl);
  Comment(out, "the output admittance with Rg at the input: 1 A into the output, Yout = 1 / v(" + outward.Output() +
                   ")");
  Line(out, "RGYOUT " + outward.InputPlus() + " 0 " + rg);
  Line(out, "XYOUT" + outward.List() + " twoport");
  Line(out, "IYOUT " + outward.OutputMinus() + " " + outward.OutputPlus() + " DC 0 AC 1");

  Sweep(r, out);
  const std::string v = "v(" + gain.Output() + ")";
  Comment(out, "the voltage gain V2 / Vs: " + v + " with the 1 V source");
  Line(out, ".print ac vdb(" + gain.Output() + ") vp(" + gain.Output() + ") real(" + v + ") imag(" + v + ")");
  const std::string zin = "v(" + in.InputPlus() + ")";
  const std::string zout = "v(" + outward.Output() + ")";
  Comment(out, "Yin and Yout in S (zepin shows them in mS over its reference admittance)");
  // With 1 A driven in, the admittance is the reciprocal of the complex voltage: 100 V gives 0.01
  // S.
  Line(out, ".print ac real(1/" + zin + ") imag(1/" + zin + ") real(1/" + zout + ") imag(1/" + zout + ")");
  Line(out, ".end");
  return out;
}

}  // namespace circuit_export
