#include "tools/export/transient_netlist.h"

#include <array>
#include <cmath>
#include <utility>

#include "tools/export/circuit_notes.h"
#include "tools/export/netlist_number.h"
#include "kwel_record/element_kinds.h"
#include "tools/export/time_scale.h"
#include "transient/engine.h"
#include "transient/inductors.h"

namespace circuit_export {

namespace {

// Device laws of the transient engine, in V and mA (the B sources scale to A),
// each with the element group that uses it: junction (jexp, the exponential law,
// continued along its tangent above 0.8 V and 0 below an exponent of -88, less
// its saturation current) for diodes and bipolar transistors; mosid (mvt, the
// threshold with body effect; mfwd / mrev, the drain current in normal and
// exchanged direction) for MOSFETs; limit for op amps, the output limiter about
// the middle of the range from lo to up (soft: the output y up to u, then bending
// smoothly to stop b beyond it).  A netlist holds the laws its elements use, in
// this order.
enum class Law { Junction, Mosfet, Limiter };

struct LawLine {
  Law law;
  const char* text;
};

constexpr LawLine kLaws[] = {
    {Law::Junction, ".func jexp(v,is,vt) {v > 0.8 ? is*exp(0.8/vt)*(1+(v-0.8)/vt) : (v/vt > -88 ? is*exp(v/vt) : 0)}"},
    {Law::Junction, ".func junction(v,is,vt) {jexp(v,is,vt) - is}"},
    {Law::Mosfet, ".func mvt(vt0,vx) {vt0 + (vx+0.58 >= 0 ? 0.2*sqrt(max(vx+0.58,0)) : 0)}"},
    {Law::Mosfet,
     ".func mfwd(v1,v2,vt) {v1 < vt ? 0 : (v2+vt <= v1 ? 0.3*(1.05*v2*(v1-vt) - v2*v2/2)"
     " : 0.15*((v1-vt)*(v1-vt) + 0.1*(v1-vt)*v2))}"},
    {Law::Mosfet,
     ".func mrev(v1,v2,vt) {v2+vt > v1 ? 0 : (v1 > vt ? 0.3*(1.05*v2*(v1-vt-v2) + v2*v2/2)"
     " : 0.15*(0.1*v2*(v1-vt-v2) - (v1-vt-v2)*(v1-vt-v2)))}"},
    {Law::Mosfet, ".func mosid(v1,v2,vsb,vdb,vt0) {v2 >= 0 ? (mfwd(v1,v2,mvt(vt0,vsb))) : (mrev(v1,v2,mvt(vt0,vdb)))}"},
    {Law::Limiter, ".func soft(y,u,b) {abs(y) <= u ? y : sgn(y)*(u + b*tanh((abs(y)-u)/b))}"},
    {Law::Limiter, ".func limit(y,up,lo,b) {(up+lo)/2 + soft(y, 0.95*(up-lo)/2, b)}"},
};

// Whether an element of the circuit uses the law.
bool Uses(const kwel_record::CircuitRecord& r, Law law) {
  switch (law) {
    case Law::Junction:
      if (kwel_record::ElementsInUse(r, 'D') > 0) return true;
      for (int k = 1; k <= kwel_record::ElementsInUse(r, 'T'); ++k) {
        if (r.TransistorType(k) == '1' || r.TransistorType(k) == '2') return true;
      }
      return false;
    case Law::Mosfet:
      for (int k = 1; k <= kwel_record::ElementsInUse(r, 'T'); ++k) {
        if (r.TransistorType(k) >= '3') return true;
      }
      return false;
    case Law::Limiter:
      for (int k = 1; k <= kwel_record::ElementsInUse(r, 'O'); ++k) {
        if (static_cast<double>(r.OpAmpUpperLimit(k)) > static_cast<double>(r.OpAmpLowerLimit(k))) return true;
      }
      return false;
  }
  return false;
}

constexpr double kOpAmpTrackingGain = 1e12;  // the working model holds its inputs equal
constexpr double kOpAmpBand = 0.05;           // and works in the outer 5 %

// How far beyond the knee the program's op amp stops when driven beyond it.  Each
// iteration of the limiter moves the output to knee + band * w / (1 + w) with w its
// depth into the band, so w falls as 1/k; the iterations end when that move,
// band * w^2 / (1 + w), drops below the iteration tolerance, at the w solved here.
double StopBeyondKnee(double band, double tolerance) {
  const double w = (tolerance + std::sqrt(tolerance * tolerance + 4.0 * band * tolerance)) / (2.0 * band);
  return band * w;
}

class Writer {
 public:
  Writer(const kwel_record::CircuitRecord& rec, std::string& out) : r_(rec), out_(out), ts_(SecondsPerTimeUnit(rec)) {}

