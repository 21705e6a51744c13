// A SPICE netlist read into cards: the title line dropped, '+' continuation lines
// joined, comment lines and inline comments (";", "$ ", "//") removed, .control
// blocks skipped, everything lower-cased, and .subckt definitions kept apart.
// Comment lines that begin with "*@" are kept as notes: the settings that
// circuit2spice writes so that its netlists come back without options.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace circuit_import {

// Why a netlist is refused: the line (1 = the title line) and the reason.
struct Refusal {
  int line = 0;
  std::string reason;
};

// One card: an element or a dot command.
struct Card {
  int line = 0;                     // its first line
  std::string text;                 // lower-cased, continuations joined by a blank
  std::vector<std::string> tokens;  // Tokens(text)
};

// A "*@" note: its first word and its "key=value" words.
struct Note {
  int line = 0;
  std::string subject;
  std::map<std::string, std::string> values;
};

struct Subcircuit {
  int line = 0;
  std::vector<std::string> pins;
  std::map<std::string, std::string> params;  // "name=value" words of the .subckt line
  std::vector<Card> cards;
};

struct Deck {
  std::vector<Card> cards;  // the top level's cards, in order
  std::map<std::string, Subcircuit> subcircuits;
  std::vector<Note> notes;
};

// The words of a card: blanks and commas separate; '(', ')' and '=' are words of
// their own; a {...} group is one word.
std::vector<std::string> Tokens(std::string_view text);

// False with `refusal` when the text cannot be read as a netlist (a .subckt
// without .ends, one inside another, a continuation line with nothing before it).
bool ReadDeck(std::string_view text, Deck& deck, Refusal& refusal);

}  // namespace circuit_import
