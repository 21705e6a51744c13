/*
 * Turns a parsed SPICE netlist into the raw image of an AC circuit record, or refuses it with a
 * line and a reason. A chain of recognisers goes from the named source and load through composite
 * networks to plain elements; each marks what it takes in a shared list of used flags and collects
 * it as a part, and what is left at the end is refused. The parts are then sorted back into
 * netlist order, their nodes numbered and their values stored kind by kind. Because the record
 * holds six-byte reals, several stores search for the typed value that reproduces the wanted
 * stored number bit for bit. Notes in the netlist settle details such as unit, ports and line
 * lengths that are otherwise deduced or defaulted.
 */
#include "tools/import/ac_import.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <memory>
#include <numbers>
#include <optional>

#include "ac_record/circuit_record.h"
#include "ac_record/element_kinds.h"
#include "ac_program/kind_texts.h"
#include "ac_record/fresh_circuit.h"
#include "ac_record/frequency_unit.h"
#include "ac_record/image_check.h"
#include "ac_record/start_constants.h"
#include "ac/transistor_tables.h"
#include "ac_record/typed_values.h"
#include "tools/export/typed_band.h"
#include "tools/import/spice_kinds.h"
#include "tools/import/spice_number.h"

namespace circuit_import {

namespace {

using base::Real6;

constexpr double kTwoPi = 2.0 * std::numbers::pi;
// The entry's upper bounds, themselves excluded by InOpen. An inductor's Q has the lower bound
// kQLimit, which still leaves room for kIdealQ.
constexpr double kLimit = 1E20;
constexpr double kQLimit = 1E10;
constexpr double kIdealQ = 1E9;          // the Q of an inductor without loss
constexpr double kLosslessDbPerMetre = 1E-30;  // the least loss the entry takes
// Nepers are 0.115 x dB per metre x metres: 0.23 Np over 2 m is 1 dB per metre.
constexpr double kNeperPerDb = 0.115;
// In these units a delay of 0.005 us at the speed of light is 1.5 m of line.
constexpr double kLightSpeed = 300.0;   // m/us
constexpr double kParameterLimit = 1E6;
constexpr int kCountLimit = ac_record::kElementLimit - 1;

// One element of the circuit to be made, which may stand for several netlist elements. The anchor
// is the index of a netlist element it came from; sorting by it gives the order in which elements
// of a kind are numbered. The meaning of value depends on kind, and nodes holds netlist names
// until Store turns them into numbers.
struct Part {
  char kind = 0;
  std::size_t anchor = 0;
  int line = 0;
  std::string name;
  std::vector<std::string> nodes;
  std::string inductorA, inductorB;  // M
  double value = 0.0;  // R Ohm, C F, L H, I S, M factor, V Z0
  double coefficient = 0.0;  // L: the loss resistance per Hz (R = coefficient x f); 0: none
  double delay = 0.0;        // V: seconds
  double attenuation = 0.0;  // V: nepers
  bool attenuationKnown = false;
  double g[4] = {0, 0, 0, 0};  // T: mS
  double b[4] = {0, 0, 0, 0};  // T: mS at the reference frequency (carried)
};

// Both ends are excluded, and a NaN fails as well because both comparisons are then false.
bool InOpen(double v, double lo, double hi) { return v > lo && v < hi; }

// Gives 0 for any other word, including other spellings in capitals, which Units takes as no unit
// noted.
int UnitOf(const std::string& word) {
  if (word == "hz") return 1;
  if (word == "khz") return 2;
  if (word == "mhz") return 3;
  return 0;
}

double Hertz(int unit) { return unit == 2 ? 1e3 : unit == 3 ? 1e6 : 1.0; }

class AcBuilder {
 public:
  explicit AcBuilder(Context& c) : c_(c), n_(c.netlist), used_(c.netlist.elements.size(), false) {}

  // The order of the recognisers matters: Transistors must take its inductors before Inductors
  // sees them, and Rest must come last because it refuses what it cannot store. Sorting precedes
  // Record, since the notes for single elements go by number within a kind. The outputs are
  // written only after everything has succeeded, so a refusal leaves image and nodes as the caller
  // passed them.
  bool Build(std::string& image, std::vector<NodeName>& nodes) {
    Index();
    if (!Units() || !Fixture() || !OpAmps() || !Transistors() || !Lines() || !Inductors() || !Rest()) return false;
    std::stable_sort(parts_.begin(), parts_.end(), [](const Part& a, const Part& b) { return a.anchor < b.anchor; });
    if (!Numbering() || !Record()) return false;
    image.assign(reinterpret_cast<const char*>(record_.get()), sizeof(ac_record::AcCircuitRecord));
    nodes = numbering_.Mapping();
    return true;
  }

 private:
  const Element& E(std::size_t i) const { return n_.elements[i]; }

  // If two elements share a name, the later one wins the entry.
  void Index() {
    for (std::size_t i = 0; i < n_.elements.size(); ++i) byName_[E(i).name] = i;
  }

  // Gives -1 for a name that is absent, belongs to another letter, or has already been claimed by
  // a recogniser, so an element found here can still be taken.
  long Named(const std::string& name, char letter) const {
    const auto found = byName_.find(name);
    if (found == byName_.end() || used_[found->second] || E(found->second).letter != letter) return -1;
    return static_cast<long>(found->second);
  }

  // The line and name are copied from the anchor element so that later refusals can point into the
  // netlist after the elements have been merged.
  Part NewPart(char kind, std::size_t anchor) const {
    Part p;
    p.kind = kind;
    p.anchor = anchor;
    p.line = E(anchor).line;
    p.name = E(anchor).name;
    return p;
  }

  // Reads a resistance that must be positive, as the record stores its reciprocal; the negated
  // comparison turns away a NaN too.
  bool Ohm(std::size_t i, double& ohm) {
    if (!ElementNumber(c_, E(i), 0, ohm, "r")) return false;
    if (!(ohm > 0.0)) return c_.Refuse(E(i).line, E(i).name + ": a resistance must lie above 0");
    return true;
  }

