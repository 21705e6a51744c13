#include "tools/export/two_port_elements.h"

#include <array>
#include <cmath>
#include <numbers>

#include "ac_record/element_kinds.h"
#include "ac_record/frequency_unit.h"
#include "ac/transistor_tables.h"
#include "tools/export/ground_paths.h"
#include "tools/export/netlist_number.h"
#include "tools/export/time_scale.h"

namespace circuit_export {

namespace {

class Writer {
 public:
  Writer(const ac_record::AcCircuitRecord& r, std::string& out, double f0Hertz) : r_(r), out_(out), f0_(f0Hertz) {}
  std::string Node(int n) const { return n == r_.InputMinus ? "0" : "n" + std::to_string(n); }
  void Line(const std::string& text) { out_ += text + "\n"; }
  void Comment(const std::string& text) { out_ += "* " + text + "\n"; }
  // The reference frequency in Hz.
  double F0() const { return f0_; }
  double TwoPiF0() const { return 2.0 * std::numbers::pi * f0_; }

 private:
  const ac_record::AcCircuitRecord& r_;
  std::string& out_;
  double f0_;
};

// One entry y of a two-port: the current g * V(cp, cm) + j b(f) V(cp, cm) that the
// element draws from node op (and gives to node om), with b(f) = b0 * f / f0 or,
// inductive, b0 * f0 / f (b0 < 0).
struct TwoPortEntry {
  std::string name;
  std::string op, om;  // the nodes the current leaves and enters
  std::string cp, cm;  // the control voltage
  double g;
  std::string siemens;  // g in S as the netlist writes it
  double b0;
  bool inductive;
};

// g becomes a VCCS; b a capacitor (or inductor) fed by a copy of the control
// voltage, whose current a CCCS draws from op.
void Transadmittance(Writer& w, const TwoPortEntry& y, double f0Hertz) {
  const std::string& name = y.name;
  if (y.g != 0.0) w.Line("G" + name + " " + y.op + " " + y.om + " " + y.cp + " " + y.cm + " " + y.siemens);
  if (y.b0 == 0.0) return;
  const std::string a = "y" + name;
  w.Line("E" + name + " " + a + "a 0 " + y.cp + " " + y.cm + " 1");
  w.Line("V" + name + " " + a + "a " + a + "b 0");
  const double w0 = 2.0 * std::numbers::pi * f0Hertz;
  if (y.inductive) {
    w.Line("L" + name + " " + a + "b 0 " + Shortest(-1.0 / (y.b0 * 1e-3 * w0)));
    w.Line("F" + name + " " + y.op + " " + y.om + " V" + name + " 1");
    return;
  }
  w.Line("C" + name + " " + a + "b 0 " + Shortest(std::fabs(y.b0) * 1e-3 / w0));
  w.Line("F" + name + " " + y.op + " " + y.om + " V" + name + " " + (y.b0 < 0.0 ? "-1" : "1"));
}

void WriteResistor(const ac_record::AcCircuitRecord& r, Writer& w, int i) {
  const double g = r.ResistorConductance(i);
  const std::string name = "R" + std::to_string(i);
  if (g == 0.0) {
    w.Comment(name + ": conductance 0, left open");
    return;
  }
  w.Line(name + " " + w.Node(r.ResistorNodeA(i)) + " " + w.Node(r.ResistorNodeB(i)) + " " +
         Reciprocal(r.ResistorConductance(i), 1000.0));
}

void WriteCapacitor(const ac_record::AcCircuitRecord& r, Writer& w, int i) {
  w.Line("C" + std::to_string(i) + " " + w.Node(r.CapacitorNodeA(i)) + " " +
         w.Node(r.CapacitorNodeB(i)) + " " +
         Scaled(r.CapacitorSusceptance(i), 1e-3 / w.TwoPiF0()));
}

void WriteInductor(const ac_record::AcCircuitRecord& r, Writer& w, int i) {
  const std::string n = std::to_string(i);
  const double b = r.InductorSusceptance(i);  // negative, mS at f0
  const std::string nb = w.Node(r.InductorNodeB(i));
  const std::string ne = w.Node(r.InductorNodeE(i));
  w.Line("L" + n + " " + nb + " " + ne + " " + Reciprocal(r.InductorSusceptance(i), -1.0 / (1e-3 * w.TwoPiF0())));
  // The loss is the conductance |b(f)| / Q, b(f) = b * f0 / f: a resistance that
  // grows in proportion with the frequency, Q / |b| at f0.
  w.Comment("L" + n + ": loss |b| / Q as a resistance proportional to the frequency (ngspice's hertz)");
  w.Line("RL" + n + " " + nb + " " + ne + " R={" + Scaled(r.InductorQ(i), 1.0 / (std::fabs(b) * 1e-3 * w.F0())) +
         "*hertz}");
}

void WriteMutual(const ac_record::AcCircuitRecord& r, Writer& w, int i) {
  w.Line("K" + std::to_string(i) + " L" + std::to_string(r.CoupledInductorA(i)) + " L" +
         std::to_string(r.CoupledInductorB(i)) + " " +
         Scaled(r.MutualFactor(i), 1.0));
}

void WriteOpAmp(const ac_record::AcCircuitRecord& r, Writer& w, int i) {
  // 0.1 mS between the inputs, 10 mS at the output, 1.5E6 mS times the input
  // difference into the output node.
  const std::string n = std::to_string(i);
  const std::string p = w.Node(r.AmpPlusInput(i));
  const std::string m = w.Node(r.AmpMinusInput(i));
  const std::string o = w.Node(r.AmpOutput(i));
  const std::string c = w.Node(r.AmpCommon(i));
  w.Line("RO" + n + "i " + p + " " + m + " 10000");
  w.Line("RO" + n + "o " + o + " " + c + " 100");
  w.Line("GO" + n + " " + c + " " + o + " " + p + " " + m + " 1500");
}

void WriteSource(const ac_record::AcCircuitRecord& r, Writer& w, int i) {
  w.Line("GI" + std::to_string(i) + " " + w.Node(r.SourceOutputMinus(i)) + " " +
         w.Node(r.SourceOutputPlus(i)) + " " + w.Node(r.SourceControlPlus(i)) + " " +
         w.Node(r.SourceControlMinus(i)) + " " +
         Scaled(r.SourceTransconductance(i), 1e-3));
}

void WriteTransistor(const ac_record::AcCircuitRecord& r, Writer& w, int i) {
  const std::string n = std::to_string(i);
  const int type = r.TransistorType(i);
  const std::string c = w.Node(r.TransistorC(i));
  const std::string b = w.Node(r.TransistorB(i));
  const std::string e = w.Node(r.TransistorE(i));
  double g[4];
  std::string siemens[4];
  double s[4];
  bool inductive[4] = {false, false, false, false};
  const ac_record::TransistorParameters& typed = r.TransistorParameterList(i);
  for (int k = 0; k < 4; ++k) {
    if (type == 4) {
      g[k] = typed.G[k];
      siemens[k] = Scaled(typed.G[k], 1e-3);
      // Carried from the measurement frequency: a capacitive b grows with the
      // frequency, an inductive one falls with it.
      s[k] = ac::CarriedSusceptance(typed.B[k], ac::FrequencyOf(r, 1.0));
      inductive[k] = s[k] < 0.0;
    } else {
      const ac::TransistorSet& t = ac::BuiltInTransistor(type);
      g[k] = t.G[k];
      siemens[k] = Shortest(g[k] * 1e-3);
      s[k] = t.B[k];
    }
  }
  const std::string port[2] = {b, c};
  for (int k = 0; k < 4; ++k) {
    const int row = k / 2;
    const int col = k % 2;
    const TwoPortEntry y{"T" + n + "y" + std::to_string(row + 1) + std::to_string(col + 1),
                         port[row], e, port[col], e, g[k], siemens[k], s[k], inductive[k]};
    Transadmittance(w, y, w.F0());
  }
}

void WriteLine(const ac_record::AcCircuitRecord& r, Writer& w, int i) {
  const std::string n = std::to_string(i);
  const double z0 = 1000.0 / static_cast<double>(r.LineAdmittance(i));  // Ohm
  const std::string z0Text = Reciprocal(r.LineAdmittance(i), 1000.0);
  // The analysis takes the stored angle times the frequency ratio in MHz units.
  const std::string td = Scaled(r.LineAngle(i), ac_record::MegahertzPerUnit(r.FrequencyUnit) / w.TwoPiF0());
  const double alpha = r.LineAttenuation(i);  // nepers, the same at every frequency
  const std::string begin = w.Node(r.LineBeginPlus(i)) + " " + w.Node(r.LineBeginMinus(i));
  const std::string endPlus = w.Node(r.LineEndPlus(i));
  const std::string endMinus = w.Node(r.LineEndMinus(i));
  if (alpha == 0.0) {
    w.Line("T" + n + " " + begin + " " + endPlus + " " + endMinus + " Z0=" + z0Text + " TD=" + td);
    return;
  }
  // A line whose attenuation does not change with the frequency and whose Z0 is
  // real is the lossless line followed by a resistive T pad of the same image
  // impedance and that attenuation: their chain matrices multiply to the one of
  // the propagation alpha + j theta.
  w.Comment("V" + n + ": attenuation " + Scaled(r.LineAttenuation(i), 1.0) +
            " Np at every frequency, as a T pad after the lossless line");
  const std::string a = "v" + n + "a";
  const std::string m = "v" + n + "m";
  w.Line("T" + n + " " + begin + " " + a + " " + endMinus + " Z0=" + z0Text + " TD=" + td);
  const double series = z0 * std::tanh(alpha / 2.0);
  w.Line("RV" + n + "a " + a + " " + m + " " + Shortest(series));
  w.Line("RV" + n + "b " + m + " " + endPlus + " " + Shortest(series));
  w.Line("RV" + n + "c " + m + " " + endMinus + " " + Shortest(z0 / std::sinh(alpha)));
}

using ac_record::AcKind;

// The element lines of each kind, in the order the netlist holds them.
struct ElementWriter {
  AcKind kind;
  void (*write)(const ac_record::AcCircuitRecord& r, Writer& w, int i);
};

constexpr std::array<ElementWriter, ac_record::kAcKindCount> kElementWriters{{
    {AcKind::Resistor, &WriteResistor},
    {AcKind::Capacitor, &WriteCapacitor},
    {AcKind::Inductor, &WriteInductor},
    {AcKind::Mutual, &WriteMutual},
    {AcKind::OpAmp, &WriteOpAmp},
    {AcKind::Source, &WriteSource},
    {AcKind::Transistor, &WriteTransistor},
    {AcKind::Line, &WriteLine},
}};
static_assert(ac_record::NamesEveryAcKindOnce(kElementWriters));

// The elements of the kinds in use, as the analysis stamps them: the count bytes
// and lists of the other kinds are never read.
void Elements(const ac_record::AcCircuitRecord& r, Writer& w) {
  for (const ElementWriter& writer : kElementWriters) {
    for (int i = 1; i <= ac_record::ElementsInUse(r, writer.kind); ++i) writer.write(r, w, i);
  }
}

// The resistors that give every node a path to ground without changing the
// result (ground_paths.h says why each changes nothing).
void GroundPathLines(const ac_record::AcCircuitRecord& r, Writer& w) {
  const GroundPaths paths = FindGroundPaths(r);
  for (int k = 0; k < paths.floatingCount; ++k) {
    const std::string n = std::to_string(paths.floating[k]);
    w.Comment("RF" + n + ": no element joins n" + n + " and the nodes with it to the rest by a current; this path "
              "to ground fixes their level and carries no current");
    w.Line("RF" + n + " " + w.Node(paths.floating[k]) + " 0 1000");
  }
  for (int k = 0; k < paths.dcOnlyCount; ++k) {
    const std::string n = std::to_string(paths.dcOnly[k]);
    w.Comment("RD" + n + ": a DC path for n" + n + " and the nodes with it, for ngspice's operating point; open "
              "(1E300 Ohm) in the AC sweep");
    w.Line("RD" + n + " " + w.Node(paths.dcOnly[k]) + " 0 1 ac=1e300");
  }
}

}  // namespace

std::string TwoPortElements(const ac_record::AcCircuitRecord& r) {
  std::string out;
  Writer w(r, out, static_cast<double>(r.ReferenceFrequency) * HertzPerFrequencyUnit(r.FrequencyUnit));
  Elements(r, w);
  GroundPathLines(r, w);
  return out;
}

}  // namespace circuit_export
