/*
 * Turns a flattened netlist into the byte image of a transient circuit, as if its values had been
 * typed into the entry dialogue. Several passes gather cards into parts, the B-card forms and
 * series resistors first and the leftover cards last, and a shared list of taken cards keeps a
 * card from serving twice. The parts are then put back in netlist order, which fixes their numbers
 * within a kind; after that come the time unit, the node numbers and the record itself. The
 * storing step converts SI values into the dialogue's units, so it relies on all earlier steps.
 * The first refusal ends the build.
 */
#include "tools/import/kwel_import.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <numbers>
#include <optional>

#include "kwel_record/circuit_record.h"
#include "kwel_record/element_kinds.h"
#include "kwel_record/image_check.h"
#include "kwel_record/typed_values.h"
#include "tools/export/scope_table.h"
#include "tools/import/behavioural_forms.h"
#include "tools/import/device_models.h"
#include "tools/import/source_waveforms.h"
#include "tools/import/spice_kinds.h"
#include "tools/import/spice_number.h"

namespace circuit_import {

namespace {

using base::Real6;

constexpr double kPi = std::numbers::pi;
// The storing steps demand a resistance above 0 for both, so an ideal element has to get some
// small positive value.
constexpr double kIdealOhm = 1e-3;   // Ri of an ideal source, r of an ideal inductor
constexpr double kLimit = 1E20;      // the entry's bound of most values
constexpr double kOhmLimit = 1E10;   // Ri
constexpr double kSeriesLimit = 1E5;  // an inductor's r, Ohm
constexpr double kVoltLimit = 1E4;   // op-amp output limits
constexpr double kMegahertzLimit = 10000.0;
constexpr int kCountLimit = kwel_record::ListSize - 1;  // the count prompts take 0..49

// One element of the program, read from one or more cards.
struct Part {
  // The program's letter for the kind; 0 marks a SPICE element without a counterpart, which Rest
  // refuses.
  char kind = 0;
  std::size_t anchor = 0;  // the card that numbers it within its kind
  int line = 0;
  std::string name;
  // Names, not numbers: Numbering assigns the numbers later, and Store looks them up in this same
  // order. A coupling leaves the list empty.
  std::vector<std::string> nodes;  // in the order of the entry line's record fields (below)
  std::string inductorA, inductorB;  // M
  double value = 0.0;   // R Ohm, C F, L H, I S, M the coupling factor
  double series = 0.0;  // L r, E Ri (Ohm)
  double upper = 0.0, lower = 0.0;
  char type = 0;        // E waveform, T type digit
  SourceWave wave;      // E, in SI units
};

// Any digit other than '1' and '3' counts as microseconds. Window replaces a 0 before calling
// this.
double Seconds(char unitDigit) { return unitDigit == '1' ? 1e-9 : unitDigit == '3' ? 1e-3 : 1e-6; }

// A result of 0 means the word is no known unit, and Window then picks one from the length of the
// run.
char UnitDigitOf(const std::string& word) {
  if (word == "ns") return '1';
  if (word == "us" || word == "\xe6s") return '2';
  if (word == "ms") return '3';
  return 0;
}

// The time unit whose numbers suit a run of `span` seconds.
char UnitFor(double span) {
  if (span <= 0.0) return '2';
  if (span <= 1e-5) return '1';
  if (span <= 1e-2) return '2';
  return '3';
}

// Both bounds are excluded. A NaN fails the comparisons too, so callers that refuse on !InOpen
// also refuse it.
bool InOpen(double v, double lo, double hi) { return v > lo && v < hi; }

// Serves for one build only: the passes add to the lists and marks below and nothing resets them.
// The context is held by reference and must outlive the builder.
class KwelBuilder {
 public:
  explicit KwelBuilder(Context& c) : c_(c), n_(c.netlist), used_(c.netlist.elements.size(), false) {}

  // The outputs are written only after every step has succeeded, so on a refusal the caller's
  // image and nodes stay as they were.
  bool Build(std::string& image, std::vector<NodeName>& nodes) {
    Index();
    // The order matters. Sources refuses any B card it cannot read, so op amps and devices must
    // have been taken before it. Sources and Inductors must claim their series resistors before
    // Rest turns every remaining resistor into an element of its own. A resistor lying between a
    // source and an inductor goes to the source.
    if (!OpAmpForms() || !DeviceForms() || !Sources() || !Inductors() || !Rest()) return false;
    // The passes append by form, not by position: a diode from a B card lands before one from an
    // earlier D card. Sorting by anchor restores the netlist's order, from which the numbers
    // within a kind are counted. Couplings must follow, as it numbers the inductors in this order.
    std::stable_sort(parts_.begin(), parts_.end(), [](const Part& a, const Part& b) { return a.anchor < b.anchor; });
    if (!Couplings()) return false;
    // Record needs the time unit from Window for its conversions and the node numbers from
    // Numbering.
    if (!Window() || !Numbering() || !Record()) return false;
    image.assign(reinterpret_cast<const char*>(&area_.record), sizeof area_.record);
    nodes = numbering_.Mapping();
    return true;
  }

 private:
  const Element& E(std::size_t i) const { return n_.elements[i]; }

  // Prepares the lookups for the passes. Terminals are counted rather than elements, so an element
  // with both ends on one node adds two to that node.
  void Index() {
    for (std::size_t i = 0; i < n_.elements.size(); ++i) {
      byName_[E(i).name] = i;
      for (const std::string& node : E(i).nodes) ++terminals_[NodeNumbering::Canonical(node)];
    }
    for (const Card& card : n_.commands) {
      const auto& t = card.tokens;
      for (std::size_t i = 0; i + 2 < t.size(); ++i) {
        if (t[i] != "v" || t[i + 1] != "(") continue;
        // Collects every word up to the closing bracket, so both nodes of a difference such as
        // v(a,b) are kept. SeriesResistor leaves these nodes alone, because absorbing one would
        // remove a node that the netlist asks to see.
        for (std::size_t j = i + 2; j < t.size() && t[j] != ")"; ++j) visible_.insert(t[j]);
      }
    }
  }

