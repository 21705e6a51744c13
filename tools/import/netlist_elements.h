// The netlist as a flat list of elements: subcircuit instances expanded (their
// nodes and element names prefixed with the instance name), except the op amps of
// the documented form, which stay one X element each; the .model cards by name;
// the other dot commands; the notes.
//
// The op-amp form: an X whose subcircuit's name begins with "opamp", with four
// pins (+ input, - input, output, common) and the optional parameters vmax and
// vmin (the output limits in V).  Its body is what ngspice simulates; the
// programs put their own op amp in its place.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "tools/import/netlist_deck.h"

namespace circuit_import {

struct Element {
  int line = 0;
  std::string name;                // "r1", or "x1.r2" inside instance x1
  char letter = 0;                 // the first letter of the name within its subcircuit
  std::vector<std::string> nodes;  // the node words, renamed
  std::vector<std::string> rest;   // the words after the nodes
  std::string text;                // the card's text (B expressions are read from it)
  std::string subcircuit;          // X: the op amp's subcircuit name
  std::map<std::string, std::string> params;  // X: the op amp's parameters
};

struct Model {
  int line = 0;
  std::string type;  // "d", "npn", "pnp", "nmos", "pmos", "ltra", ...
  std::map<std::string, std::string> params;
};

struct Netlist {
  std::vector<Element> elements;
  std::vector<Card> commands;  // the dot cards but .model
  std::map<std::string, Model> models;
  std::vector<Note> notes;
};

inline constexpr int kElementReadLimit = 5000;  // after expansion
inline constexpr int kNestingLimit = 10;

bool IsGround(const std::string& node);
bool IsOpAmpSubcircuit(const std::string& name);

bool FlattenDeck(const Deck& deck, Netlist& netlist, Refusal& refusal);

}  // namespace circuit_import