  // The frequency unit and the reference frequency: the note's, else a decade
  // about the middle of .ac's band.
  bool Units() {
    std::string text;
    double reference = 0.0;
    // The noted unit counts only together with a noted reference; if either is missing or the unit
    // is unknown, unit_ stays 0 and the choice is made from the band below.
    if (c_.NoteText("puxan", "unit", text) && UnitOf(text) != 0 && c_.NoteNumber("puxan", "reference", reference)) {
      unit_ = UnitOf(text);
      reference_ = reference;
    }
    // The tokens are the command, the sweep, the points, then the two band edges in Hz at 3 and 4,
    // hence at least five.
    const Card* acCard = c_.Command(".ac");
    if (acCard != nullptr) {
      const auto& t = acCard->tokens;
      if (t.size() < 5) return c_.Refuse(acCard->line, ".ac needs the sweep, the points and the band");
      if (!CardNumber(c_, acCard->line, t[3], bandFrom_) || !CardNumber(c_, acCard->line, t[4], bandTo_)) return false;
      if (!(bandFrom_ > 0.0) || !(bandTo_ > bandFrom_)) return c_.Refuse(acCard->line, ".ac: a band from above 0 up");
      bandLine_ = acCard->line;
    }
    // The geometric middle picks the unit, and the reference is then 1 of it. From 100 kHz to 10
    // MHz the middle is sqrt(1e5 x 1e7) = 1e6, which is no longer below 1e6, so the unit is MHz
    // and f0_ is 1 MHz. Without .ac the middle is taken as 1 kHz.
    if (unit_ == 0) {
      const double middle = acCard != nullptr ? std::sqrt(bandFrom_ * bandTo_) : 1e3;
      unit_ = middle < 1e3 ? 1 : middle < 1e6 ? 2 : 3;
      reference_ = 1.0;
    }
    hz_ = Hertz(unit_);
    f0_ = reference_ * hz_;
    return true;
  }

  // The two-port's drive and load: Rg and Rl, and the elements that are they.
  bool Fixture() {
    const ImportOptions& o = c_.options;
    // These stay empty when the netlist has no such note, and an empty name is what starts each
    // search below.
    std::string drive;
    std::string source;
    std::string load;
    c_.NoteText("puxan", "drive", drive);
    c_.NoteText("puxan", "rg", source);
    c_.NoteText("puxan", "rl", load);
    if (drive.empty()) {
      // The netlist's AC voltage source, and a resistor that alone meets its + node.
      for (std::size_t i = 0; i < n_.elements.size(); ++i) {
        if (E(i).letter != 'v') continue;
        if (!drive.empty()) return c_.Refuse(E(i).line, E(i).name + ": a second voltage source (a two-port has one drive)");
        drive = E(i).name;
      }
    }
    if (!drive.empty()) {
      const long v = Named(drive, 'v');
      if (v < 0) return c_.Refuse(1, "the drive " + drive + " is no voltage source of the netlist");
      // The drive is claimed here because a voltage source left over would be refused in Rest.
      used_[static_cast<std::size_t>(v)] = true;
      const std::string plus = E(static_cast<std::size_t>(v)).nodes[0];
      inputMinus_ = E(static_cast<std::size_t>(v)).nodes[1];
      // Counts the elements other than the drive that meet its + node. Just one, and that a
      // resistor, is the source resistance; with two or more the name is cleared, as the node is
      // then part of the circuit itself.
      if (source.empty()) {
        int touching = 0;
        for (std::size_t i = 0; i < n_.elements.size(); ++i) {
          const auto& nodes = E(i).nodes;
          if (i == static_cast<std::size_t>(v) || std::find(nodes.begin(), nodes.end(), plus) == nodes.end()) continue;
          ++touching;
          if (E(i).letter == 'r') source = E(i).name;
        }
        if (touching != 1) source.clear();
      }
      if (!source.empty()) {
        const long r = Named(source, 'r');
        if (r < 0) return c_.Refuse(1, "the source resistance " + source + " is no resistor of the netlist");
        const auto& rn = E(static_cast<std::size_t>(r)).nodes;
        // The input port lies behind the source resistor: with V1 from a to 0 and R1 from a to b,
        // the input is b against 0, and a drops out of the circuit.
        inputPlus_ = rn[0] == plus ? rn[1] : rn[0];
        if (!Ohm(static_cast<std::size_t>(r), sourceOhm_)) return false;
        used_[static_cast<std::size_t>(r)] = true;
      } else {
        inputPlus_ = plus;
      }
    }
    // Ports given as options replace all four nodes found so far. The drive and its resistor
    // remain claimed, so they do not come back as circuit elements.
    if (!o.inputPlus.empty()) {
      inputPlus_ = o.inputPlus;
      inputMinus_ = o.inputMinus;
      outputPlus_ = o.outputPlus;
      outputMinus_ = o.outputMinus;
    }
    // Overrides the value read from the resistor, and is the way to give one when the drive has no
    // series resistor.
    if (o.sourceOhm > 0.0) sourceOhm_ = o.sourceOhm;
    if (!load.empty()) {
      const long r = Named(load, 'r');
      if (r < 0) return c_.Refuse(1, "the load " + load + " is no resistor of the netlist");
      const auto& rn = E(static_cast<std::size_t>(r)).nodes;
      // The load's own nodes become the output only if the options have not named one; its first
      // node is then the + side.
      if (outputPlus_.empty()) {
        outputPlus_ = rn[0];
        outputMinus_ = rn[1];
      }
      if (!Ohm(static_cast<std::size_t>(r), loadOhm_)) return false;
      // Searched only when no load value was given as an option. With such a value, an unnamed
      // resistor across the output stays an element of the circuit.
      used_[static_cast<std::size_t>(r)] = true;
    } else if (o.loadOhm == 0.0 && !outputPlus_.empty()) {
      // The one resistor across the output pair is the load.
      long across = -1;
      for (std::size_t i = 0; i < n_.elements.size(); ++i) {
        const auto& nodes = E(i).nodes;
        double coefficient = 0.0;
        // A resistance proportional to the frequency is passed over here, because it is the loss
        // of an inductor across the output and Inductors needs it.
        if (used_[i] || E(i).letter != 'r' || nodes.size() != 2 || HertzResistance(E(i), coefficient)) continue;
        const bool here = (nodes[0] == outputPlus_ && nodes[1] == outputMinus_) ||
                          (nodes[1] == outputPlus_ && nodes[0] == outputMinus_);
        if (!here) continue;
        if (across >= 0) return c_.Refuse(E(i).line, E(i).name + ": a second resistor across the output (give --rl)");
        across = static_cast<long>(i);
      }
      if (across >= 0) {
        if (!Ohm(static_cast<std::size_t>(across), loadOhm_)) return false;
        used_[static_cast<std::size_t>(across)] = true;
      }
    }
    if (o.loadOhm > 0.0) loadOhm_ = o.loadOhm;
    // Checked after notes, options and elements have all had their turn, since any of them may
    // supply the ports.
    if (inputPlus_.empty() || outputPlus_.empty()) {
      return c_.Refuse(1, "the ports are not known: give --input N+ N- and --output N+ N-");
    }
    if (!(sourceOhm_ > 0.0)) return c_.Refuse(1, "no source resistance: give --rg or a drive through a resistor");
    if (!(loadOhm_ > 0.0)) return c_.Refuse(1, "no load resistance: give --rl or a resistor across the output");
    return true;
  }