  // The element named `name` if it is a resistor not yet taken, else -1.
  long Resistor(const std::string& name) const {
    const auto found = byName_.find(name);
    if (found == byName_.end() || used_[found->second] || E(found->second).letter != 'r') return -1;
    return static_cast<long>(found->second);
  }

  // The one other resistor at an inner node that only it and element `self` touch.
  long SeriesResistor(std::size_t self, const std::string& node) const {
    // A node found here disappears from the circuit when its resistor is merged, which ground and
    // the nodes named in a command must not do.
    if (IsGround(node) || visible_.count(node) != 0) return -1;
    const auto count = terminals_.find(node);
    // Two terminals mean one of `self` and one of its neighbour. With V1 on a and 0 and R1 on a
    // and b, node a counts 2 and R1 is found; a capacitor also on a makes it 3 and nothing is
    // merged.
    if (count == terminals_.end() || count->second != 2) return -1;
    for (std::size_t i = 0; i < n_.elements.size(); ++i) {
      // A neighbour that is already taken is passed over, so the search ends with -1 and a
      // resistor is never merged into two parts.
      if (i == self || used_[i]) continue;
      const auto& nodes = E(i).nodes;
      if (std::find(nodes.begin(), nodes.end(), node) != nodes.end()) {
        // The first other element at the node decides: as only two terminals meet there, a
        // neighbour that is no resistor means there is none to find.
        return E(i).letter == 'r' && nodes.size() == 2 && nodes[0] != nodes[1] ? static_cast<long>(i) : -1;
      }
    }
    return -1;
  }

  bool ResistorOhm(std::size_t i, double& ohm) {
    if (!ElementNumber(c_, E(i), 0, ohm, "r")) return false;
    // The negated comparison refuses a NaN along with 0 and negative values.
    if (!(ohm > 0.0)) return c_.Refuse(E(i).line, E(i).name + ": a resistance must lie above 0");
    return true;
  }

  // The part keeps the anchor card's line and name even when it absorbs other cards, so refusals
  // point to that card, and couplings can find an inductor by its name.
  Part NewPart(char kind, std::size_t anchor) const {
    Part p;
    p.kind = kind;
    p.anchor = anchor;
    p.line = E(anchor).line;
    p.name = E(anchor).name;
    return p;
  }

  // circuit2spice's op amp: B v = limit(1e12*(v(+)-v(-)), U+, U-, stop)
  // from an inner node to the common node, 10 Ohm from there to the output, 1 MOhm
  // between the inputs.
  bool OpAmpForms() {
    for (std::size_t i = 0; i < n_.elements.size(); ++i) {
      if (used_[i] || E(i).letter != 'b') continue;
      DeviceForm form;
      // B cards of other forms are left untaken for DeviceForms and Sources.
      if (!ReadDeviceForm(BehaviouralExpression(E(i), 'v'), form) || form.kind != DeviceForm::OpAmp) continue;
      if (!form.limited) return c_.Refuse(E(i).line, E(i).name + ": an op amp without output limits");
      // For a card "bo1" the stem is "o1", which gives "ro1o" for the output resistor and "ro1i"
      // for the input resistor.
      const std::string stem = E(i).name.substr(1);
      // The output resistor is looked for by its place at the inner node; its name serves only the
      // message.
      const long out = SeriesResistor(i, E(i).nodes[0]);
      if (out < 0) return c_.Refuse(E(i).line, E(i).name + ": the op amp's output resistor r" + stem + "o is missing");
      Part p = NewPart('O', i);
      const auto& rn = E(static_cast<std::size_t>(out)).nodes;
      // The far end of the resistor is the op amp's real output; the inner node between them is
      // dropped and gets no number.
      const std::string output = rn[0] == E(i).nodes[0] ? rn[1] : rn[0];
      p.nodes = {form.node[0], form.node[1], output, E(i).nodes[1]};
      p.upper = form.numbers[0];
      p.lower = form.numbers[1];
      used_[i] = true;
      used_[static_cast<std::size_t>(out)] = true;
      // This resistor spans the two inputs, where other elements usually meet, so it can only be
      // found by name. It is marked as taken because Rest would otherwise add it as a separate
      // resistor; a netlist without it is accepted.
      const long in = Resistor("r" + stem + "i");
      if (in >= 0) used_[static_cast<std::size_t>(in)] = true;
      parts_.push_back(p);
    }
    return true;
  }

