/*
 * Looks up notes and commands in the netlist, reads numbers from cards and gives the nodes their
 * numbers. The look-ups of Context report nothing and answer null or false, whereas CardNumber and
 * ElementNumber refuse the card with a message. For the numbering, every name must have passed
 * through Meet before Assign runs; Of and Mapping then only read the table Assign built.
 */
#include "tools/import/import_context.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "base/node_limit.h"
#include "tools/import/spice_number.h"

namespace circuit_import {

const Note* Context::FindNote(const std::string& subject) const {
  for (const Note& note : netlist.notes) {
    if (note.subject == subject) return &note;
  }
  return nullptr;
}

bool Context::NoteText(const std::string& subject, const std::string& key, std::string& value) const {
  const Note* note = FindNote(subject);
  if (note == nullptr) return false;
  const auto found = note->values.find(key);
  if (found == note->values.end()) return false;
  value = found->second;
  return true;
}

bool Context::NoteNumber(const std::string& subject, const std::string& key, double& value) const {
  std::string text;
  return NoteText(subject, key, text) && SpiceNumber(text, value);
}

bool Context::NoteNode(const std::string& subject, const std::string& key, int& node) const {
  double value = 0.0;
  // Written as a negated range so that a NaN fails too; the range is checked before the cast, and
  // node is untouched on failure.
  if (!NoteNumber(subject, key, value) || !(value >= 1.0 && value <= base::NodeLimit) || value != std::floor(value)) {
    return false;
  }
  node = static_cast<int>(value);
  return true;
}

const Card* Context::Command(const std::string& name) const {
  for (const Card& card : netlist.commands) {
    if (!card.tokens.empty() && card.tokens[0] == name) return &card;
  }
  return nullptr;
}

bool CardNumber(Context& context, int line, const std::string& word, double& value) {
  if (SpiceNumber(word, value)) return true;
  if (!word.empty() && word[0] == '{') return context.Refuse(line, "the expression " + word + " is not evaluated");
  return context.Refuse(line, "\"" + word + "\" is no number");
}

bool ElementNumber(Context& context, const Element& e, std::size_t index, double& value, const std::string& key) {
  const auto& r = e.rest;
  if (!key.empty()) {
    // "key = value" is three words of the card, hence i + 2. A key found here wins over the
    // position; without one the word at index is read.
    for (std::size_t i = 0; i + 2 < r.size(); ++i) {
      if (r[i] == key && r[i + 1] == "=") return CardNumber(context, e.line, r[i + 2], value);
    }
  }
  if (index >= r.size()) return context.Refuse(e.line, e.name + ": the value is missing");
  return CardNumber(context, e.line, r[index], value);
}

double NearestTyped(double estimate, const std::function<bool(double)>& fits) {
  constexpr int kSteps = 1100;  // 1100 x 2^-50 covers the 2^-40 of the reals' rounding
  // Tries the estimate, then one step of 2^-50 above and below, then two, so the first value that
  // fits is the nearest one tried. If none fits the estimate itself comes back, and a caller who
  // must know has to test it again.
  for (int j = 0; j <= kSteps; ++j) {
    for (int sign : {1, -1}) {
      const double x = estimate * (1.0 + sign * std::ldexp(static_cast<double>(j), -50));
      if (fits(x)) return x;
      if (j == 0) break;
    }
  }
  return estimate;
}

std::string NodeNumbering::Canonical(const std::string& name) { return IsGround(name) ? "0" : name; }

int NumberedName(const std::string& name) {
  // "n12" gives 12 and "7" gives 7; "n", "n123" and "0" give 0, meaning no number of its own. At
  // most two digits are read.
  std::size_t i = name.size() > 1 && name[0] == 'n' ? 1 : 0;
  if (i >= name.size() || name.size() - i > 2) return 0;
  int k = 0;
  for (; i < name.size(); ++i) {
    if (!std::isdigit(static_cast<unsigned char>(name[i]))) return 0;
    k = k * 10 + (name[i] - '0');
  }
  return k >= 1 && k <= base::NodeLimit ? k : 0;
}

void NodeNumbering::Meet(const std::string& name, int line) {
  const std::string key = Canonical(name);
  // Only the first meeting is recorded, so met_ keeps the order of appearance and the line a
  // refusal will name.
  if (seen_.insert(key).second) met_.emplace_back(key, line);
}

bool NodeNumbering::Assign(Context& context) {
  numbers_.clear();
  std::set<int> taken;
  for (const auto& [name, number] : fixed_) {
    // A fixed number is dropped when its node was never met, except that of ground, which is kept
    // regardless.
    if (seen_.count(name) == 0 && name != "0") continue;
    numbers_[name] = number;
    taken.insert(number);
  }
  for (const auto& [name, line] : met_) {
    if (numbers_.count(name) != 0 || name == "0") continue;
    const int k = NumberedName(name);
    // Names that carry a number go before the others so that these cannot take it. If "n2" and "2"
    // both occur, the first met gets 2 and the other is placed below.
    if (k != 0 && taken.count(k) == 0) {
      numbers_[name] = k;
      taken.insert(k);
    }
  }
  // The rest fill the lowest gaps: with out, n1 and 3 met and nothing fixed, n1 is 1, 3 is 3 and
  // out becomes 2.
  int next = 1;
  auto place = [&](const std::string& name, int line) {
    while (taken.count(next) != 0) ++next;
    if (next > base::NodeLimit) {
      return context.Refuse(line, "node " + name + " is a node beyond the " + std::to_string(base::NodeLimit) +
                                      " the programs hold");
    }
    numbers_[name] = next;
    taken.insert(next);
    return true;
  };
  for (const auto& [name, line] : met_) {
    if (numbers_.count(name) != 0 || name == "0") continue;
    if (!place(name, line)) return false;
  }
  if (seen_.count("0") != 0 && numbers_.count("0") == 0) {
    // Ground without a fixed number comes after the highest number in use, even when a lower one
    // is free: 4 in the example above.
    next = taken.empty() ? 1 : *taken.rbegin() + 1;
    int line = 1;
    for (const auto& [name, at] : met_) {
      if (name == "0") line = at;
    }
    if (!place("0", line)) return false;
  }
  highest_ = taken.empty() ? 0 : *taken.rbegin();
  return true;
}

int NodeNumbering::Of(const std::string& name) const {
  const auto found = numbers_.find(Canonical(name));
  // 0 tells the caller that the name has no number.
  return found == numbers_.end() ? 0 : found->second;
}

std::vector<NodeName> NodeNumbering::Mapping() const {
  std::vector<NodeName> out;
  for (const auto& [name, number] : numbers_) out.push_back({name, number});
  std::sort(out.begin(), out.end(), [](const NodeName& a, const NodeName& b) { return a.number < b.number; });
  return out;
}

}  // namespace circuit_import
