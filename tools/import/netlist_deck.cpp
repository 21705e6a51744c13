/*
 * Turns netlist text into a Deck in two passes. The first pass of ReadDeck goes over physical
 * lines, drops or collects them, and joins continuations into whole cards; only then are the cards
 * cut into words. The second pass walks the cards in order and sorts them into the top level or
 * the subcircuit open at that point. The first problem found fills the Refusal and ends the
 * reading, so the Deck is complete only after a true result.
 */
#include "tools/import/netlist_deck.h"

#include <cctype>

namespace circuit_import {

namespace {

std::string Lower(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

std::string_view Trim(std::string_view text) {
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
  return text;
}

// The line without an inline comment: ';' anywhere, "$" or "//" after a blank.
std::string_view WithoutInlineComment(std::string_view line) {
  for (std::size_t i = 0; i < line.size(); ++i) {
    // The blank is required so that a name such as a$b keeps its dollar sign; a mark at index 0
    // counts as following one.
    const bool afterBlank = i == 0 || std::isspace(static_cast<unsigned char>(line[i - 1]));
    if (line[i] == ';' || (afterBlank && line[i] == '$') ||
        (afterBlank && line[i] == '/' && i + 1 < line.size() && line[i + 1] == '/')) {
      return line.substr(0, i);
    }
  }
  return line;
}

Note ReadNote(int line, std::string_view text) {
  Note note;
  note.line = line;
  const std::vector<std::string> words = Tokens(text);
  for (std::size_t i = 0; i < words.size(); ++i) {
    // Looking ahead for "=" first keeps a key from being taken as the subject: "tran step=1u"
    // gives the subject tran and step -> 1u. Further bare words are dropped.
    if (i + 2 < words.size() && words[i + 1] == "=") {
      note.values[words[i]] = words[i + 2];
      i += 2;
    } else if (note.subject.empty()) {
      note.subject = words[i];
    }
  }
  return note;
}

// A .subckt line: name, pins, then "params:" or "name=value" words.
bool ReadSubcircuitHead(const Card& card, std::string& name, Subcircuit& sub, Refusal& refusal) {
  const auto& t = card.tokens;
  if (t.size() < 2) {
    refusal = {card.line, ".subckt without a name"};
    return false;
  }
  name = t[1];
  sub.line = card.line;
  for (std::size_t i = 2; i < t.size(); ++i) {
    if (t[i] == "params:") continue;
    if (i + 2 < t.size() && t[i + 1] == "=") {
      sub.params[t[i]] = t[i + 2];
      i += 2;
      continue;
    }
    // Instances match pins by position, so a bare word after a stored parameter is refused.
    if (!sub.params.empty()) {
      refusal = {card.line, "a pin after the parameters of .subckt " + name};
      return false;
    }
    sub.pins.push_back(t[i]);
  }
  return true;
}

}  // namespace

std::vector<std::string> Tokens(std::string_view text) {
  std::vector<std::string> words;
  std::string word;
  // Empty words are not stored, so runs of blanks or commas leave no gaps: "pulse(0, 5)" gives
  // pulse, (, 0, 5 and ).
  auto flush = [&] {
    if (!word.empty()) words.push_back(word);
    word.clear();
  };
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (std::isspace(static_cast<unsigned char>(c)) || c == ',') {
      flush();
    } else if (c == '(' || c == ')' || c == '=') {
      flush();
      words.emplace_back(1, c);
    } else if (c == '{') {
      flush();
      const std::size_t end = text.find('}', i);
      // An unclosed group runs to the end of the text. Setting i to stop - 1 lets the loop's ++i
      // land just past the group.
      const std::size_t stop = end == std::string_view::npos ? text.size() : end + 1;
      words.emplace_back(text.substr(i, stop - i));
      i = stop - 1;
    } else {
      word += c;
    }
  }
  flush();
  return words;
}

bool ReadDeck(std::string_view text, Deck& deck, Refusal& refusal) {
  deck = Deck{};
  std::vector<Card> cards;
  int lineNumber = 0;
  bool inControl = false;
  std::size_t at = 0;
  bool ended = false;
  while (at < text.size() && !ended) {
    std::size_t end = text.find('\n', at);
    if (end == std::string_view::npos) end = text.size();
    std::string_view raw = text.substr(at, end - at);
    at = end + 1;
    ++lineNumber;
    if (!raw.empty() && raw.back() == '\r') raw.remove_suffix(1);
    if (lineNumber == 1) continue;  // the title
    const std::string_view trimmed = Trim(raw);
    // Tested before the comment rule, since a note also starts with '*', and before the .control
    // test, so notes inside such a block are kept too.
    if (trimmed.rfind("*@", 0) == 0) {
      deck.notes.push_back(ReadNote(lineNumber, Lower(trimmed.substr(2))));
      continue;
    }
    if (trimmed.empty() || trimmed[0] == '*') continue;
    const std::string line = Lower(Trim(WithoutInlineComment(trimmed)));
    if (line.empty()) continue;
    if (inControl) {
      if (line.rfind(".endc", 0) == 0) inControl = false;
      continue;
    }
    if (line.rfind(".control", 0) == 0) {
      inControl = true;
      continue;
    }
    if (line[0] == '+') {
      if (cards.empty()) {
        refusal = {lineNumber, "a continuation line with no card before it"};
        return false;
      }
      // The text joins the latest card even when comment or blank lines stand between; the card
      // keeps its first line number for messages.
      cards.back().text += " " + line.substr(1);
      continue;
    }
    // The blank in ".end " keeps .ends from ending the deck.
    if (line == ".end" || line.rfind(".end ", 0) == 0) {
      ended = true;
      continue;
    }
    cards.push_back(Card{lineNumber, line, {}});
  }
  // Words are cut only after joining, so a {...} group or a name=value triple may spread over
  // continuation lines.
  for (Card& card : cards) card.tokens = Tokens(card.text);

  std::string open;  // the .subckt being read
  Subcircuit sub;
  for (const Card& card : cards) {
    // A card of commas alone has no words; its text then serves as the head.
    const std::string& head = card.tokens.empty() ? card.text : card.tokens[0];
    if (head == ".subckt") {
      if (!open.empty()) {
        refusal = {card.line, "a .subckt inside .subckt " + open + " (define subcircuits one after another)"};
        return false;
      }
      sub = Subcircuit{};
      if (!ReadSubcircuitHead(card, open, sub, refusal)) return false;
      if (deck.subcircuits.count(open) != 0) {
        refusal = {card.line, "a second .subckt " + open};
        return false;
      }
      continue;
    }
    if (head == ".ends") {
      if (open.empty()) {
        refusal = {card.line, ".ends without .subckt"};
        return false;
      }
      deck.subcircuits[open] = sub;
      open.clear();
      continue;
    }
    if (!open.empty()) {
      sub.cards.push_back(card);
    } else {
      deck.cards.push_back(card);
    }
  }
  if (!open.empty()) {
    refusal = {sub.line, ".subckt " + open + " without .ends"};
    return false;
  }
  return true;
}

}  // namespace circuit_import