  // circuit2spice's diodes and transistors.
  bool DeviceForms() {
    for (std::size_t i = 0; i < n_.elements.size(); ++i) {
      if (used_[i] || E(i).letter != 'b') continue;
      DeviceForm form;
      if (!ReadDeviceForm(BehaviouralExpression(E(i), 'i'), form)) continue;
      // The letter is provisional: for the forms that `continue` below, the part is dropped
      // without being stored.
      Part p = NewPart(form.kind == DeviceForm::Diode ? 'D' : 'T', i);
      switch (form.kind) {
        case DeviceForm::Diode:
          // StoreDiode is given no parameters, so the record has no place for another law, and
          // anything but these exact constants is refused.
          if (form.numbers[0] != 1e-6 || form.numbers[1] != 0.04) {
            return c_.Refuse(E(i).line, E(i).name + ": a junction law other than the program's diode");
          }
          p.nodes = {form.node[0], form.node[1]};
          break;
        case DeviceForm::BipolarBase: {
          // The collector current's card goes with it.
          // A name that does not start with "btb" (one of fewer letters too) has no partner.
          const bool named = E(i).name.rfind("btb", 0) == 0;
          // "btb4" pairs with "btc4". For a name with another beginning the partner is needed only
          // for the message.
          const std::string partner = named ? "btc" + E(i).name.substr(3) : std::string("btc");
          const auto found = byName_.find(partner);
          if (!named || found == byName_.end()) {
            return c_.Refuse(E(i).line, E(i).name + ": the transistor's collector current " + partner + " is missing");
          }
          // Without this mark the collector card would meet the refusal in the loop at the end.
          used_[found->second] = true;
          p.type = form.mirrored ? '2' : '1';
          p.nodes = {form.node[0], form.node[1], form.node[2]};
          break;
        }
        case DeviceForm::BipolarCollector:
          // A collector card may come before its base card, which marks it as taken later. One
          // without a base stays untaken and is refused below.
          continue;  // taken with its base current
        case DeviceForm::Mosfet:
          // Adds 1 for a mirrored and 2 for a depletion device, giving '3' to '6': a mirrored
          // depletion device becomes '6'. The digits '1' and '2' are the bipolar types, and
          // StoreTransistor tells the two groups apart by comparing with '3'.
          p.type = static_cast<char>('3' + (form.mirrored ? 1 : 0) + (form.depletion ? 2 : 0));
          p.nodes = {form.node[0], form.node[1], form.node[2], form.node[3]};
          break;
        default:
          continue;
      }
      used_[i] = true;
      parts_.push_back(p);
    }
    // What is still untaken here and has no voltage expression can no longer be read by any pass.
    // B cards with a voltage expression go on to Sources.
    for (std::size_t i = 0; i < n_.elements.size(); ++i) {
      if (used_[i] || E(i).letter != 'b' || !BehaviouralExpression(E(i), 'v').empty()) continue;
      return c_.Refuse(E(i).line, E(i).name + ": a behavioural source of none of the forms circuit2spice writes");
    }
    return true;
  }

  // V cards and circuit2spice's waveform B cards, with a series resistor as Ri.
  bool Sources() {
    for (std::size_t i = 0; i < n_.elements.size(); ++i) {
      const Element& e = E(i);
      if (used_[i] || (e.letter != 'v' && e.letter != 'b')) continue;
      Part p = NewPart('E', i);
      if (e.letter == 'b') {
        WaveformForm form;
        if (!ReadWaveformForm(BehaviouralExpression(e, 'v'), form)) {
          return c_.Refuse(e.line, e.name + ": a behavioural source of none of the forms circuit2spice writes");
        }
        p.wave = WaveOfForm(form);
      } else if (!ReadSourceWave(c_, e, p.wave)) {
        return false;
      }
      std::string plus = e.nodes[0];
      // Only the first node is tried; a resistor at the second node stays an element of its own.
      // With V1 from a to 0 and 50 Ohm from a to out, the source runs from out to 0 with Ri 50 and
      // node a vanishes.
      const long r = SeriesResistor(i, plus);
      if (r >= 0) {
        const Element& re = E(static_cast<std::size_t>(r));
        // No upper bound is applied here: a resistor too large for Ri is refused when the source
        // is stored, not left standing beside it.
        if (!ResistorOhm(static_cast<std::size_t>(r), p.series)) return false;
        plus = re.nodes[0] == plus ? re.nodes[1] : re.nodes[0];
        used_[static_cast<std::size_t>(r)] = true;
      } else {
        p.series = kIdealOhm;
        c_.Warn(e.line, e.name + ": an ideal source; it gets the internal resistance 1 mOhm");
      }
      p.nodes = {plus, e.nodes[1]};
      used_[i] = true;
      parts_.push_back(p);
    }
    return true;
  }

  // Inductors, with a series resistor at either end as their r.
  bool Inductors() {
    for (std::size_t i = 0; i < n_.elements.size(); ++i) {
      const Element& e = E(i);
      if (used_[i] || e.letter != 'l') continue;
      Part p = NewPart('L', i);
      if (!ElementNumber(c_, e, 0, p.value, "l")) return false;
      std::string b = e.nodes[0];
      std::string end = e.nodes[1];
      // The second node is tried first, and the first node only if that finds nothing. At most one
      // resistor is absorbed, so one at the other end remains a separate element.
      long r = SeriesResistor(i, end);
      if (r < 0) r = SeriesResistor(i, b);
      double ohm = 0.0;
      if (r >= 0 && (!ResistorOhm(static_cast<std::size_t>(r), ohm) || !(ohm < kSeriesLimit))) {
        // Two cases arrive here. A value that could not be read has set the refusal and ends the
        // build; a readable one of 100 kOhm or more has not, and that resistor is left for Rest
        // while the inductor counts as ideal. The test works because no earlier refusal can be
        // pending.
        if (!c_.refusal.reason.empty()) return false;
        r = -1;
      }
      if (r >= 0) {
        const Element& re = E(static_cast<std::size_t>(r));
        // Finds out which end the resistor hangs on and moves that end to its far node. The first
        // node stays first, so the inductor keeps its direction.
        if (re.nodes[0] == end || re.nodes[1] == end) {
          end = re.nodes[0] == end ? re.nodes[1] : re.nodes[0];
        } else {
          b = re.nodes[0] == b ? re.nodes[1] : re.nodes[0];
        }
        p.series = ohm;
        used_[static_cast<std::size_t>(r)] = true;
      } else {
        p.series = kIdealOhm;
        c_.Warn(e.line, e.name + ": an ideal inductor; it gets the series resistance 1 mOhm");
      }
      p.nodes = {b, end};
      used_[i] = true;
      parts_.push_back(p);
    }
    return true;
  }