  std::string Node(int n) const { return n == r_.ReferenceNode ? "0" : "n" + std::to_string(n); }
  std::string V(int n) const { return n == r_.ReferenceNode ? "0" : "V(n" + std::to_string(n) + ")"; }
  std::string Diff(int a, int b) const { return "(" + V(a) + "-" + V(b) + ")"; }
  double Ts() const { return ts_; }
  // The graph's step as written, the noise sources' step.
  void SetStep(std::string step) { step_ = std::move(step); }
  const std::string& Step() const { return step_; }

  void Line(const std::string& text) { out_ += text + "\n"; }
  void Comment(const std::string& text) { out_ += "* " + text + "\n"; }

 private:
  const kwel_record::CircuitRecord& r_;
  std::string& out_;
  double ts_;
  std::string step_;
};

// The waveform of source k as a B-source expression of the time in seconds.  Each
// number is one stored real of the source: the amplitude, the delay, the rate or
// the carrier, the period or the length.
std::string Waveform(const kwel_record::CircuitRecord& r, int k, double ts, std::string& note) {
  const std::string u = Scaled(r.SourceAmplitude(k), 1.0);
  const std::string d = Scaled(r.SourceDelay(k), ts);
  const std::string after = "time > " + d + " ? ";
  const std::string phase = "sin(" + Scaled(r.SourceRate(k), 1.0 / ts) + "*(time-" + d + "))";
  // A pulse's length, ts / rate.
  const std::string length = Reciprocal(r.SourceRate(k), ts);
  switch (r.SourceType(k)) {
    case '2':
      return after + u + " : 0";
    case '3':
      return after + "0 : " + u;
    case '4': {
      // Stored: amplitude per time unit and the period.
      const std::string slope = Scaled(r.SourceAmplitude(k), 1.0 / ts);
      const std::string period = Scaled(r.SourceCarrier(k), ts);
      const std::string x = "(time-" + d + ")";
      note = "saw: a ramp from 0 that starts again every period after the delay";
      return after + slope + "*(" + x + "-" + period + "*floor(" + x + "/" + period + ")) : 0";
    }
    case '5':
      return after + u + "*" + phase + " : 0";
    case '6':
      return after + "(" + phase + " > 0 ? " + u + " : 0) : 0";
    case '7':
      return after + "(" + phase + " > 0 ? " + u + " : -" + u + ") : 0";
    case '8':
      return after + "(time-" + d + " > " + length + " ? 0 : " + u + ") : 0";
    case '9':
      return after + "(time-" + d + " > " + length + " ? 0 : " + u + "*sin(" + Scaled(r.SourceCarrier(k), 1.0 / ts) +
             "*(time-" + d + "))) : 0";
    default:
      return "0";
  }
}

void WriteSource(const kwel_record::CircuitRecord& r, Writer& w, int k) {
  const std::string n = std::to_string(k);
  const std::string plus = w.Node(r.SourcePlusNode(k));
  const std::string minus = w.Node(r.SourceMinusNode(k));
  w.Line("RE" + n + " " + plus + " e" + n + " " + Reciprocal(r.SourceConductance(k), 1000.0));
  if (r.SourceType(k) == '1') {
    const std::string u = Scaled(r.SourceAmplitude(k), 1.0);
    const std::string d = Scaled(r.SourceDelay(k), w.Ts());
    w.Comment("noise: uniform values in [-" + u + ", " + u +
              "] V, one per step; another random sequence than the program's, which draws at every iteration");
    w.Line("VE" + n + " e" + n + " " + minus + " DC 0 TRRANDOM(1 " + w.Step() + " " + d + " " + u + " 0)");
    return;
  }
  std::string note;
  const std::string wave = Waveform(r, k, w.Ts(), note);
  if (!note.empty()) w.Comment(note);
  w.Line("BE" + n + " e" + n + " " + minus + " V = " + wave);
}

void WriteResistor(const kwel_record::CircuitRecord& r, Writer& w, int k) {
  const double g = r.ResistorConductance(k);
  const std::string name = "R" + std::to_string(k);
  if (g == 0.0) {
    w.Comment(name + ": conductance 0, left open");
    return;
  }
  w.Line(name + " " + w.Node(r.ResistorNodeA(k)) + " " + w.Node(r.ResistorNodeB(k)) + " " +
         Reciprocal(r.ResistorConductance(k), 1000.0));
}

void WriteCapacitor(const kwel_record::CircuitRecord& r, Writer& w, int k) {
  w.Line("C" + std::to_string(k) + " " + w.Node(r.CapacitorNodeA(k)) + " " + w.Node(r.CapacitorNodeB(k)) + " " +
         Scaled(r.Capacitance(k), w.Ts() * 1e-3));
}

void WriteInductor(const kwel_record::CircuitRecord& r, Writer& w, int k) {
  const std::string n = std::to_string(k);
  w.Line("L" + n + " " + w.Node(r.InductorNodeB(k)) + " l" + n + " " +
         Scaled(r.Inductance(k), w.Ts() * 1e3));
  w.Line("RL" + n + " l" + n + " " + w.Node(r.InductorNodeE(k)) + " " +
         Scaled(r.InductorResistance(k), 1000.0));
}

void WriteCoupling(const kwel_record::CircuitRecord& r, Writer& w, int k) {
  const int a = r.CouplingInductorA(k);
  const int b = r.CouplingInductorB(k);
  if (!transient::CouplingJoinsTwoInductors(r, k)) {
    w.Comment("M" + std::to_string(k) + ": couples inductors " + std::to_string(a) + " and " + std::to_string(b) +
              ", not two of the circuit's; left out, as in the program");
    return;
  }
  const double la = r.Inductance(a);
  const double lb = r.Inductance(b);
  const double root = std::sqrt(la * lb);
  const double factor = static_cast<double>(r.MutualInductance(k)) / root;
  const std::string name = "K" + std::to_string(k);
  std::string written = ShortestFor(factor, r.MutualInductance(k), [root](double x) { return x * root; });
  if (!(std::fabs(factor) <= 1.0)) {
    w.Comment(name + ": coupling factor " + written + " lies beyond 1, which SPICE refuses; held to 1");
    written = factor > 0.0 ? "1" : "-1";
  }
  w.Line(name + " L" + std::to_string(a) + " L" + std::to_string(b) + " " + written);
}

void WriteVccs(const kwel_record::CircuitRecord& r, Writer& w, int k) {
  // S mA/V into the + output node.
  w.Line("G" + std::to_string(k) + " " + w.Node(r.VccsMinusOutput(k)) + " " + w.Node(r.VccsPlusOutput(k)) + " " +
         w.Node(r.VccsPlusControl(k)) + " " + w.Node(r.VccsMinusControl(k)) + " " +
         Scaled(r.Transconductance(k), 1e-3));
}

void WriteOpAmp(const kwel_record::CircuitRecord& r, Writer& w, int k) {
  const std::string n = std::to_string(k);
  const int minus = r.OpAmpMinusInput(k);
  const int plus = r.OpAmpPlusInput(k);
  const double upper = r.OpAmpUpperLimit(k);
  const double lower = r.OpAmpLowerLimit(k);
  const double half = (upper - lower) / 2.0;
  const std::string up = Scaled(r.OpAmpUpperLimit(k), 1.0);
  const std::string lo = Scaled(r.OpAmpLowerLimit(k), 1.0);
  w.Line("RO" + n + "i " + w.Node(minus) + " " + w.Node(plus) + " 1e6");
  const std::string y = Shortest(kOpAmpTrackingGain) + "*" + w.Diff(plus, minus);
  std::string out;
  if (half > 0.0) {
    const std::string stop = Shortest(StopBeyondKnee(kOpAmpBand * half, transient::Engine::StartTolerance));
    w.Comment("op amp " + n +
              ": 1 MOhm between the inputs, an amplifier that holds them equal behind 10 Ohm; driven beyond 95 % "
              "of its range from " + lo + " to " + up + " V about its middle, its output stops " + stop +
              " V further out, where the program's limiter ends its iterations at the 1 mV tolerance; here it "
              "bends there smoothly as a function of the input difference");
    out = "limit(" + y + ", " + up + ", " + lo + ", " + stop + ")";
  } else {
    w.Comment("op amp " + n + ": upper limit not above the lower one; no limiting");
    out = Shortest(upper - half) + " + " + y;
  }
  w.Line("BO" + n + " o" + n + " " + w.Node(r.OpAmpCommon(k)) + " V = " + out);
  w.Line("RO" + n + "o o" + n + " " + w.Node(r.OpAmpOutput(k)) + " 10");
}

void WriteDiode(const kwel_record::CircuitRecord& r, Writer& w, int k) {
  const int a = r.DiodeAnode(k);
  const int c = r.DiodeCathode(k);
  w.Line("BD" + std::to_string(k) + " " + w.Node(a) + " " + w.Node(c) + " I = 1e-3*junction(" + w.Diff(a, c) +
         ", 1e-6, 0.04)");
}

void WriteTransistor(const kwel_record::CircuitRecord& r, Writer& w, int k) {
  const std::string n = std::to_string(k);
  const char type = r.TransistorType(k);
  const int c = r.TransistorCollector(k);
  const int b = r.TransistorBase(k);
  const int e = r.TransistorEmitter(k);
  const bool mirrored = type == '2' || type == '4' || type == '6';
  const std::string s = mirrored ? "-" : "";
  const std::string v1 = s + w.Diff(b, e);
  const std::string v2 = s + w.Diff(c, e);
  if (type == '1' || type == '2') {
    w.Comment(std::string("transistor ") + n + (mirrored ? ": PNP" : ": NPN") +
              ", transport model with forward gain 1000 and reverse gain 0.3");
    const std::string forward = "junction(" + v1 + ", 1e-10, 0.026)";
    const std::string reverse = "junction(" + s + w.Diff(b, c) + ", 1e-10, 0.026)";
    w.Line("BTB" + n + " " + w.Node(b) + " " + w.Node(e) + " I = " + s + "1e-3*(0.001*" + forward +
           " + 3.33333*" + reverse + ")");
    w.Line("BTC" + n + " " + w.Node(c) + " " + w.Node(e) + " I = " + s + "1e-3*(" + forward + " - 4.33333*" +
           reverse + ")");
    return;
  }
  const bool depletion = type == '5' || type == '6';
  const int sub = r.TransistorSubstrate(k);
  const std::string sigma = depletion ? "-" : "";
  const double base = depletion ? -0.5 : 1.0;
  const std::string vt0 = ShortestFor(base - static_cast<double>(r.BodyEffectOffset), r.BodyEffectOffset,
                                      [base](double x) { return base - x; });
  w.Comment("transistor " + n + ": MOSFET " + (mirrored ? "P" : "N") + (depletion ? " depletion" : " enhancement") +
            ", square law; the body effect here follows the present substrate voltages, in the program those of "
            "the last time point");
  w.Line("BTC" + n + " " + w.Node(c) + " " + w.Node(e) + " I = " + s + "1e-3*mosid(" + v1 + ", " + v2 + ", " +
         sigma + w.Diff(e, sub) + ", " + sigma + w.Diff(c, sub) + ", " + vt0 + ")");
}

using kwel_record::KwelKind;

// The element lines of each kind, in the order the netlist holds them.
struct ElementWriter {
  KwelKind kind;
  void (*write)(const kwel_record::CircuitRecord& r, Writer& w, int k);
};

constexpr std::array<ElementWriter, kwel_record::kKwelKindCount> kElementWriters{{
    {KwelKind::Source, &WriteSource},
    {KwelKind::Resistor, &WriteResistor},
    {KwelKind::Capacitor, &WriteCapacitor},
    {KwelKind::Inductor, &WriteInductor},
    {KwelKind::Coupling, &WriteCoupling},
    {KwelKind::Vccs, &WriteVccs},
    {KwelKind::OpAmp, &WriteOpAmp},
    {KwelKind::Diode, &WriteDiode},
    {KwelKind::Transistor, &WriteTransistor},
}};
static_assert(kwel_record::NamesEveryKwelKindOnce(kElementWriters));

}  // namespace

std::string TransientNetlist(const kwel_record::CircuitRecord& r, const std::string& title) {
  std::string out;
  Writer w(r, out);
  const double ts = w.Ts();
  // The step as written, and the times derived from it as ngspice reads them.
  const std::string hText = Scaled(r.TimePerPixel, ts);
  const double h = ParseDecimal(hText);
  const double start = static_cast<double>(r.ScopeStart) * ts;
  const double end = static_cast<double>(r.ScopeEnd) * ts;
  out += title + "\n";
  w.Comment("Transient circuit: nodes n1..n" + std::to_string(r.NodeCount) + ", the reference node n" +
            std::to_string(r.ReferenceNode) + " is ground 0.");
  w.Comment("Units: V, A, Ohm, F, H, s.");
  out += TransientNotes(r);
  for (const LawLine& law : kLaws) {
    if (Uses(r, law.law)) w.Line(law.text);
  }
  w.SetStep(hText);
  // Only the kinds in use: the count bytes and lists of the others are never read.
  for (const ElementWriter& writer : kElementWriters) {
    for (int k = 1; k <= kwel_record::ElementsInUse(r, writer.kind); ++k) writer.write(r, w, k);
  }

  // Backward Euler with the graph's step.  ngspice takes its first step as a
  // thousandth of the stop time, tenfold smaller, and doubles it up to the
  // largest step: with a stop time of 625 steps the first steps are h/16, h/8,
  // h/4, h/2, so its points fall on multiples of h from h on.
  w.Comment("backward Euler at the graph's step h = " + hText + " s (time per pixel)");
  if (start > 0.0) {
    w.Comment("the program runs up to the window start with its integration step " +
              Scaled(r.IntegrationStep, ts) + " s; here the whole run steps by h");
  }
  std::string stop = Scaled(r.ScopeEnd, ts);
  if (start == 0.0 && end <= 625.0 * h * (1.0 + 1e-12)) {
    w.Comment("the run goes on to 625 h, beyond the window end " + stop + " s, so that ngspice's first steps land on h");
    stop = Scaled(r.TimePerPixel, 625.0 * ts);
  }
  w.Line(".options method=gear maxord=1 trtol=1e9 reltol=1e-9 abstol=1e-15 vntol=1e-12");
  w.Line(".tran " + Scaled(r.TimePerPixel, 10.0 * ts) + " " + stop + " " + Scaled(r.ScopeStart, ts) + " " + hText);
  const std::string n1 = r.ScopeNode1 == r.ReferenceNode ? "0" : "n" + std::to_string(r.ScopeNode1);
  const std::string n2 = r.ScopeNode2 == r.ReferenceNode ? "0" : "n" + std::to_string(r.ScopeNode2);
  w.Line(".print tran v(" + n1 + ") v(" + n2 + ")");
  w.Line(".end");
  return out;
}

}  // namespace circuit_export