  // circuit2spice's op amp: 10 kOhm between the inputs, 100 Ohm at the output and
  // 1500 S from the inputs into the output; and the documented X form.
  bool OpAmps() {
    for (std::size_t i = 0; i < n_.elements.size(); ++i) {
      const Element& e = E(i);
      if (used_[i]) continue;
      if (e.letter == 'x') {
        Part p = NewPart('O', i);
        p.nodes = e.nodes;
        // The parameters are reported and dropped, while the nodes are kept in the order the X
        // line gives them.
        for (const auto& [key, value] : e.params) {
          c_.Warn(e.line, e.name + ": " + key + "=" + value + " not kept (the AC op amp is linear)");
        }
        used_[i] = true;
        parts_.push_back(p);
        continue;
      }
      if (e.letter != 'g' || e.name.rfind("go", 0) != 0) continue;
      // For go1 the stem is 1 and the partners are ro1i and ro1o; all three must be present and
      // unclaimed.
      const std::string stem = e.name.substr(2);
      const long in = Named("ro" + stem + "i", 'r');
      const long out = Named("ro" + stem + "o", 'r');
      double s = 0.0;
      // The resistor tests come first, so ElementNumber runs only for a likely op amp. A recorded
      // refusal means the number itself could not be read and ends the import; otherwise the
      // element is left for a later recogniser as a plain VCCS.
      if (in < 0 || out < 0 || !ElementNumber(c_, e, 0, s) || s != 1500.0) {
        if (!c_.refusal.reason.empty()) return false;
        continue;
      }
      Part p = NewPart('O', i);
      // A VCCS drives its current out of its second node into the circuit, so nodes[1] is the
      // output and nodes[0] the common, after the two control nodes. StoreOpAmp relies on this
      // order.
      p.nodes = {e.nodes[2], e.nodes[3], e.nodes[1], e.nodes[0]};
      used_[i] = used_[static_cast<std::size_t>(in)] = used_[static_cast<std::size_t>(out)] = true;
      parts_.push_back(p);
    }
    return true;
  }

  // circuit2spice's transistor networks: for each y-parameter jk of transistor n a
  // VCCS gtnyjk, and for its susceptance a copy of the control voltage etnyjk, an
  // ammeter vtnyjk, a capacitor or inductor ctnyjk / ltnyjk and a CCCS ftnyjk.
  bool Transistors() {
    std::map<std::string, Part> found;  // by "tn"
    for (std::size_t i = 0; i < n_.elements.size(); ++i) {
      const Element& e = E(i);
      // The shortest name that fits is six characters, such as gt1y11: a letter, t, a number, y
      // and two digits.
      if (used_[i] || e.name.size() < 6 || e.name[1] != 't') continue;
      const std::size_t y = e.name.rfind('y');
      if (y == std::string::npos || y + 3 != e.name.size() || y < 3) continue;
      // Row and column become 0 or 1, so y21 gives row 1, column 0 and index k = 2 in the order
      // 11, 12, 21, 22.
      const int row = e.name[y + 1] - '1';
      const int col = e.name[y + 2] - '1';
      if (row < 0 || row > 1 || col < 0 || col > 1) continue;
      // For gt1y21 the key is t1, which gathers the whole transistor, and the entry is t1y21,
      // which ties together the elements of one y-parameter.
      const std::string key = e.name.substr(1, y - 1);
      const std::string entry = key + e.name.substr(y);
      // The first element met creates the part, and later ones of the same transistor add to it.
      // Each contributes the terminals it touches, so the three nodes fill up in whatever order
      // the lines come.
      auto [at, fresh] = found.try_emplace(key, NewPart('T', i));
      Part& p = at->second;
      if (p.nodes.empty()) p.nodes = {"", "", ""};  // B, E, C
      const int k = row * 2 + col;
      double v = 0.0;
      switch (e.letter) {
        case 'g':
          if (!ElementNumber(c_, e, 0, v)) return false;
          // From siemens to mS, so 0.04 S becomes 40.
          p.g[k] = v / 1e-3;
          // Row 1 drives the base and row 2 the collector; column 1 is controlled by the base and
          // column 2 by the collector, with the emitter as the common node. Thus gt1y21 has
          // collector, emitter and base as its first three nodes.
          p.nodes[row == 0 ? 0 : 2] = e.nodes[0];
          p.nodes[1] = e.nodes[1];
          p.nodes[col == 0 ? 0 : 2] = e.nodes[2];
          break;
        case 'e':
          p.nodes[col == 0 ? 0 : 2] = e.nodes[2];
          p.nodes[1] = e.nodes[3];
          break;
        case 'f':
          p.nodes[row == 0 ? 0 : 2] = e.nodes[0];
          p.nodes[1] = e.nodes[1];
          if (e.rest.size() < 2 || !CardNumber(c_, e.line, e.rest[1], v)) {
            return c_.refusal.reason.empty() ? c_.Refuse(e.line, e.name + ": the gain is missing") : false;
          }
          // A negative gain reverses the susceptance. If the capacitor has been read its value is
          // turned now; if not, the remembered sign is applied when it comes.
          if (v < 0.0) p.b[k] = -std::fabs(p.b[k]), signs_[entry] = -1;
          break;
        case 'c':
          if (!ElementNumber(c_, e, 0, v)) return false;
          // The susceptance of the capacitor at f0 in mS: 1 nF at 1 MHz gives 6.283 mS.
          p.b[k] = v * kTwoPi * f0_ * 1e3 * (signs_[entry] < 0 ? -1.0 : 1.0);
          capacitive_[entry] = true;
          break;
        case 'l':
          if (!ElementNumber(c_, e, 0, v)) return false;
          // An inductor's susceptance is negative: 1 uH at 1 MHz gives -159.15 mS.
          p.b[k] = -1.0 / (v * 1e-3 * kTwoPi * f0_);
          break;
        case 'v':
          // The ammeter carries no value, but it is claimed with the rest so that Rest does not
          // refuse it as a voltage source.
          break;
        default:
          continue;
      }
      used_[i] = true;
      // Keeps the transistor at the place of its earliest element, whichever of its lines was read
      // first.
      p.anchor = std::min(p.anchor, i);
    }
    // A capacitive entry's sign is its CCCS's, which may come after the capacitor.
    for (auto& [key, p] : found) {
      for (int k = 0; k < 4; ++k) {
        const std::string entry = key + "y" + std::to_string(k / 2 + 1) + std::to_string(k % 2 + 1);
        if (capacitive_[entry] && signs_[entry] < 0) p.b[k] = -std::fabs(p.b[k]);
      }
      // An empty terminal cannot be numbered, and a network that reveals only part of the
      // transistor has no place in the record.
      if (p.nodes[0].empty() || p.nodes[1].empty() || p.nodes[2].empty()) {
        return c_.Refuse(p.line, "transistor " + key + ": its network gives not all of base, emitter and collector");
      }
      // Replaces the name of the first element by the transistor's key, so that messages speak of
      // t1 and not of one of its sources.
      p.name = key;
      parts_.push_back(p);
    }
    return true;
  }

  // Lines: T (lossless), and T with circuit2spice's resistive pad after it (the
  // programs' lossy line: its loss is the same at every frequency).
  bool Lines() {
    for (std::size_t i = 0; i < n_.elements.size(); ++i) {
      const Element& e = E(i);
      // Only elements of letter t are lines here; a lossy line of letter o is left to Rest, which
      // refuses it with a hint.
      if (used_[i] || e.letter != 't') continue;
      Part p = NewPart('V', i);
      if (!LosslessLine(e, p)) return false;
      used_[i] = true;
      parts_.push_back(p);
    }
    return true;
  }