  // Every card no earlier pass has taken becomes one part of its own here or is refused.
  bool Rest() {
    for (std::size_t i = 0; i < n_.elements.size(); ++i) {
      if (used_[i]) continue;
      const Element& e = E(i);
      const SpiceKind* kind = FindSpiceKind(e.letter);
      Part p = NewPart(kind->transient, i);
      switch (e.letter) {
        case 'r':
          if (!ResistorOhm(i, p.value)) return false;
          p.nodes = e.nodes;
          break;
        case 'c':
          if (!ElementNumber(c_, e, 0, p.value, "c")) return false;
          p.nodes = e.nodes;
          for (const std::string& w : e.rest) {
            if (w == "ic") c_.Warn(e.line, e.name + ": the initial condition is not kept (a run starts at the operating point)");
          }
          break;
        case 'k':
          if (e.rest.size() < 3) return c_.Refuse(e.line, e.name + ": a coupling names two inductors and the factor");
          // Only the names are kept: the K card may stand before its inductors, and they get their
          // numbers after the sort.
          p.inductorA = e.rest[0];
          p.inductorB = e.rest[1];
          if (!CardNumber(c_, e.line, e.rest[2], p.value)) return false;
          break;
        case 'g': {
          if (!ElementNumber(c_, e, 0, p.value, "gm")) return false;
          // The programs drive S x V(c+, c-) into their + output; SPICE's G draws it
          // from its first node and gives it to the second.
          p.nodes = {e.nodes[2], e.nodes[3], e.nodes[1], e.nodes[0]};
          // StoreVccs accepts only values above 0, so a negative one is turned round by exchanging
          // the outputs: -2 mS from a to b becomes 2 mS from b to a. A value of 0 passes here and
          // is refused there.
          if (p.value < 0.0) {
            std::swap(p.nodes[2], p.nodes[3]);
            p.value = -p.value;
          }
          break;
        }
        case 'd':
          if (!CheckDiodeModel(c_, e)) return false;
          p.nodes = e.nodes;
          break;
        case 'q':
          if (!BipolarType(c_, e, p.type)) return false;
          // A SPICE card lists collector, base, emitter; the record fields are filled in the order
          // base, emitter, collector.
          p.nodes = {e.nodes[1], e.nodes[2], e.nodes[0]};
          if (e.nodes.size() > 3) c_.Warn(e.line, e.name + ": the substrate node of a bipolar transistor is not kept");
          break;
        case 'm':
          if (!MosfetType(c_, e, p.type)) return false;
          // From SPICE's drain, gate, source, bulk to gate, source, drain, substrate, the order
          // StoreTransistor expects.
          p.nodes = {e.nodes[1], e.nodes[2], e.nodes[0], e.nodes[3]};
          break;
        case 'x': {
          p.nodes = e.nodes;
          // The output limits when the card gives no vmax or vmin; each can be given without the
          // other.
          double vmax = 15.0;
          double vmin = -15.0;
          const auto hi = e.params.find("vmax");
          const auto lo = e.params.find("vmin");
          if (hi != e.params.end() && !CardNumber(c_, e.line, hi->second, vmax)) return false;
          if (lo != e.params.end() && !CardNumber(c_, e.line, lo->second, vmin)) return false;
          p.upper = vmax;
          p.lower = vmin;
          break;
        }
        default:
          return c_.Refuse(e.line, e.name + ": " + kind->what + " has no counterpart in the transient program");
      }
      if (p.kind == 0) return c_.Refuse(e.line, e.name + ": " + kind->what + " has no counterpart in the transient program");
      used_[i] = true;
      parts_.push_back(p);
    }
    return true;
  }

  // A coupling's inductors by name, their numbers once the inductors are numbered.
  bool Couplings() {
    int inductors = 0;
    for (Part& p : parts_) {
      // Counted over the sorted parts exactly as Record counts them, so this number is the index
      // under which the inductor is stored. All inductors are numbered before any coupling is
      // looked at.
      if (p.kind == 'L') inductorNumber_[p.name] = ++inductors;
    }
    for (Part& p : parts_) {
      if (p.kind != 'M') continue;
      for (std::string* name : {&p.inductorA, &p.inductorB}) {
        if (inductorNumber_.count(*name) == 0) {
          return c_.Refuse(p.line, p.name + ": " + *name + " is no inductor of the netlist");
        }
      }
      if (p.inductorA == p.inductorB) return c_.Refuse(p.line, p.name + ": an inductor coupled with itself");
    }
    return true;
  }

  // The time unit and the scope window.
  bool Window() {
    std::string text;
    // The note's unit comes first. A missing note or an unknown word leaves 0, and the unit then
    // follows from the span.
    if (c_.NoteText("kwel", "time", text)) unit_ = UnitDigitOf(text);
    const Card* tran = c_.Command(".tran");
    if (tran != nullptr) {
      std::vector<double> numbers;
      for (std::size_t i = 1; i < tran->tokens.size(); ++i) {
        double v = 0.0;
        if (tran->tokens[i] == "uic") continue;
        if (!CardNumber(c_, tran->line, tran->tokens[i], v)) return false;
        numbers.push_back(v);
      }
      if (numbers.size() < 2) return c_.Refuse(tran->line, ".tran needs a step and a stop time");
      // The words are step, stop and an optional start: ".tran 0.1u 10u 2u" gives a window from
      // 2e-6 to 10e-6 s.
      windowFrom_ = numbers.size() > 2 ? numbers[2] : 0.0;
      windowTo_ = numbers[1];
      if (!(windowFrom_ >= 0.0) || !(windowTo_ > windowFrom_)) {
        return c_.Refuse(tran->line, ".tran: the stop time must lie beyond the start");
      }
      hasWindow_ = true;
      windowLine_ = tran->line;
    }
    // The span is the stop time, not the width of the window, because the times to be written run
    // up to it: a window from 9 to 10 ms counts as 10 ms and gives microseconds. Without .tran the
    // longest delay plus span of a source that is not DC takes its place.
    double span = hasWindow_ ? windowTo_ : 0.0;
    if (!hasWindow_) {
      for (const Part& p : parts_) {
        if (p.kind == 'E' && !p.wave.dc) span = std::max({span, p.wave.delay + p.wave.span});
      }
    }
    if (unit_ == 0) unit_ = UnitFor(span);
    ts_ = Seconds(unit_);
    double from = 0.0;
    double to = 0.0;
    // When both ends are noted they replace the .tran window. They are already in time units, so
    // Record must not divide them by ts_.
    if (c_.NoteNumber("kwel", "from", from) && c_.NoteNumber("kwel", "to", to)) {
      noteFrom_ = from;  // in time units, as the scope dialogue took them
      noteTo_ = to;
      noteWindow_ = true;
      hasWindow_ = true;
    }
    return true;
  }

