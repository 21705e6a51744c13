#include "platform/machine/key_script.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <optional>

#include "base/codepage.h"

namespace platform {

std::string KeyScriptError::Text() const {
  return "line " + std::to_string(line) + ", column " + std::to_string(column) + ": " + message;
}

namespace scan {
std::uint8_t AltLetter(char letter) {
  static constexpr std::uint8_t kCodes[26] = {30, 48, 46, 32, 18, 33, 34, 35, 23, 36, 37, 38, 50,
                                              49, 24, 25, 16, 19, 31, 20, 22, 47, 17, 45, 21, 44};
  const int c = std::toupper(static_cast<unsigned char>(letter));
  if (c < 'A' || c > 'Z') return 0;
  return kCodes[c - 'A'];
}
}  // namespace scan

namespace {

// Decodes one UTF-8 sequence at text[pos]; returns its length, 0 when malformed.
int DecodeUtf8(std::string_view text, std::size_t pos, char32_t& out) {
  const auto b0 = static_cast<unsigned char>(text[pos]);
  int len = 0;
  char32_t cp = 0;
  if (b0 < 0x80) {
    out = b0;
    return 1;
  } else if ((b0 & 0xE0) == 0xC0) {
    len = 2;
    cp = b0 & 0x1F;
  } else if ((b0 & 0xF0) == 0xE0) {
    len = 3;
    cp = b0 & 0x0F;
  } else if ((b0 & 0xF8) == 0xF0) {
    len = 4;
    cp = b0 & 0x07;
  } else {
    return 0;
  }
  if (pos + static_cast<std::size_t>(len) > text.size()) return 0;
  for (int i = 1; i < len; ++i) {
    const auto b = static_cast<unsigned char>(text[pos + static_cast<std::size_t>(i)]);
    if ((b & 0xC0) != 0x80) return 0;
    cp = (cp << 6) | (b & 0x3F);
  }
  out = cp;
  return len;
}

struct NamedKey {
  const char* name;
  std::uint8_t code;
  std::uint8_t scan;
};

constexpr NamedKey kNamedKeys[] = {
    {"Enter", 13, 0},          {"Esc", 27, 0},           {"Bksp", 8, 0},          {"Tab", 9, 0},
    {"Up", 0, scan::kUp},      {"Down", 0, scan::kDown}, {"Left", 0, scan::kLeft}, {"Right", 0, scan::kRight},
    {"PgUp", 0, scan::kPgUp},  {"PgDn", 0, scan::kPgDn}, {"Home", 0, scan::kHome}, {"End", 0, scan::kEnd},
    {"Ins", 0, scan::kIns},    {"Del", 0, scan::kDel},
};

bool ParseNumber(std::string_view s, int& value) {
  if (s.empty() || s.size() > 9) return false;
  value = 0;
  for (char c : s) {
    if (c < '0' || c > '9') return false;
    value = value * 10 + (c - '0');
  }
  return true;
}

std::string_view Trim(std::string_view s) {
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return s;
}

struct KeyCode {
  std::uint8_t code;
  std::uint8_t scan;
};

// The key a token names: {Enter} and the other named keys, {F1}..{F10}, {Alt-A}..{Alt-Z}.
std::optional<KeyCode> KeyOfToken(std::string_view token) {
  for (const auto& k : kNamedKeys) {
    if (token == k.name) return KeyCode{k.code, k.scan};
  }
  if (token.size() >= 2 && token[0] == 'F') {
    int n = 0;
    if (ParseNumber(token.substr(1), n) && n >= 1 && n <= 10)
      return KeyCode{0, static_cast<std::uint8_t>(scan::kF1 + n - 1)};
  }
  if (token.size() == 5 && token.substr(0, 4) == "Alt-" && token[4] >= 'A' && token[4] <= 'Z')
    return KeyCode{0, scan::AltLetter(token[4])};
  return std::nullopt;
}

std::string CodePointText(char32_t cp) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%04X", static_cast<unsigned>(cp));
  return buf;
}

// One pass over a script: the position (line and column for the messages), the
// {busy} mark waiting for its key, and the items found so far.
class ScriptParser {
 public:
  ScriptParser(std::string_view text, std::vector<ScriptItem>& items, KeyScriptError& error)
      : text_(text), items_(items), error_(error) {}

  bool Parse() {
    items_.clear();
    while (pos_ < text_.size()) {
      const char c = At(pos_);
      if (c == '\n') {
        ++line_;
        column_ = 1;
        ++pos_;
      } else if (c == '\r') {
        ++pos_;
      } else if (c == '{') {
        if (!Brace()) return false;
      } else if (!Character()) {
        return false;
      }
    }
    if (busyPending_) return Fail(column_, "{busy} is not followed by a key");
    return true;
  }