  // Looks for the three tokens key, = and value, and gives the fallback if they are missing or the
  // value cannot be read.
  double Key(const Element& e, const std::string& key, double otherwise) {
    const auto& r = e.rest;
    for (std::size_t i = 0; i + 2 < r.size(); ++i) {
      double v = 0.0;
      if (r[i] == key && r[i + 1] == "=" && SpiceNumber(r[i + 2], v)) return v;
    }
    return otherwise;
  }

  bool LosslessLine(const Element& e, Part& p) {
    p.value = Key(e, "z0", 0.0);
    p.delay = Key(e, "td", 0.0);
    const double f = Key(e, "f", 0.0);
    // TD wins when given. Otherwise the delay is NL / F, with a quarter wave as the default: F =
    // 100 MHz alone gives 0.25 / 1e8 = 2.5 ns.
    if (p.delay == 0.0 && f > 0.0) p.delay = Key(e, "nl", 0.25) / f;
    if (!(p.value > 0.0) || !(p.delay > 0.0)) return c_.Refuse(e.line, e.name + ": a line needs Z0 and TD (or F and NL)");
    p.nodes = {e.nodes[0], e.nodes[1], e.nodes[2], e.nodes[3]};
    // circuit2spice's pad: rvna from the line's end to the middle, rvnb on to the
    // end +, rvnc from the middle to the end -.
    const std::string stem = "rv" + e.name.substr(1);
    const long a = Named(stem + "a", 'r');
    const long b = Named(stem + "b", 'r');
    const long c = Named(stem + "c", 'r');
    if (a >= 0 && b >= 0 && c >= 0) {
      double shunt = 0.0;
      if (!Ohm(static_cast<std::size_t>(c), shunt)) return false;
      const auto& bn = E(static_cast<std::size_t>(b)).nodes;
      const auto& an = E(static_cast<std::size_t>(a)).nodes;
      // The middle is the end of RVna that is not the line's end. The part's end + then moves to
      // the far side of RVnb, so both inner nodes vanish from the circuit unless another element
      // names them.
      const std::string middle = an[0] == p.nodes[2] ? an[1] : an[0];
      p.nodes[2] = bn[0] == middle ? bn[1] : bn[0];
      // In a matched pad the shunt is Z0 / sinh(a), so the loss follows from the shunt alone: Z0 =
      // 50 and 434 Ohm give asinh(0.1152) = 0.115 Np. The series resistors serve only to find the
      // nodes.
      p.attenuation = std::asinh(p.value / shunt);
      p.attenuationKnown = true;
      used_[static_cast<std::size_t>(a)] = used_[static_cast<std::size_t>(b)] = used_[static_cast<std::size_t>(c)] = true;
    }
    return true;
  }

  // Inductors, with circuit2spice's loss resistor R={c*hertz} across them as their Q.
  bool Inductors() {
    for (std::size_t i = 0; i < n_.elements.size(); ++i) {
      const Element& e = E(i);
      if (used_[i] || e.letter != 'l') continue;
      Part p = NewPart('L', i);
      if (!ElementNumber(c_, e, 0, p.value, "l")) return false;
      p.nodes = e.nodes;
      // The resistor may stand before or after the inductor and in either direction. A plain
      // resistor across the inductor is passed over and becomes an element of its own.
      for (std::size_t j = 0; j < n_.elements.size(); ++j) {
        const Element& r = E(j);
        if (used_[j] || r.letter != 'r' || r.nodes.size() != 2) continue;
        const bool across = (r.nodes[0] == e.nodes[0] && r.nodes[1] == e.nodes[1]) ||
                            (r.nodes[1] == e.nodes[0] && r.nodes[0] == e.nodes[1]);
        double coefficient = 0.0;
        if (!across || !HertzResistance(r, coefficient)) continue;
        p.coefficient = coefficient;
        used_[j] = true;
        // One inductor takes one loss resistor; a second one across it is refused by Rest unless
        // another parallel inductor takes it.
        break;
      }
      used_[i] = true;
      parts_.push_back(p);
    }
    return true;
  }

  // R={c*hertz}: true with c.
  static bool HertzResistance(const Element& r, double& coefficient) {
    std::string word;
    // The expression is the word after the last = or, without any =, the first word of the line.
    for (std::size_t i = 0; i < r.rest.size(); ++i) {
      if (r.rest[i] == "=" && i + 1 < r.rest.size()) word = r.rest[i + 1];
    }
    if (word.empty() && !r.rest.empty()) word = r.rest[0];
    if (word.size() < 8 || word.front() != '{' || word.back() != '}') return false;
    const std::string inner = word.substr(1, word.size() - 2);
    const std::size_t star = inner.find("*hertz");
    // Only a number followed by *hertz at the very end is accepted, so {2*hertz} gives 2 while
    // {2*hertz+1} is no loss resistance. The coefficient must be positive, which lets callers use
    // 0 for none.
    return star != std::string::npos && star + 6 == inner.size() && SpiceNumber(inner.substr(0, star), coefficient) &&
           coefficient > 0.0;
  }

  // Takes the plain elements the earlier steps left. Each is stored as a part or refused by name,
  // so no element of the netlist is dropped without a word.
  bool Rest() {
    for (std::size_t i = 0; i < n_.elements.size(); ++i) {
      if (used_[i]) continue;
      const Element& e = E(i);
      const SpiceKind* kind = FindSpiceKind(e.letter);
      Part p = NewPart(kind->ac, i);
      switch (e.letter) {
        case 'r': {
          double coefficient = 0.0;
          // Inductors has already claimed the loss resistors it could place, so one that arrives
          // here has no inductor to belong to.
          if (HertzResistance(e, coefficient)) {
            return c_.Refuse(e.line, e.name + ": a resistance that grows with the frequency, across no inductor");
          }
          if (!Ohm(i, p.value)) return false;
          p.nodes = e.nodes;
          break;
        }
        case 'c':
          if (!ElementNumber(c_, e, 0, p.value, "c")) return false;
          p.nodes = e.nodes;
          break;
        case 'k':
          if (e.rest.size() < 3) return c_.Refuse(e.line, e.name + ": a coupling names two inductors and the factor");
          // Only the names are kept, because the inductors get their numbers in Record, after
          // sorting. This also lets the K line stand before the inductors it names.
          p.inductorA = e.rest[0];
          p.inductorB = e.rest[1];
          if (!CardNumber(c_, e.line, e.rest[2], p.value)) return false;
          break;
        case 'g':
          if (!ElementNumber(c_, e, 0, p.value, "gm")) return false;
          // Control +, control -, output +, output -: the current leaves the VCCS at its second
          // node, so that is the output +.
          p.nodes = {e.nodes[2], e.nodes[3], e.nodes[1], e.nodes[0]};
          // The entry takes only positive transconductances. A value of -5 mS is the same source
          // as 5 mS with its output nodes exchanged.
          if (p.value < 0.0) {
            std::swap(p.nodes[2], p.nodes[3]);
            p.value = -p.value;
          }
          break;
        case 'o':
          return c_.Refuse(e.line, e.name + ": a lossy line the programs hold loses the same at every frequency; "
                                            "write it as T with the resistive pad RVna, RVnb, RVnc after it");
        default:
          return c_.Refuse(e.line, e.name + ": " + kind->what + " has no counterpart in the AC programs");
      }
      used_[i] = true;
      parts_.push_back(p);
    }
    return true;
  }