  bool Numbering() {
    int ground = 0;
    // Ground has to be fixed before Assign runs, or it would get the number after the highest.
    if (c_.NoteNode("kwel", "ground", ground)) numbering_.Fix("0", ground);
    // Nodes are met in part order and by the parts' own node lists, so the inner nodes absorbed
    // with series resistors take none of the 50 numbers.
    for (const Part& p : parts_) {
      for (const std::string& node : p.nodes) numbering_.Meet(node, p.line);
    }
    return numbering_.Assign(c_);
  }

  int Node(const std::string& name) const { return numbering_.Of(name); }

  // Compares numbers instead of names, so two spellings of ground count as one node.
  bool TwoNodes(const Part& p, int a, int b) {
    if (a == b) return c_.Refuse(p.line, p.name + ": both ends on one node");
    return true;
  }

  bool Record() {
    kwel_record::CircuitRecord& r = area_.record;
    // The record is later copied byte for byte into the image, so bytes that nothing sets must be
    // 0 for the same netlist to give the same file.
    std::memset(&area_, 0, sizeof area_);
    kwel_record::SetStartUpValues(r);
    r.DrawColour = 2;  // as on a colour screen
    r.ColourScreen = 1;
    kwel_record::FreshCircuit(r, map_);

    // The kinds, in the order typed: the note's, else as first met.
    std::string used = "E";
    std::string noted;
    if (c_.NoteText("kwel", "used", noted)) {
      for (char& ch : noted) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
      used = noted;
    }
    // A kind missing from the note is added at the end. The loop below stores only the kinds
    // chosen here, so its parts would otherwise be lost.
    for (const Part& p : parts_) {
      if (used.find(p.kind) == std::string::npos) used += p.kind;
    }
    kwel_record::BeginKindChoice(r);
    for (char k : used) kwel_record::TakeKind(r, k);
    kwel_record::EndKindChoice(r);
    kwel_record::SetTimeUnit(r, unit_);

    bool couplings = false;
    for (const Part& p : parts_) couplings = couplings || p.kind == 'M';
    int nodes = 0;
    int count = numbering_.Highest();
    // The note can raise the count but not lower it: with a highest number of 4, a note of 6 gives
    // 6 and a note of 3 leaves 4. This keeps nodes to which nothing is connected.
    if (c_.NoteNode("kwel", "nodes", nodes) && nodes > count) count = nodes;
    count = std::max(count, couplings ? 3 : 2);
    r.NodeCount = static_cast<std::uint8_t>(count);
    const int ground = Node("0");
    // A circuit without ground takes its highest node as the reference.
    r.ReferenceNode = static_cast<std::uint8_t>(ground != 0 ? ground : count);
    kwel_record::RebuildNodeMap(r, map_);
    int scope[2] = {1, 2};
    // Scopes checks its choice against NodeCount, which must therefore be set by now.
    Scopes(scope);
    r.ScopeNode1 = static_cast<std::uint8_t>(scope[0]);
    r.ScopeNode2 = static_cast<std::uint8_t>(scope[1]);
    r.Answer = 'P';

    for (int k = 1; k <= r.KindCount; ++k) {
      const char kind = r.ElementOrder(k);
      r.CurrentKind = kind;
      int n = 0;
      // Refuses a 50th element before any of the kind is stored, so the index stays within the
      // record's lists.
      if (!c_.CountOfKind(parts_, kind, kCountLimit, n)) return false;
      kwel_record::ElementCount(r, kind) = static_cast<std::uint8_t>(n);
      r.LastIndex = static_cast<std::uint8_t>(n);
      int i = 0;
      for (const Part& p : parts_) {
        if (p.kind != kind) continue;
        r.CurrentIndex = static_cast<std::uint8_t>(++i);
        if (!Store(p, i)) return false;
      }
      kwel_record::RecomputeSourceFlags(r);
      r.Answer = 'P';
    }
    // Saved at the end of the dialogue, as "Save on the disk ?" saves it: the work
    // bytes as the entry leaves them, and the file chooser's answer of a name typed.
    r.LastKey = 'N';

    double step = 0.0;
    if (c_.NoteNumber("kwel", "step", step) && step > 0.0) r.IntegrationStep = step;
    if (hasWindow_) {
      // A .tran window is in seconds and is converted here: 10e-6 s with microseconds becomes 10.
      const double from = noteWindow_ ? noteFrom_ : windowFrom_ / ts_;
      const double to = noteWindow_ ? noteTo_ : windowTo_ / ts_;
      if (!(to < kLimit) || !circuit_export::SetScopeWindow(r, from, to)) {
        return c_.Refuse(windowLine_, ".tran: a window the scope cannot show in the circuit's time unit");
      }
    }
    std::string why;
    if (!kwel_record::CheckKwelImage(r, why)) return c_.Refuse(1, "the circuit made is not usable: " + why);
    return true;
  }

