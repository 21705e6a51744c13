/*
 * Turns keys into script text, one piece per key. ScriptText joins the pieces of parsed items and
 * gives up at the first that has no text, while TypedScript passes it one item at a time, so there
 * such an item is dropped and the rest stays. KeyText is the base of both.
 */
#include "fuzz/support/script_text.h"

namespace fuzz {

namespace {

struct Named {
  const char* name;
  std::uint8_t code;
  std::uint8_t scan;
};
constexpr Named kNamed[] = {{"Enter", 13, 0},      {"Esc", 27, 0},       {"Bksp", 8, 0},      {"Tab", 9, 0},
                            {"Up", 0, 72},         {"Down", 0, 80},      {"Left", 0, 75},     {"Right", 0, 77},
                            {"PgUp", 0, 73},       {"PgDn", 0, 81},      {"Home", 0, 71},     {"End", 0, 79},
                            {"Ins", 0, 82},        {"Del", 0, 83}};

}  // namespace

std::string KeyText(std::uint8_t code, std::uint8_t scan) {
  // A nonzero code matches whatever its scan is, so code 13 is always {Enter}; code 0 needs the
  // scan as well, so 0 with 72 is {Up}.
  for (const Named& n : kNamed)
    if (n.code == code && (code != 0 || n.scan == scan)) return std::string("{") + n.name + "}";
  if (code == 0) {
    // Ten scans in a row from kF1: kF1 + 9 gives {F10}.
    if (scan >= platform::scan::kF1 && scan < platform::scan::kF1 + 10)
      return "{F" + std::to_string(scan - platform::scan::kF1 + 1) + "}";
    for (char c = 'A'; c <= 'Z'; ++c)
      if (platform::scan::AltLetter(c) == scan) return std::string("{Alt-") + c + "}";
    return {};
  }
  // A single brace opens a braced name, so the character itself is doubled.
  if (code == '{') return "{{";
  if (code >= 32 && code < 127) return std::string(1, static_cast<char>(code));
  return "{Chr " + std::to_string(code) + "}";
}

bool ScriptText(const std::vector<platform::ScriptItem>& items, std::string& text) {
  text.clear();
  for (const auto& item : items) {
    if (item.kind == platform::ScriptItem::Kind::Snap) {
      // A '}' inside the name would end the braces early.
      if (item.snapName.empty() || item.snapName.find('}') != std::string::npos) return false;
      text += "{snap " + item.snapName + "}";
      continue;
    }
    if (item.busy) text += item.busyTests > 0 ? "{busy " + std::to_string(item.busyTests) + "}" : "{busy}";
    const std::string key = KeyText(item.code, item.scan);
    // On failure text keeps the items written before this one.
    if (key.empty()) return false;
    text += key;
  }
  return true;
}

std::string TypedScript(const std::vector<platform::ScriptItem>& start, const std::vector<TypedKey>& typed) {
  std::string out;
  std::string line;
  auto add = [&](const std::string& piece) {
    line += piece;
    // Pieces are not split, so a line may pass 72 characters: 71 and then {PgDn} make 77.
    if (line.size() >= 72 || piece == "{Enter}") {
      out += line + "\n";
      line.clear();
    }
  };
  for (const auto& item : start) {
    std::string piece;
    if (ScriptText({item}, piece)) add(piece);
  }
  for (const TypedKey& key : typed) add((key.busy ? "{busy}" : "") + KeyText(key.code, key.scan));
  if (!line.empty()) out += line + "\n";
  return out;
}

}  // namespace fuzz
