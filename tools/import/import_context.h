// What the two circuit builders share: the netlist read, the warnings and the
// refusal, the notes, the node numbering and the reading of element values.
#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "tools/import/import_netlist.h"
#include "tools/import/netlist_elements.h"

namespace circuit_import {

struct Context {
  const Netlist& netlist;
  const ImportOptions& options;
  std::vector<Warning> warnings;
  Refusal refusal;

  // Always false, so that `return Refuse(...)` ends a step.
  bool Refuse(int line, const std::string& reason) {
    refusal = {line < 1 ? 1 : line, reason};
    return false;
  }
  void Warn(int line, const std::string& text) { warnings.push_back({line, text}); }

  // How many of `parts` (the builders' element parts, each with kind, line, name)
  // are of `kind` into `n`; refused at the first beyond `limit`, the most a kind's
  // count prompt takes.
  template <class Part>
  bool CountOfKind(const std::vector<Part>& parts, char kind, int limit, int& n) {
    n = 0;
    for (const Part& p : parts) {
      if (p.kind != kind) continue;
      if (++n > limit) {
        return Refuse(p.line, p.name + ": a " + std::to_string(n) + "th element of its kind (the programs hold " +
                                  std::to_string(limit) + ")");
      }
    }
    return true;
  }

  // The note with this subject ("kwel", "puxan", "e1", ...), or nullptr.
  const Note* FindNote(const std::string& subject) const;
  // A number of a note; false when the note or the key is missing or not a number.
  bool NoteNumber(const std::string& subject, const std::string& key, double& value) const;
  bool NoteText(const std::string& subject, const std::string& key, std::string& value) const;
  // A node number of a note, 1..50; false otherwise.
  bool NoteNode(const std::string& subject, const std::string& key, int& node) const;
  // The first dot command of that name, or nullptr.
  const Card* Command(const std::string& name) const;
};

// An element's value: rest[index], or the word after "key =" when given so.
// Refuses (with the element's line) a word that is no number.
bool ElementNumber(Context& context, const Element& e, std::size_t index, double& value, const std::string& key = "");

// A number word of a card, refusing what is none.
bool CardNumber(Context& context, int line, const std::string& word, double& value);

// The numbering of the nodes: names met in order, numbers 1..50.  A name fixed
// beforehand keeps its number; otherwise "n<k>" and "<k>" (k 1..50) keep k when
// free, the other names take the lowest free numbers in the order they were met,
// and ground takes the number after the highest.
class NodeNumbering {
 public:
  void Fix(const std::string& name, int number) { fixed_[name] = number; }
  void Meet(const std::string& name, int line);
  // False with the refusal at the line of the first node beyond 50.
  bool Assign(Context& context);
  int Of(const std::string& name) const;
  int Highest() const { return highest_; }
  bool Known(const std::string& name) const { return numbers_.count(Canonical(name)) != 0; }
  std::vector<NodeName> Mapping() const;
  static std::string Canonical(const std::string& name);  // "gnd" -> "0"

 private:
  std::vector<std::pair<std::string, int>> met_;
  std::set<std::string> seen_;
  std::map<std::string, int> fixed_;
  std::map<std::string, int> numbers_;
  int highest_ = 0;
};

// The entry stores a typed value in full double precision where it derives other
// values from it, but keeps the value itself only to the 40 bits of its reals.
// The value typed is searched for about `estimate`, within that rounding, in steps
// of 2^-50 of it: the first (nearest) that `fits` is returned, `estimate` when none
// does.
double NearestTyped(double estimate, const std::function<bool(double)>& fits);

// The number in "n12" or "12" (1..50), else 0.
int NumberedName(const std::string& name);

}  // namespace circuit_import