  // The scope nodes: the note's, else the first two node voltages of .print tran.
  void Scopes(int scope[2]) {
    // Both nodes must be noted, otherwise the printed voltages decide. A single printed voltage is
    // put on both scope channels.
    if (!c_.NoteNode("kwel", "scope1", scope[0]) || !c_.NoteNode("kwel", "scope2", scope[1])) {
      std::vector<std::string> printed;
      for (const Card& card : n_.commands) {
        if (card.tokens.empty() || card.tokens[0] != ".print") continue;
        const auto& t = card.tokens;
        for (std::size_t i = 0; i + 2 < t.size(); ++i) {
          if (t[i] == "v" && t[i + 1] == "(") printed.push_back(t[i + 2]);
        }
      }
      if (!printed.empty()) {
        scope[0] = Node(printed[0]);
        scope[1] = printed.size() > 1 ? Node(printed[1]) : scope[0];
      }
    }
    const int count = area_.record.NodeCount;
    for (int k = 0; k < 2; ++k) {
      // A number outside the circuit, as from a printed name that has none, falls back to node 1
      // or 2.
      if (scope[k] < 1 || scope[k] > count) scope[k] = k + 1 <= count ? k + 1 : 1;
    }
  }

  bool Store(const Part& p, int i) {
    using kwel_record::KwelKind;
    // What stores an element of each kind.
    struct KindStore {
      KwelKind kind;
      bool (KwelBuilder::*store)(const Part& p, int i, const std::vector<int>& nodes);
    };
    // The table is indexed by the kind's own index, so the rows must keep that order; the
    // assertion below stops the build when the table does not cover the kinds.
    static constexpr std::array<KindStore, kwel_record::kKwelKindCount> kStores{{
        {KwelKind::Source, &KwelBuilder::StoreSourcePart},
        {KwelKind::Resistor, &KwelBuilder::StoreResistor},
        {KwelKind::Capacitor, &KwelBuilder::StoreCapacitor},
        {KwelKind::Inductor, &KwelBuilder::StoreInductor},
        {KwelKind::Coupling, &KwelBuilder::StoreCoupling},
        {KwelKind::OpAmp, &KwelBuilder::StoreOpAmp},
        {KwelKind::Transistor, &KwelBuilder::StoreTransistor},
        {KwelKind::Vccs, &KwelBuilder::StoreVccs},
        {KwelKind::Diode, &KwelBuilder::StoreDiode},
    }};
    static_assert(kwel_record::CoversEveryKwelKind(kStores));
    std::vector<int> nodes;
    for (const std::string& name : p.nodes) nodes.push_back(Node(name));
    const std::optional<KwelKind> kind = kwel_record::KwelKindOfLetter(p.kind);
    if (!kind) return c_.Refuse(p.line, p.name + ": no element of the transient program");
    return (this->*kStores[kwel_record::Index(*kind)].store)(p, i, nodes);
  }

  bool StoreResistor(const Part& p, int i, const std::vector<int>& nodes) {
    kwel_record::CircuitRecord& r = area_.record;
    auto node = [&](std::size_t k) { return static_cast<std::uint8_t>(nodes[k]); };
    if (!TwoNodes(p, nodes[0], nodes[1])) return false;
    if (!InOpen(p.value / 1000.0, 0.0, kLimit)) return c_.Refuse(p.line, p.name + ": a resistance beyond 1E20 kOhm");
    // The kOhm typed whose conductance is 1000 / R, as the netlist's R reads.
    const Real6 conductance = 1000.0 / p.value;
    kwel_record::CircuitRecord& scratch = scratch_.record;
    // The record keeps the conductance, not the resistance, and rounding can make the plain
    // quotient miss it in the last bit. Trial values go into the scratch record until one gives
    // the same stored bytes: for 4700 Ohm the search starts at 4.7 for a conductance of 1000 /
    // 4700.
    const double kiloOhm = NearestTyped(p.value / 1000.0, [&](double x) {
      kwel_record::StoreResistor(scratch, 1, x);
      return SameReal(scratch.ResistorConductance(1), conductance);
    });
    r.ResistorNodeA(i) = node(0);
    r.ResistorNodeB(i) = node(1);
    kwel_record::StoreResistor(r, i, kiloOhm);
    return true;
  }

  bool StoreCapacitor(const Part& p, int i, const std::vector<int>& nodes) {
    kwel_record::CircuitRecord& r = area_.record;
    auto node = [&](std::size_t k) { return static_cast<std::uint8_t>(nodes[k]); };
    // The capacitance unit follows the time unit: nF with microseconds, so 1e-8 F is typed as 10,
    // pF with nanoseconds and uF with milliseconds.
    const double typed = p.value / (ts_ * 1e-3);
    if (!TwoNodes(p, nodes[0], nodes[1])) return false;
    if (!InOpen(typed, 0.0, kLimit)) return c_.Refuse(p.line, p.name + ": a capacitance the entry does not take");
    r.CapacitorNodeA(i) = node(0);
    r.CapacitorNodeB(i) = node(1);
    kwel_record::StoreCapacitor(r, i, typed);
    return true;
  }

  bool StoreInductor(const Part& p, int i, const std::vector<int>& nodes) {
    kwel_record::CircuitRecord& r = area_.record;
    auto node = [&](std::size_t k) { return static_cast<std::uint8_t>(nodes[k]); };
    // With microseconds the unit is mH, so 2.2e-3 H is typed as 2.2; with nanoseconds it is uH and
    // with milliseconds H.
    const double typed = p.value / (ts_ * 1e3);
    if (!TwoNodes(p, nodes[0], nodes[1])) return false;
    if (!InOpen(typed, 0.0, kLimit)) return c_.Refuse(p.line, p.name + ": an inductance the entry does not take");
    if (!InOpen(p.series, 0.0, kSeriesLimit)) {
      return c_.Refuse(p.line, p.name + ": a series resistance not between 0 and 100 kOhm");
    }
    r.InductorNodeB(i) = node(0);
    r.InductorNodeE(i) = node(1);
    kwel_record::StoreInductor(r, i, typed, p.series);
    return true;
  }