  bool Numbering() {
    int inMinus = 0;
    // The exported netlist calls the input's minus node 0, so the note gives ground its former
    // number back. This must happen before Assign, and does not apply when the options name the
    // ports.
    if (c_.NoteNode("puxan", "inminus", inMinus) && c_.options.inputPlus.empty()) numbering_.Fix("0", inMinus);
    // Ports are met as well as the parts' nodes, because a port may touch no remaining part and Of
    // is still asked for its number below.
    for (const std::string* port : {&inputPlus_, &inputMinus_, &outputPlus_, &outputMinus_}) {
      numbering_.Meet(*port, 1);
    }
    for (const Part& p : parts_) {
      for (const std::string& node : p.nodes) numbering_.Meet(node, p.line);
    }
    if (!numbering_.Assign(c_)) return false;
    // With circuit2spice's note the ports are node numbers.
    if (c_.options.inputPlus.empty() && c_.NoteNode("puxan", "inplus", ports_[0])) {
      c_.NoteNode("puxan", "inminus", ports_[1]);
      c_.NoteNode("puxan", "outplus", ports_[2]);
      c_.NoteNode("puxan", "outminus", ports_[3]);
    } else {
      const std::string* names[4] = {&inputPlus_, &inputMinus_, &outputPlus_, &outputMinus_};
      for (int k = 0; k < 4; ++k) ports_[k] = numbering_.Of(*names[k]);
    }
    return true;
  }

  int Node(const std::string& name) const { return numbering_.Of(name); }

  // An element between a node and itself is refused. The comparison is on numbers, after the names
  // have been resolved.
  bool TwoNodes(const Part& p, int a, int b) {
    if (a == b) return c_.Refuse(p.line, p.name + ": both ends on one node");
    return true;
  }

  // Fills the record in a fixed order: the kinds first, then nodes and ports, the reference
  // frequency, the elements, the resistances and the band. The element stores depend on the
  // reference set before them, and the check of the whole image comes last.
  bool Record() {
    record_ = std::make_unique<ac_record::AcCircuitRecord>();
    ac_record::AcCircuitRecord& r = *record_;
    // The image is the record's raw bytes, so bytes that nothing below sets, padding included,
    // need a fixed value.
    std::memset(&r, 0, sizeof r);
    ac_record::SetUnitLetters(r);
    ac_record::SetAllowedKinds(r);
    r.DrawColour = 2;  // as on a colour screen
    r.ColourScreen = 1;
    r.LastMode = 'N';  // as both programs start
    r.LastGraph = 'B';
    r.PictureFileName.Set("anonym");  // what PUXAN names a circuit typed in
    ac_record::FreshCircuit(r);

    std::string used;
    std::string noted;
    if (c_.NoteText("puxan", "used", noted)) {
      for (char& ch : noted) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
      used = noted;
    }
    // The noted order of kinds comes first, and kinds it lacks follow in the order they first
    // appear. A note of rl with parts R, C and L gives RLC. A noted kind without parts is kept and
    // stored with a count of zero.
    for (const Part& p : parts_) {
      if (used.find(p.kind) == std::string::npos) used += p.kind;
    }
    if (used.empty()) return c_.Refuse(1, "no element the AC programs hold");
    r.UsedElements.Set("");
    std::uint8_t nextFree = 1;
    for (char k : used) ac_record::TakeKind(r, k, nextFree);
    ac_record::EndKindChoice(r);

    bool mutuals = false;
    for (const Part& p : parts_) mutuals = mutuals || p.kind == 'M';
    // Input and output must be different pairs of nodes, which takes at least three nodes. A noted
    // count can only raise the number, for instance to keep a node that no element touches.
    int count = std::max(numbering_.Highest(), 3);
    int nodes = 0;
    if (c_.NoteNode("puxan", "nodes", nodes) && nodes > count) count = nodes;
    r.NodeCount = static_cast<std::uint8_t>(count);
    for (int k = 0; k < 4; ++k) {
      if (ports_[k] < 1 || ports_[k] > count) return c_.Refuse(1, "a port node that is no node of the circuit");
    }
    r.InputPlus = static_cast<std::uint8_t>(ports_[0]);
    r.InputMinus = static_cast<std::uint8_t>(ports_[1]);
    r.OutputPlus = static_cast<std::uint8_t>(ports_[2]);
    r.OutputMinus = static_cast<std::uint8_t>(ports_[3]);
    if (r.InputPlus == r.InputMinus || r.OutputPlus == r.OutputMinus) {
      return c_.Refuse(1, "a port of one node (its two nodes must differ)");
    }
    // The same pair is refused in both directions, since exchanging + and - does not make it
    // another port.
    if ((r.InputPlus == r.OutputPlus && r.InputMinus == r.OutputMinus) ||
        (r.InputMinus == r.OutputPlus && r.InputPlus == r.OutputMinus)) {
      return c_.Refuse(1, "input and output are the same pair of nodes");
    }
    ac_record::SetFrequencyUnit(r, unit_ == 1 ? 'H' : unit_ == 2 ? 'K' : 'M');
    if (!InOpen(reference_, 0.0, kLimit)) return c_.Refuse(1, "a reference frequency the entry does not take");
    ac_record::SetReferenceFrequency(r, reference_);
    r.LastAnswer = 'P';

    // The inductors are numbered before anything is stored, because the couplings may come earlier
    // in the order of kinds. Both this loop and the storing loop run through the sorted parts, so
    // the numbers agree with the indices in the record.
    for (Part& p : parts_) {
      if (p.kind == 'L') inductorNumber_[p.name] = ++inductors_;
    }
    // Elements are stored one kind at a time, numbered from 1 within the kind. The current kind
    // and index are set along the way, and they are part of the image.
    for (int k = 1; k <= r.KindCount; ++k) {
      const char kind = r.KindOrder[k - 1];
      r.CurrentKind = kind;
      r.KindName.Set(ac_program::KindName(kind));
      int n = 0;
      if (!c_.CountOfKind(parts_, kind, kCountLimit, n)) return false;
      ac_record::ElementCount(r, kind) = static_cast<std::uint8_t>(n);
      r.LastIndex = static_cast<std::uint8_t>(n);
      int i = 0;
      for (const Part& p : parts_) {
        if (p.kind != kind) continue;
        r.CurrentIndex = static_cast<std::uint8_t>(++i);
        if (!Store(p, i)) return false;
      }
      r.LastAnswer = 'P';
    }
    if (!InOpen(sourceOhm_ / 1000.0, 0.0, kLimit) || !InOpen(loadOhm_ / 1000.0, 0.0, kLimit)) {
      return c_.Refuse(1, "Rg and Rl must lie above 0 and below 1E20 kOhm");
    }
    ac_record::StoreResistances(r, sourceOhm_ / 1000.0, loadOhm_ / 1000.0);
    r.CurrentKind = 'A';
    // A file name longer than 12 characters is left out altogether, not cut to another name.
    r.CircuitFileName.Set(c_.options.fileName.size() <= 12 ? c_.options.fileName : "");
    r.LastKey = 'N';  // the file chooser's answer of a name typed

    double from = 0.0;
    double to = 0.0;
    // The noted band is already in the circuit's unit and wins over .ac, whose edges are in Hz:
    // with the unit MHz, 100 kHz to 10 MHz becomes 0.1 to 10. With neither, no band is set here.
    if (c_.NoteNumber("puxan", "from", from) && c_.NoteNumber("puxan", "to", to) && from > 0.0 && to > from) {
      circuit_export::SetTypedBand(r, from, to);
    } else if (bandLine_ != 0) {
      if (!(bandTo_ / hz_ < kLimit)) return c_.Refuse(bandLine_, ".ac: a band beyond the graph's range");
      circuit_export::SetTypedBand(r, bandFrom_ / hz_, bandTo_ / hz_);
    }
    std::string why;
    // The last gate before Build copies the image: a record that fails the check is refused,
    // whatever the single stores accepted.
    if (!ac_record::CheckAcImage(r, why)) return c_.Refuse(1, "the circuit made is not usable: " + why);
    return true;
  }