  std::size_t Scanned() const { return scanned_; }

 private:
  bool Fail(int column, std::string message) {
    error_ = KeyScriptError{line_, column, std::move(message)};
    return false;
  }

  void AddKey(std::uint8_t code, std::uint8_t scanCode) {
    ScriptItem item;
    item.code = code;
    item.scan = scanCode;
    item.busy = busyPending_;
    item.busyTests = busyTests_;
    busyPending_ = false;
    busyTests_ = 0;
    items_.push_back(item);
  }

  // At a '{': "{{" types '{', anything else is a token closed on the same line.
  bool Brace() {
    if (pos_ + 1 < text_.size() && At(pos_ + 1) == '{') {
      AddKey('{', 0);
      pos_ += 2;
      column_ += 2;
      return true;
    }
    // The token ends at the first '}' after the brace, unless the line ends first.
    // Only the token's own characters are looked at, never the rest of the line, so
    // a long line of tokens costs what the same tokens on many lines cost.
    std::size_t close = pos_ + 1;
    while (close < text_.size()) {
      const char c = At(close);
      if (c == '}' || c == '\n') break;
      ++close;
    }
    if (close == text_.size() || text_[close] == '\n') return Fail(column_, "unclosed '{'");
    const std::string_view token = text_.substr(pos_ + 1, close - pos_ - 1);
    const int tokenColumn = column_;
    column_ += static_cast<int>(close - pos_ + 1);
    pos_ = close + 1;
    return Token(token, tokenColumn);
  }

  bool Token(std::string_view token, int column) {
    if (!token.empty() && token.front() == '#') return true;  // comment
    if (const auto key = KeyOfToken(token)) {
      AddKey(key->code, key->scan);
      return true;
    }
    if (token.substr(0, 4) == "Chr ") return Chr(Trim(token.substr(4)), column);
    if (token == "busy" || token.substr(0, 5) == "busy ") return Busy(Trim(token.substr(4)), column);
    if (token.substr(0, 5) == "snap ") return Snap(Trim(token.substr(5)), column);
    return Fail(column, "unknown token {" + std::string(token) + "}");
  }

  bool Chr(std::string_view arg, int column) {
    int n = 0;
    if (!ParseNumber(arg, n) || n < 1 || n > 255) return Fail(column, "{Chr N} needs N from 1 to 255");
    AddKey(static_cast<std::uint8_t>(n), 0);
    return true;
  }

  bool Busy(std::string_view arg, int column) {
    int n = 0;
    if (!arg.empty() && !ParseNumber(arg, n)) return Fail(column, "{busy N} needs a count");
    busyPending_ = true;
    busyTests_ = n;
    return true;
  }

  bool Snap(std::string_view name, int column) {
    if (name.empty()) return Fail(column, "{snap NAME} needs a name");
    if (name.find('/') != std::string_view::npos || name.find('\\') != std::string_view::npos || name == "." ||
        name == "..")
      return Fail(column, "a snapshot name cannot hold a path");
    ScriptItem item;
    item.kind = ScriptItem::Kind::Snap;
    item.snapName = std::string(name);
    items_.push_back(std::move(item));
    return true;
  }

  // A character that stands for itself: a control code below 32 or a character of
  // the code page.
  bool Character() {
    char32_t cp = 0;
    const int len = DecodeUtf8(text_, pos_, cp);
    if (len == 0) return Fail(column_, "not valid UTF-8");
    scanned_ += static_cast<std::size_t>(len) - 1;  // the decoding looked at the bytes after the first
    std::uint8_t code = 0;
    if (cp >= 1 && cp < 32) {
      code = static_cast<std::uint8_t>(cp);
    } else if (auto mapped = base::UnicodeToCode(cp)) {
      code = *mapped;
    } else {
      return Fail(column_, "the character U+" + CodePointText(cp) + " is not in the code page");
    }
    AddKey(code, 0);
    pos_ += static_cast<std::size_t>(len);
    ++column_;
    return true;
  }

  // Every look at the script's characters goes through here and is counted.
  char At(std::size_t i) {
    ++scanned_;
    return text_[i];
  }

  std::string_view text_;
  std::vector<ScriptItem>& items_;
  KeyScriptError& error_;
  std::size_t pos_ = 0;
  int line_ = 1;
  int column_ = 1;
  bool busyPending_ = false;
  int busyTests_ = 0;
  std::size_t scanned_ = 0;
};

}  // namespace

bool ParseKeyScript(std::string_view text, std::vector<ScriptItem>& items, KeyScriptError& error,
                    KeyScriptCost* cost) {
  ScriptParser parser(text, items, error);
  const bool parsed = parser.Parse();
  if (cost != nullptr) cost->charactersScanned = parser.Scanned();
  return parsed;
}

}  // namespace platform