  bool StoreCoupling(const Part& p, int i, const std::vector<int>&) {
    kwel_record::CircuitRecord& r = area_.record;
    // circuit2spice notes the percentage as typed; its K is M / sqrt(La Lb).
    double percent = 0.0;
    // The note is found by the coupling's number, "m1" for the first. Without it the factor is
    // simply scaled: 0.95 gives 95.
    const bool noted = c_.NoteNumber("m" + std::to_string(i), "percent", percent);
    if (!noted) percent = p.value * 100.0;
    if (!InOpen(percent, 0.0, 100.0)) {
      return c_.Refuse(p.line, p.name + ": the coupling factor must lie above 0 and below 1");
    }
    r.CouplingInductorA(i) = static_cast<std::uint8_t>(inductorNumber_[p.inductorA]);
    r.CouplingInductorB(i) = static_cast<std::uint8_t>(inductorNumber_[p.inductorB]);
    if (noted) {
      // The percentage typed is the one whose mutual inductance is the netlist's.
      const Real6 percent6 = percent;
      // M = K sqrt(La Lb): inductances stored as 4 and 9 with K 0.5 give 3. The values are read
      // from the record, so both inductors must have been stored before.
      const Real6 mutual6 = p.value * std::sqrt(static_cast<double>(r.Inductance(r.CouplingInductorA(i))) *
                                                static_cast<double>(r.Inductance(r.CouplingInductorB(i))));
      percent = NearestTyped(percent, [&](double x) {
        kwel_record::StoreCoupling(r, i, x);
        return SameReal(r.CouplingPercent(i), percent6) && SameReal(r.MutualInductance(i), mutual6);
      });
    }
    // The trials above write into the real record and the last one tried need not be the one
    // returned, so the chosen value is stored once more.
    kwel_record::StoreCoupling(r, i, percent);
    return true;
  }

  bool StoreOpAmp(const Part& p, int i, const std::vector<int>& nodes) {
    kwel_record::CircuitRecord& r = area_.record;
    auto node = [&](std::size_t k) { return static_cast<std::uint8_t>(nodes[k]); };
    if (!TwoNodes(p, nodes[0], nodes[1]) || !TwoNodes(p, nodes[2], nodes[3])) return false;
    // The upper limit is rounded to the record's precision first, so that the lower one is
    // compared with the value that will be kept.
    const double upper = static_cast<double>(base::Real6(p.upper));
    if (!InOpen(p.upper, -kVoltLimit, kVoltLimit) || !InOpen(p.lower, -kVoltLimit, upper)) {
      return c_.Refuse(p.line, p.name + ": op-amp output limits must lie within +-10 kV, the lower below the upper");
    }
    r.OpAmpPlusInput(i) = node(0);
    r.OpAmpMinusInput(i) = node(1);
    r.OpAmpOutput(i) = node(2);
    r.OpAmpCommon(i) = node(3);
    kwel_record::StoreOpAmp(r, i, upper, p.lower);
    return true;
  }

  bool StoreTransistor(const Part& p, int i, const std::vector<int>& nodes) {
    kwel_record::CircuitRecord& r = area_.record;
    auto node = [&](std::size_t k) { return static_cast<std::uint8_t>(nodes[k]); };
    // Only base and emitter must differ; a collector tied to the base is accepted.
    if (!TwoNodes(p, nodes[0], nodes[1])) return false;
    r.TransistorBase(i) = node(0);
    r.TransistorEmitter(i) = node(1);
    r.TransistorCollector(i) = node(2);
    // Bipolar parts carry three nodes, so a fourth may be read only for the types from '3' on.
    if (p.type >= '3') r.TransistorSubstrate(i) = node(3);
    kwel_record::StoreTransistor(r, i, p.type);
    return true;
  }

  bool StoreVccs(const Part& p, int i, const std::vector<int>& nodes) {
    kwel_record::CircuitRecord& r = area_.record;
    auto node = [&](std::size_t k) { return static_cast<std::uint8_t>(nodes[k]); };
    // The entry takes mS: 2e-3 S is typed as 2.
    const double typed = p.value / 1e-3;
    if (!TwoNodes(p, nodes[0], nodes[1]) || !TwoNodes(p, nodes[2], nodes[3])) return false;
    if (!InOpen(typed, 0.0, kLimit)) return c_.Refuse(p.line, p.name + ": a transconductance the entry does not take");
    r.VccsPlusControl(i) = node(0);
    r.VccsMinusControl(i) = node(1);
    r.VccsPlusOutput(i) = node(2);
    r.VccsMinusOutput(i) = node(3);
    kwel_record::StoreVccs(r, i, typed);
    return true;
  }

  bool StoreDiode(const Part& p, int i, const std::vector<int>& nodes) {
    kwel_record::CircuitRecord& r = area_.record;
    auto node = [&](std::size_t k) { return static_cast<std::uint8_t>(nodes[k]); };
    if (!TwoNodes(p, nodes[0], nodes[1])) return false;
    r.DiodeAnode(i) = node(0);
    r.DiodeCathode(i) = node(1);
    kwel_record::StoreDiode(r, i);
    return true;
  }