  bool Store(const Part& p, int i) {
    using ac_record::AcKind;
    // What stores an element of each kind.
    struct KindStore {
      AcKind kind;
      bool (AcBuilder::*store)(const Part& p, int i, const std::vector<int>& nodes);
    };
    // The table is indexed by the kind's number, so its rows must stand in the order of AcKind. A
    // new kind needs a row here and a method of the same signature.
    static constexpr std::array<KindStore, ac_record::kAcKindCount> kStores{{
        {AcKind::Resistor, &AcBuilder::StoreResistor},
        {AcKind::Capacitor, &AcBuilder::StoreCapacitor},
        {AcKind::Inductor, &AcBuilder::StoreInductor},
        {AcKind::Mutual, &AcBuilder::StoreMutual},
        {AcKind::Line, &AcBuilder::StoreLine},
        {AcKind::OpAmp, &AcBuilder::StoreOpAmp},
        {AcKind::Transistor, &AcBuilder::StoreTransistor},
        {AcKind::Source, &AcBuilder::StoreSource},
    }};
    static_assert(ac_record::CoversEveryAcKind(kStores));
    // The list follows the order of p.nodes, which each recogniser sets to suit its store method.
    // For a coupling it is empty, and StoreMutual ignores it.
    std::vector<int> nodes;
    for (const std::string& name : p.nodes) nodes.push_back(Node(name));
    const std::optional<AcKind> kind = ac_record::AcKindOfLetter(p.kind);
    if (!kind) return c_.Refuse(p.line, p.name + ": no element of the AC programs");
    return (this->*kStores[ac_record::Index(*kind)].store)(p, i, nodes);
  }

  bool StoreResistor(const Part& p, int i, const std::vector<int>& nodes) {
    ac_record::AcCircuitRecord& r = *record_;
    auto node = [&](std::size_t k) { return static_cast<std::uint8_t>(nodes[k]); };
    if (!TwoNodes(p, nodes[0], nodes[1])) return false;
    if (!InOpen(p.value / 1000.0, 0.0, kLimit)) return c_.Refuse(p.line, p.name + ": a resistance beyond 1E20 kOhm");
    // The kOhm typed whose conductance is 1000 / R, as the netlist's R reads.
    const Real6 conductance = 1000.0 / p.value;
    // A quotient rounded to six bytes may miss the wanted bits, so values near R / 1000 are tried
    // until the stored conductance matches: 2000 Ohm means 2 kOhm typed and 0.5 mS stored. The
    // trials go to scratch_ and leave the record alone.
    const double kiloOhm = NearestTyped(p.value / 1000.0, [&](double x) {
      ac_record::StoreResistor(scratch_, 1, x);
      return SameReal(scratch_.ResistorConductance(1), conductance);
    });
    r.ResistorNodeA(i) = node(0);
    r.ResistorNodeB(i) = node(1);
    ac_record::StoreResistor(r, i, kiloOhm);
    return true;
  }

  bool StoreCapacitor(const Part& p, int i, const std::vector<int>& nodes) {
    ac_record::AcCircuitRecord& r = *record_;
    const double omega = double(r.ReferenceOmega);
    auto node = [&](std::size_t k) { return static_cast<std::uint8_t>(nodes[k]); };
    // The value typed whose stored susceptance is the capacitor's at f0.
    const Real6 b = p.value / (1e-3 / (kTwoPi * f0_));
    // The trials write into element i of the record itself, because the conversion needs its
    // reference frequency, which scratch_ lacks. The StoreCapacitor at the end replaces whatever
    // the last trial left.
    const double typed = NearestTyped(double(b) / (omega * 0.001), [&](double x) {
      ac_record::StoreCapacitor(r, i, x);
      return SameReal(r.CapacitorSusceptance(i), b);
    });
    if (!TwoNodes(p, nodes[0], nodes[1])) return false;
    if (!InOpen(typed, 0.0, kLimit)) return c_.Refuse(p.line, p.name + ": a capacitance the entry does not take");
    r.CapacitorNodeA(i) = node(0);
    r.CapacitorNodeB(i) = node(1);
    ac_record::StoreCapacitor(r, i, typed);
    return true;
  }

  bool StoreInductor(const Part& p, int i, const std::vector<int>& nodes) {
    ac_record::AcCircuitRecord& r = *record_;
    const double omega = double(r.ReferenceOmega);
    auto node = [&](std::size_t k) { return static_cast<std::uint8_t>(nodes[k]); };
    // Negative, as for any inductor: 1 uH at 1 MHz gives -159.15 mS.
    const Real6 b = (-1.0 / (1e-3 * (kTwoPi * f0_))) / p.value;  // mS at f0
    const double typed = NearestTyped(-1000.0 / (omega * double(b)), [&](double x) {
      // The trial Q of 1 is a placeholder, as only the susceptance is compared; the real Q is
      // stored at the end.
      ac_record::StoreInductor(r, i, x, 1.0);
      return SameReal(r.InductorSusceptance(i), b);
    });
    // The loss |b(f)| / Q against the resistance coefficient x f: Q = |b| f0 c / 1000.
    const double q = p.coefficient > 0.0 ? p.coefficient / (1.0 / (std::fabs(double(b)) * 1e-3 * f0_)) : kIdealQ;
    if (p.coefficient == 0.0) {
      c_.Warn(p.line, p.name + ": an ideal inductor; it gets the quality factor 1E9 (write its loss as a "
                               "resistance R={c*hertz} across it for another)");
    }
    if (!TwoNodes(p, nodes[0], nodes[1])) return false;
    if (!InOpen(typed, 0.0, kLimit)) return c_.Refuse(p.line, p.name + ": an inductance the entry does not take");
    if (!InOpen(q, 0.0, kQLimit)) return c_.Refuse(p.line, p.name + ": a quality factor the entry does not take");
    r.InductorNodeB(i) = node(0);
    r.InductorNodeE(i) = node(1);
    ac_record::StoreInductor(r, i, typed, q);
    return true;
  }

