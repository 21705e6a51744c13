#include "tools/import/import_netlist.h"

#include <cctype>
#include <set>

#include "tools/import/ac_import.h"
#include "tools/import/import_context.h"
#include "tools/import/kwel_import.h"

namespace circuit_import {

namespace {

// The target when none is asked for: a two-port when its ports are given (by the
// options or the note circuit2spice writes), a transient circuit when the netlist
// has .tran, a transient note or a voltage source with a waveform.
Target ChooseTarget(const Context& c) {
  if (c.options.target != Target::Unknown) return c.options.target;
  if (!c.options.inputPlus.empty() || c.FindNote("puxan") != nullptr) return Target::FrequencyDomain;
  if (c.FindNote("kwel") != nullptr || c.Command(".tran") != nullptr) return Target::Transient;
  if (c.Command(".ac") != nullptr) return Target::FrequencyDomain;
  for (const Element& e : c.netlist.elements) {
    if (e.letter == 'b') return Target::Transient;
    if (e.letter != 'v') continue;
    for (const std::string& w : e.rest) {
      if (w == "pulse" || w == "sin" || w == "pwl" || w == "trrandom") return Target::Transient;
    }
  }
  return Target::Unknown;
}

// Dot commands that change nothing the programs hold.
bool Ignored(const std::string& command) {
  for (const char* name : {".tran", ".ac", ".print", ".plot", ".probe", ".save", ".options", ".option", ".opt",
                           ".temp", ".func", ".op", ".width", ".title", ".meas", ".measure", ".global", ".four"}) {
    if (command == name) return true;
  }
  return false;
}

bool CheckCommands(Context& c) {
  for (const Card& card : c.netlist.commands) {
    const std::string& name = card.tokens[0];
    if (Ignored(name)) continue;
    if (name == ".include" || name == ".inc" || name == ".lib") {
      return c.Refuse(card.line, name + ": files named in the netlist are not read (copy their cards in)");
    }
    if (name == ".param") return c.Refuse(card.line, ".param: parameters are not evaluated (write the values in)");
    if (name == ".ic" || name == ".nodeset") {
      c.Warn(card.line, name + " not kept: a run starts at the operating point");
      continue;
    }
    c.Warn(card.line, name + " not read");
  }
  return true;
}

// "rf12", "rd3": circuit2spice's paths to ground, no elements of the circuit.
bool GroundPath(const std::string& name) {
  const std::size_t dot = name.rfind('.');
  const std::string last = dot == std::string::npos ? name : name.substr(dot + 1);
  if (last.size() < 3 || last[0] != 'r' || (last[1] != 'f' && last[1] != 'd')) return false;
  for (std::size_t i = 2; i < last.size(); ++i) {
    if (!std::isdigit(static_cast<unsigned char>(last[i]))) return false;
  }
  return true;
}

const Note* FindNoteIn(const Netlist& n, const std::string& subject) {
  for (const Note& note : n.notes) {
    if (note.subject == subject) return &note;
  }
  return nullptr;
}

// In a netlist that circuit2spice wrote, the circuit is what its notes say: the
// ground paths are left out, and of an AC netlist's three copies of the two-port
// the one the note names, with its drive, Rg and Rl (the other copies and their
// drives serve ngspice's admittances).
void KeepTheCircuit(Netlist& n) {
  const Note* kwel = FindNoteIn(n, "kwel");
  const Note* puxan = FindNoteIn(n, "puxan");
  if (kwel == nullptr && puxan == nullptr) return;
  std::string prefix;
  std::set<std::string> fixture;
  if (puxan != nullptr) {
    const auto instance = puxan->values.find("instance");
    if (instance != puxan->values.end()) prefix = instance->second + ".";
    for (const char* key : {"drive", "rg", "rl"}) {
      const auto found = puxan->values.find(key);
      if (found != puxan->values.end()) fixture.insert(found->second);
    }
  }
  auto strip = [&](std::string& word) {
    if (!prefix.empty() && word.rfind(prefix, 0) == 0) word = word.substr(prefix.size());
  };
  std::vector<Element> kept;
  for (Element& e : n.elements) {
    if (GroundPath(e.name)) continue;
    if (!prefix.empty()) {
      const bool inside = e.name.rfind(prefix, 0) == 0;
      if (!inside && fixture.count(e.name) == 0) continue;
      strip(e.name);
      for (std::string& node : e.nodes) strip(node);
      for (std::string& word : e.rest) strip(word);
    }
    kept.push_back(e);
  }
  n.elements = kept;
}

}  // namespace

ImportResult ImportNetlist(std::string_view text, const ImportOptions& options) {
  ImportResult result;
  Deck deck;
  if (!ReadDeck(text, deck, result.refusal)) return result;
  Netlist netlist;
  if (!FlattenDeck(deck, netlist, result.refusal)) return result;
  KeepTheCircuit(netlist);
  Context context{netlist, options, {}, {}};
  bool ok = CheckCommands(context);
  if (ok) {
    result.target = ChooseTarget(context);
    switch (result.target) {
      case Target::Transient:
        ok = ImportKwel(context, result.image, result.nodes);
        break;
      case Target::FrequencyDomain:
        ok = ImportAc(context, result.image, result.nodes);
        break;
      default:
        ok = context.Refuse(1, "neither .tran, a transient source nor the ports of a two-port: name the target "
                               "(-o NAME.KWE or NAME.PUX) or the ports (--input, --output)");
    }
  }
  result.warnings = context.warnings;
  if (!ok) {
    result.refusal = context.refusal;
    result.image.clear();
    return result;
  }
  result.ok = true;
  return result;
}

}  // namespace circuit_import