  bool StoreSourcePart(const Part& p, int i, const std::vector<int>& nodes) {
    kwel_record::CircuitRecord& r = area_.record;
    if (!TwoNodes(p, nodes[0], nodes[1])) return false;
    kwel_record::TypedSource typed;
    const SourceWave& w = p.wave;
    typed.type = w.type;
    typed.amplitude = w.amplitude;
    typed.ohm = p.series;
    // A DC source is stored as a jump whose delay is never reached. That delay is below kLimit and
    // so passes the range check further down.
    typed.delay = w.dc ? kDcDelay : w.delay / ts_;
    double span = 0.0;
    // circuit2spice notes the period or length as typed; its forms hold the rates.
    typed.span = c_.NoteNumber("e" + std::to_string(i), "span", span) ? span : w.span / ts_;
    // From radians per second to MHz: an omega of 2 pi 1e7 gives 10.
    typed.megahertz = w.omega / (2.0 * kPi * 1e6);
    // The form holds a slope in volts per second: 1e6 V/s over a span of 5e-6 s gives an amplitude
    // of 5 V.
    if (w.type == '4' && w.slope != 0.0) typed.amplitude = w.slope * w.span;  // circuit2spice's saw: its slope
    if (!(typed.amplitude != 0.0) || !InOpen(typed.amplitude, -kLimit, kLimit)) {
      return c_.Refuse(p.line, p.name + ": a source needs an amplitude other than 0");
    }
    if (!InOpen(typed.ohm, 0.0, kOhmLimit)) return c_.Refuse(p.line, p.name + ": an internal resistance beyond 1E10 Ohm");
    if (!(typed.delay >= 0.0 && typed.delay < kLimit)) return c_.Refuse(p.line, p.name + ": a delay the entry does not take");
    if (w.type >= '4' && !InOpen(typed.span, 0.0, kLimit)) {
      return c_.Refuse(p.line, p.name + ": a period or length the entry does not take");
    }
    if (w.type == '9' && !InOpen(typed.megahertz, 0.0, kMegahertzLimit)) {
      return c_.Refuse(p.line, p.name + ": a carrier not between 0 and 10000 MHz");
    }
    // Comes after the range checks, so the search starts from values the entry accepts.
    RefineSource(i, w, typed);
    r.SourcePlusNode(i) = static_cast<std::uint8_t>(nodes[0]);
    r.SourceMinusNode(i) = static_cast<std::uint8_t>(nodes[1]);
    r.EntryWork[5] = static_cast<std::uint8_t>(w.type);
    kwel_record::StoreSource(r, i, typed);
    return true;
  }

  // With circuit2spice's note the stored period and rate are known: the period
  // typed is the one whose rate is that (and the saw's amplitude the one whose
  // amplitude per time unit is the netlist's).
  void RefineSource(int i, const SourceWave& w, kwel_record::TypedSource& typed) {
    const std::string subject = "e" + std::to_string(i);
    double span = 0.0;
    double rate = 0.0;
    // Types below '4' have no span to refine, and without both noted numbers there is nothing to
    // match, so the plain conversion stands.
    if (w.type < '4' || !c_.NoteNumber(subject, "span", span) || !c_.NoteNumber(subject, "rate", rate)) return;
    kwel_record::CircuitRecord& scratch = scratch_.record;
    // The trial stores must run in the same time unit as the real one to give comparable rates.
    scratch.TimeUnit = area_.record.TimeUnit;
    const Real6 span6 = span;
    const Real6 rate6 = rate;
    auto stored = [&](const kwel_record::TypedSource& t) {
      // Always true, so that the store can stand in front of the comparisons inside one condition.
      kwel_record::StoreSource(scratch, 1, t);
      return true;
    };
    typed.span = NearestTyped(typed.span, [&](double x) {
      kwel_record::TypedSource t = typed;
      t.span = x;
      return stored(t) && SameReal(scratch.SourceRate(1), rate6) &&
             (w.type == '9' || SameReal(scratch.SourceCarrier(1), span6));
    });
    if (w.type != '4' || w.slope == 0.0) return;
    // The slope per time unit: 1e6 V/s with microseconds is 1 V. The search below uses the span
    // already refined above, so the two searches must stay in this order.
    const Real6 amplitude6 = w.slope * ts_;
    typed.amplitude = NearestTyped(typed.amplitude, [&](double x) {
      kwel_record::TypedSource t = typed;
      t.amplitude = x;
      return stored(t) && SameReal(scratch.SourceAmplitude(1), amplitude6);
    });
  }

  // Compares the stored bytes, without tolerance, because the aim is the identical number in the
  // file.
  static bool SameReal(const Real6& a, const Real6& b) { return std::memcmp(a.bytes, b.bytes, sizeof a.bytes) == 0; }

  static constexpr double kDcDelay = 1E19;  // a jump from + to 0 that no run reaches

  Context& c_;
  const Netlist& n_;
  // Runs parallel to the netlist's elements; true once a part has taken the card.
  std::vector<bool> used_;
  std::map<std::string, std::size_t> byName_;
  std::map<std::string, int> terminals_;
  std::set<std::string> visible_;
  std::vector<Part> parts_;
  std::map<std::string, int> inductorNumber_;
  NodeNumbering numbering_;
  // 0 until Window has chosen the unit; ts_ is the same unit in seconds and must change with it.
  char unit_ = 0;
  double ts_ = 1e-6;
  bool hasWindow_ = false;
  bool noteWindow_ = false;
  double windowFrom_ = 0.0;
  double windowTo_ = 0.0;
  double noteFrom_ = 0.0;
  double noteTo_ = 0.0;
  // Stays 1 when the window comes from the note alone, so that a refusal still names a valid line.
  int windowLine_ = 1;
  kwel_record::KwelDataArea area_{};
  // Takes the trial stores of the searches for resistors and sources, so that they leave the real
  // record untouched.
  kwel_record::KwelDataArea scratch_{};
  network::NodeMap map_{};
};

}  // namespace

bool ImportKwel(Context& context, std::string& image, std::vector<NodeName>& nodes) {
  KwelBuilder builder(context);
  return builder.Build(image, nodes);
}

}  // namespace circuit_import