  bool StoreMutual(const Part& p, int i, const std::vector<int>&) {
    ac_record::AcCircuitRecord& r = *record_;
    // Looked up by name among the numbered inductors, so a K line that names anything else is
    // refused here.
    const auto a = inductorNumber_.find(p.inductorA);
    const auto b = inductorNumber_.find(p.inductorB);
    if (a == inductorNumber_.end() || b == inductorNumber_.end()) {
      return c_.Refuse(p.line, p.name + ": it names no two inductors of the netlist");
    }
    if (a->second == b->second) return c_.Refuse(p.line, p.name + ": an inductor coupled with itself");
    // K = 0.5 becomes 50 percent. Zero, negative and full coupling all fall outside the open
    // range.
    const double percent = p.value * 100.0;
    if (!InOpen(percent, 0.0, 100.0)) return c_.Refuse(p.line, p.name + ": the coupling factor must lie above 0 and below 1");
    // StoreMutual receives only the index and the percentage, so the inductor numbers must be in
    // the record before it runs, the trials of RefinedPercent included.
    r.CoupledInductorA(i) = static_cast<std::uint8_t>(a->second);
    r.CoupledInductorB(i) = static_cast<std::uint8_t>(b->second);
    ac_record::StoreMutual(r, i, RefinedPercent(i, percent, p.value));
    return true;
  }

  bool StoreOpAmp(const Part& p, int i, const std::vector<int>& nodes) {
    ac_record::AcCircuitRecord& r = *record_;
    auto node = [&](std::size_t k) { return static_cast<std::uint8_t>(nodes[k]); };
    // The inputs must differ from each other, and so must output and common, but an input may
    // share a node with the output, as feedback needs.
    if (!TwoNodes(p, nodes[0], nodes[1]) || !TwoNodes(p, nodes[2], nodes[3])) return false;
    r.AmpPlusInput(i) = node(0);
    r.AmpMinusInput(i) = node(1);
    r.AmpOutput(i) = node(2);
    r.AmpCommon(i) = node(3);
    return true;
  }

  bool StoreSource(const Part& p, int i, const std::vector<int>& nodes) {
    ac_record::AcCircuitRecord& r = *record_;
    auto node = [&](std::size_t k) { return static_cast<std::uint8_t>(nodes[k]); };
    // Siemens to mS: 0.005 S is stored as 5. Rest has made the value positive, so the lower bound
    // turns away only zero.
    const double typed = p.value / 1e-3;
    if (!TwoNodes(p, nodes[0], nodes[1]) || !TwoNodes(p, nodes[2], nodes[3])) return false;
    if (!InOpen(typed, 0.0, kLimit)) return c_.Refuse(p.line, p.name + ": a transconductance the entry does not take");
    r.SourceControlPlus(i) = node(0);
    r.SourceControlMinus(i) = node(1);
    r.SourceTransconductance(i) = typed;  // stored as typed
    r.SourceOutputPlus(i) = node(2);
    r.SourceOutputMinus(i) = node(3);
    return true;
  }

  // Compares the six stored bytes, which is stricter than comparing rounded values: the searches
  // aim at an identical image.
  static bool SameReal(const Real6& a, const Real6& b) { return std::memcmp(a.bytes, b.bytes, sizeof a.bytes) == 0; }

  // With circuit2spice's note the coupling terms are known: the percentage typed is
  // the one that gives them (and the factor of the K line).
  double RefinedPercent(int i, double percent, double factor) {
    const std::string subject = "m" + std::to_string(i);
    double a = 0.0;
    double b = 0.0;
    double coupling = 0.0;
    // All three noted terms are needed for the search; if one is missing, the percentage from the
    // K line stands.
    if (!c_.NoteNumber(subject, "selfa", a) || !c_.NoteNumber(subject, "selfb", b) ||
        !c_.NoteNumber(subject, "coupling", coupling)) {
      return percent;
    }
    ac_record::AcCircuitRecord& r = *record_;
    const Real6 factor6 = factor;
    const Real6 a6 = a;
    const Real6 b6 = b;
    const Real6 coupling6 = coupling;
    // Four stored numbers must agree at once. The trials overwrite coupling i, which the caller
    // then stores for good with the percentage returned.
    return NearestTyped(percent, [&](double x) {
      ac_record::StoreMutual(r, i, x);
      return SameReal(r.MutualFactor(i), factor6) && SameReal(r.MutualSelfA(i), a6) && SameReal(r.MutualSelfB(i), b6) &&
             SameReal(r.MutualCoupling(i), coupling6);
    });
  }

  bool StoreTransistor(const Part& p, int i, const std::vector<int>& nodes) {
    ac_record::AcCircuitRecord& r = *record_;
    if (!TwoNodes(p, nodes[0], nodes[1])) return false;
    double type = 4.0;
    // The note goes by the transistor's number among the sorted parts; without it the type is 4,
    // the one with typed y-parameters.
    c_.NoteNumber("t" + std::to_string(i), "type", type);
    if (type < 1.0 || type > 4.0) return c_.Refuse(p.line, p.name + ": a transistor type other than 1 to 4");
    r.TransistorB(i) = static_cast<std::uint8_t>(nodes[0]);
    r.TransistorE(i) = static_cast<std::uint8_t>(nodes[1]);
    r.TransistorC(i) = static_cast<std::uint8_t>(nodes[2]);
    r.TransistorType(i) = static_cast<std::uint8_t>(type);
    // The other types use no typed y-parameters, so the values read from the network are not
    // stored for them.
    if (type != 4.0) return true;
    // Typed y-parameters: the susceptances as measured, at MeasurementFrequency.
    double measured = reference_ * ac_record::MegahertzPerUnit(unit_);
    c_.NoteNumber("puxan", "measured", measured);
    if (!InOpen(measured, 0.0, kLimit)) return c_.Refuse(p.line, p.name + ": a measurement frequency the entry does not take");
    r.MeasurementFrequency = measured;
    // Uses the frequency as stored, after its rounding to six bytes. With a reference of 10 MHz
    // and a measurement at 5 MHz, t is 2: a carried b of 4 mS was 2 mS as measured, and one of -4
    // mS was -8 mS.
    const double t = reference_ * ac_record::MegahertzPerUnit(unit_) / static_cast<double>(r.MeasurementFrequency);
    ac_record::TransistorParameters& typed = r.TransistorParameterList(i);
    for (int k = 0; k < 4; ++k) {
      // Carried: a capacitive b grew with the frequency, an inductive one fell.
      const double b = p.b[k] > 0.0 ? p.b[k] / t : p.b[k] * t;
      if (!InOpen(p.g[k], -kParameterLimit, kParameterLimit) || !InOpen(b, -kParameterLimit, kParameterLimit)) {
        return c_.Refuse(p.line, p.name + ": a y-parameter beyond 1E6 mS");
      }
      typed.G[k] = p.g[k];
      typed.B[k] = b;
    }
    return true;
  }

