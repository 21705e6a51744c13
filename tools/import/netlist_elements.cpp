/*
 * Expands a Deck into one flat element list by recursion. FlattenDeck first gathers the .model
 * cards of the top level and the subcircuits into one table, because the node count of a Q card
 * depends on it. Flattener then walks the cards: Element_ adds ordinary elements, while Instance
 * builds a new Scope for a subcircuit and sends its cards back through Cards. The Scope carries
 * prefix, pin map and parameters downwards; elements and commands gather in the shared Netlist. A
 * refusal stops the whole walk.
 */
#include "tools/import/netlist_elements.h"

#include "tools/import/spice_kinds.h"

namespace circuit_import {

namespace {

bool ReadModel(const Card& card, std::map<std::string, Model>& models, Refusal& refusal) {
  const auto& t = card.tokens;
  if (t.size() < 3) {
    refusal = {card.line, ".model needs a name and a type"};
    return false;
  }
  Model model;
  model.line = card.line;
  model.type = t[2];
  for (std::size_t i = 3; i < t.size(); ++i) {
    // Brackets are skipped, so "d(is=1e-14)" and "d is=1e-14" read alike; a word without "=" is
    // ignored.
    if (t[i] == "(" || t[i] == ")") continue;
    if (i + 2 < t.size() && t[i + 1] == "=") {
      model.params[t[i]] = t[i + 2];
      i += 2;
    }
  }
  // One table serves all scopes, and a later card of the same name replaces the earlier one.
  models[t[1]] = model;
  return true;
}

// Everything a card's expansion needs to know of where it is.
struct Scope {
  std::string prefix;                               // "" at the top, "x1." inside x1
  std::map<std::string, std::string> pins;          // pin -> node outside
  std::map<std::string, std::string> params;        // parameter -> value
  int depth = 0;
};

// Ground is the same node at each depth. A pin's entry was already renamed in the caller's scope,
// so it gets no further prefix; an inner node n of x2 inside x1 becomes x1.x2.n.
std::string RenameNode(const Scope& scope, const std::string& node) {
  if (scope.prefix.empty() || IsGround(node)) return node;
  const auto pin = scope.pins.find(node);
  return pin != scope.pins.end() ? pin->second : scope.prefix + node;
}

// Only a group that is exactly one parameter name is replaced: with r=1k, {r} gives 1k, while
// {2*r} stays as written.
std::string RenameWord(const Scope& scope, const std::string& word) {
  if (word.size() > 2 && word.front() == '{' && word.back() == '}') {
    const auto p = scope.params.find(word.substr(1, word.size() - 2));
    if (p != scope.params.end()) return p->second;
  }
  return word;
}

class Flattener {
 public:
  Flattener(const Deck& deck, Netlist& out, Refusal& refusal) : deck_(deck), out_(out), refusal_(refusal) {}

  bool Cards(const std::vector<Card>& cards, const Scope& scope) {
    for (const Card& card : cards) {
      if (card.tokens.empty()) continue;
      const std::string& head = card.tokens[0];
      if (head[0] == '.') {
        if (head == ".model") continue;  // read beforehand
        if (!scope.prefix.empty()) {
          refusal_ = {card.line, head + " inside a subcircuit"};
          return false;
        }
        out_.commands.push_back(card);
        continue;
      }
      if (!Element_(card, scope)) return false;
    }
    return true;
  }

 private:
  bool Element_(const Card& card, const Scope& scope) {
    const auto& t = card.tokens;
    const char letter = t[0][0];
    const SpiceKind* kind = FindSpiceKind(letter);
    if (kind == nullptr) {
      refusal_ = {card.line, "\"" + t[0] + "\" is no element SPICE knows"};
      return false;
    }
    if (static_cast<int>(out_.elements.size()) >= kElementReadLimit) {
      refusal_ = {card.line, "more than " + std::to_string(kElementReadLimit) + " elements"};
      return false;
    }
    if (letter == 'x') return Instance(card, scope);
    Element e;
    e.line = card.line;
    e.letter = letter;
    e.name = scope.prefix + t[0];
    e.text = card.text;
    // A transistor with an area, "q1 c b e mod 2", also has six words, so the word count alone
    // cannot tell a substrate; t[4] is looked up among the models.
    int nodes = kind->nodes;
    // Q's fourth word is the substrate when it names no model.
    if (letter == 'q' && t.size() >= 6 && out_.models.count(t[4]) == 0) nodes = 4;
    if (static_cast<int>(t.size()) < 1 + nodes) {
      refusal_ = {card.line, t[0] + ": " + kind->what + " needs " + std::to_string(nodes) + " nodes"};
      return false;
    }
    // A bracket or "=" among these words means the nodes ran out and the value part has begun.
    for (int i = 1; i <= nodes; ++i) {
      if (t[static_cast<std::size_t>(i)] == "(" || t[static_cast<std::size_t>(i)] == ")" ||
          t[static_cast<std::size_t>(i)] == "=") {
        refusal_ = {card.line, t[0] + ": " + kind->what + " needs " + std::to_string(nodes) + " nodes"};
        return false;
      }
      e.nodes.push_back(RenameNode(scope, t[static_cast<std::size_t>(i)]));
    }
    for (std::size_t i = static_cast<std::size_t>(nodes) + 1; i < t.size(); ++i) {
      std::string word = RenameWord(scope, t[i]);
      // A coupling names inductors of its own subcircuit.
      if (letter == 'k' && i <= 2 && !word.empty() && word[0] == 'l') word = scope.prefix + word;
      e.rest.push_back(word);
    }
    // The expression is read from the card's text, where node names have not been renamed.
    if (!scope.prefix.empty() && letter == 'b') {
      refusal_ = {card.line, t[0] + ": a behavioural source inside a subcircuit"};
      return false;
    }
    out_.elements.push_back(e);
    return true;
  }

  bool Instance(const Card& card, const Scope& scope) {
    const auto& t = card.tokens;
    // X name nodes... subcircuit [params: ] [name=value ...]
    std::size_t end = t.size();
    std::map<std::string, std::string> given;
    // Reads from the back, since the number of nodes is not known yet. For "x1 a b amp params:
    // g=2" the triple g = 2 takes end from 8 to 5 and params: takes it to 4, so t[3] is amp and
    // the nodes are a and b. Values are looked up in the caller's scope.
    while (end >= 4 && t[end - 2] == "=") {
      given[t[end - 3]] = RenameWord(scope, t[end - 1]);
      end -= 3;
    }
    if (end >= 2 && t[end - 1] == "params:") --end;
    if (end < 2) {
      refusal_ = {card.line, t[0] + ": a subcircuit instance needs the subcircuit's name"};
      return false;
    }
    const std::string subName = t[end - 1];
    const auto found = deck_.subcircuits.find(subName);
    if (found == deck_.subcircuits.end()) {
      refusal_ = {card.line, t[0] + ": no .subckt " + subName};
      return false;
    }
    const Subcircuit& sub = found->second;
    std::vector<std::string> nodes;
    for (std::size_t i = 1; i + 1 < end; ++i) nodes.push_back(RenameNode(scope, t[i]));
    if (nodes.size() != sub.pins.size()) {
      refusal_ = {card.line, t[0] + ": " + std::to_string(nodes.size()) + " nodes for the " +
                                 std::to_string(sub.pins.size()) + " pins of " + subName};
      return false;
    }
    std::map<std::string, std::string> params = sub.params;
    // The defaults are in place first, so the instance's own values override them.
    for (const auto& [key, value] : given) params[key] = value;
    // Op amps branch off after the lookup and the pin check, so they too need a matching .subckt,
    // though its body is not expanded.
    if (IsOpAmpSubcircuit(subName)) {
      if (nodes.size() != 4) {
        refusal_ = {card.line, t[0] + ": an op amp has four pins (+ input, - input, output, common)"};
        return false;
      }
      Element e;
      e.line = card.line;
      e.letter = 'x';
      e.name = scope.prefix + t[0];
      e.text = card.text;
      e.nodes = nodes;
      e.subcircuit = subName;
      e.params = params;
      out_.elements.push_back(e);
      return true;
    }
    // Instances are counted apart from elements, since nested subcircuits without elements would
    // never reach the element limit.
    if (++instances_ > kElementReadLimit) {
      refusal_ = {card.line, "more than " + std::to_string(kElementReadLimit) + " subcircuit instances"};
      return false;
    }
    // This also ends a subcircuit that contains itself: the top has depth 0, an instance at depth
    // 10 is still allowed, and one at depth 11 is refused.
    if (scope.depth + 1 > kNestingLimit) {
      refusal_ = {card.line, t[0] + ": subcircuits nested more than " + std::to_string(kNestingLimit) + " deep"};
      return false;
    }
    Scope inner;
    inner.prefix = scope.prefix + t[0] + ".";
    inner.depth = scope.depth + 1;
    inner.params = params;
    for (std::size_t i = 0; i < nodes.size(); ++i) inner.pins[sub.pins[i]] = nodes[i];
    return Cards(sub.cards, inner);
  }

  const Deck& deck_;
  Netlist& out_;
  Refusal& refusal_;
  int instances_ = 0;
};

}  // namespace

// Expects lower-case names, as ReadDeck delivers them. Both spellings stay as written in the node
// lists, so ground has to be tested with this function.
bool IsGround(const std::string& node) { return node == "0" || node == "gnd"; }

bool IsOpAmpSubcircuit(const std::string& name) { return name.rfind("opamp", 0) == 0; }

bool FlattenDeck(const Deck& deck, Netlist& netlist, Refusal& refusal) {
  netlist = Netlist{};
  netlist.notes = deck.notes;
  for (const Card& card : deck.cards) {
    if (!card.tokens.empty() && card.tokens[0] == ".model" && !ReadModel(card, netlist.models, refusal)) return false;
  }
  for (const auto& [name, sub] : deck.subcircuits) {
    for (const Card& card : sub.cards) {
      if (!card.tokens.empty() && card.tokens[0] == ".model" && !ReadModel(card, netlist.models, refusal)) return false;
    }
  }
  Flattener flattener(deck, netlist, refusal);
  return flattener.Cards(deck.cards, Scope{});
}

}  // namespace circuit_import