  bool StoreLine(const Part& p, int i, const std::vector<int>& nodes) {
    ac_record::AcCircuitRecord& r = *record_;
    if (!TwoNodes(p, nodes[0], nodes[1]) || !TwoNodes(p, nodes[2], nodes[3])) return false;
    const double omega = double(r.ReferenceOmega);
    // The angle at the reference frequency as the analysis takes it (in MHz units).
    const double angle = p.delay / (ac_record::MegahertzPerUnit(unit_) / (kTwoPi * f0_));
    double metres = 0.0;
    double attenuation = p.attenuation;
    const std::string note = "v" + std::to_string(i);
    // A noted attenuation replaces the one computed from the pad; without a note the pad's value
    // remains.
    const bool notedLoss = c_.NoteNumber(note, "attenuation", attenuation);
    double shortening = 1.0;
    const bool notedLength = c_.NoteNumber(note, "length", metres) && metres > 0.0;
    if (notedLength) {
      // The shortening is the ratio of the noted length to the length light covers in the same
      // delay. A line of 1 m with the delay of 1.5 m of free space gives 0.667.
      shortening = omega * metres / (kLightSpeed * angle);
      // Rounding can push a line at the speed of light just above 1, which the check below would
      // refuse; a larger excess is a real contradiction and stays.
      if (shortening > 1.0 && shortening < 1.0 + 1e-9) shortening = 1.0;
    } else {
      metres = kLightSpeed * angle / omega;  // the speed of light
    }
    // The entry takes no loss of zero, so a lossless line gets the smallest value instead of 0.
    double dbPerMetre = attenuation > 0.0 ? attenuation / (kNeperPerDb * metres) : kLosslessDbPerMetre;
    const double ohm = p.value;
    // The -1 tells RefineLine that no attenuation was noted, so that it leaves the loss alone.
    if (notedLength) RefineLine(i, ohm, metres, shortening, dbPerMetre, notedLoss ? attenuation : -1.0, angle);
    if (!InOpen(ohm, 0.0, kLimit) || !InOpen(metres, 0.0, kLimit) || !InOpen(dbPerMetre, 0.0, kLimit) ||
        !(shortening > 0.0 && shortening <= 1.0)) {
      return c_.Refuse(p.line, p.name + ": a line the entry does not take (Z0, length, loss or a shortening beyond 1)");
    }
    r.LineBeginPlus(i) = static_cast<std::uint8_t>(nodes[0]);
    r.LineBeginMinus(i) = static_cast<std::uint8_t>(nodes[1]);
    r.LineEndPlus(i) = static_cast<std::uint8_t>(nodes[2]);
    r.LineEndMinus(i) = static_cast<std::uint8_t>(nodes[3]);
    ac_record::StoreLine(r, i, ohm, dbPerMetre, metres, shortening);
    return true;
  }

  // With circuit2spice's note the length as typed is known: the length, loss and
  // shortening typed are those that give the stored length, attenuation and angle.
  void RefineLine(int i, double ohm, double& metres, double& shortening, double& dbPerMetre, double attenuation,
                  double angle) {
    ac_record::AcCircuitRecord& r = *record_;
    // The targets are fixed before the search, because metres is a reference and changes below.
    const Real6 length6 = metres;
    const Real6 angle6 = angle;
    auto fits = [&](double l, double s, double beta) {
      ac_record::StoreLine(r, i, ohm, beta, l, s);
      return SameReal(r.LineLength(i), length6) && SameReal(r.LineAngle(i), angle6);
    };
    // At the speed of light the length alone is varied and the shortening stays exactly 1.
    // Otherwise the noted length is kept and the shortening is varied, never above 1.
    if (shortening == 1.0) {
      metres = NearestTyped(metres, [&](double l) { return fits(l, 1.0, dbPerMetre); });
    } else {
      shortening = NearestTyped(shortening, [&](double s) { return s <= 1.0 && fits(metres, s, dbPerMetre); });
    }
    if (attenuation < 0.0) return;
    const Real6 attenuation6 = attenuation;
    // The loss comes last, since the attenuation stored depends on the length settled above.
    dbPerMetre = NearestTyped(dbPerMetre, [&](double beta) {
      ac_record::StoreLine(r, i, ohm, beta, metres, shortening);
      return SameReal(r.LineAttenuation(i), attenuation6);
    });
  }

  Context& c_;
  // Refers into the context, so the builder must not outlive it.
  const Netlist& n_;
  // One flag per netlist element, set by whichever step claims it; the later steps skip what is
  // set.
  std::vector<bool> used_;
  std::map<std::string, std::size_t> byName_;
  // Keyed by entry, such as t1y21: -1 once a CCCS of negative gain has been read, 0 if none has.
  std::map<std::string, int> signs_;
  std::map<std::string, bool> capacitive_;
  std::vector<Part> parts_;
  std::map<std::string, int> inductorNumber_;
  int inductors_ = 0;
  NodeNumbering numbering_;
  int unit_ = 0;
  // The reference in the circuit's unit; f0_ is the same frequency in Hz, and hz_ the factor
  // between them.
  double reference_ = 1.0;
  double hz_ = 1.0;
  double f0_ = 1.0;
  double bandFrom_ = 0.0;
  double bandTo_ = 0.0;
  // Zero means the netlist has no .ac command, and Record then sets no band from it.
  int bandLine_ = 0;
  std::string inputPlus_, inputMinus_, outputPlus_, outputMinus_;
  // Input +, input -, output +, output - as node numbers; 0 marks one not yet known.
  int ports_[4] = {0, 0, 0, 0};
  double sourceOhm_ = 0.0;
  double loadOhm_ = 0.0;
  std::unique_ptr<ac_record::AcCircuitRecord> record_;
  ac_record::AcCircuitRecord scratch_{};
};

}  // namespace

// On false, the reason is in the context's refusal and the two outputs are unchanged. Each call
// uses a fresh builder, so nothing carries over from one import to the next except through the
// context.
bool ImportAc(Context& context, std::string& image, std::vector<NodeName>& nodes) {
  AcBuilder builder(context);
  return builder.Build(image, nodes);
}

}  // namespace circuit_import
