/*
 * Turns a UTF-8 key script into a list of key and snapshot items, in one pass from left to right.
 * Text in braces is looked up as a token; everything else is typed character by character through
 * the code page. {busy} makes no item of its own: it is held until the next key, which carries it.
 * Parsing stops at the first error, reported with the line and column counted along the way.
 */
#include "platform/key_script.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>

#include "platform/base/codepage.h"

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
  // A sequence cut off by the end of the text is malformed; after this test the loop below can
  // index without a check.
  if (pos + static_cast<std::size_t>(len) > text.size()) return 0;
  for (int i = 1; i < len; ++i) {
    const auto b = static_cast<unsigned char>(text[pos + static_cast<std::size_t>(i)]);
    if ((b & 0xC0) != 0x80) return 0;
    // Each continuation byte adds six bits: C3 A9 gives 3, then 3 * 64 + 41 = 233, U+00E9.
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
  // Nine digits at most keep the value at or below 999999999, so the int cannot overflow.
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

}  // namespace

// On failure items still holds what was parsed before the error, so callers must go by the result.
bool ParseKeyScript(std::string_view text, std::vector<ScriptItem>& items, KeyScriptError& error) {
  items.clear();
  int line = 1;
  int column = 1;
  bool busyPending = false;
  int busyTests = 0;
  auto fail = [&](int l, int c, std::string message) {
    error = KeyScriptError{l, c, std::move(message)};
    return false;
  };
  // Every key goes through here, so a pending {busy} lands on exactly one key and is then reset.
  auto addKey = [&](std::uint8_t code, std::uint8_t scanCode) {
    ScriptItem item;
    item.code = code;
    item.scan = scanCode;
    item.busy = busyPending;
    item.busyTests = busyTests;
    busyPending = false;
    busyTests = 0;
    items.push_back(item);
  };

  std::size_t pos = 0;
  while (pos < text.size()) {
    const char c = text[pos];
    if (c == '\n') {
      ++line;
      column = 1;
      ++pos;
      continue;
    }
    // Not counted as a column, and the line feed does the line step, so CRLF and LF scripts give
    // the same items and positions.
    if (c == '\r') {
      ++pos;
      continue;
    }
    if (c == '{') {
      if (pos + 1 < text.size() && text[pos + 1] == '{') {
        addKey('{', 0);
        pos += 2;
        column += 2;
        continue;
      }
      const std::size_t close = text.find('}', pos);
      const std::size_t nl = text.find('\n', pos);
      // A token must close on its own line; otherwise a stray brace would swallow text up to some
      // later one.
      if (close == std::string_view::npos || (nl != std::string_view::npos && nl < close))
        return fail(line, column, "unclosed '{'");
      const std::string_view token = text.substr(pos + 1, close - pos - 1);
      // Errors in the token point at its opening brace, since column moves past it here: {Esc} at
      // column 1 leaves column at 6.
      const int tokenColumn = column;
      column += static_cast<int>(close - pos + 1);
      pos = close + 1;

      // No key is added, so a {busy} before a comment still waits for the next key.
      if (!token.empty() && token.front() == '#') continue;  // comment
      bool found = false;
      for (const auto& k : kNamedKeys) {
        if (token == k.name) {
          addKey(k.code, k.scan);
          found = true;
          break;
        }
      }
      if (found) continue;
      if (token.size() >= 2 && token[0] == 'F') {
        int n = 0;
        if (ParseNumber(token.substr(1), n) && n >= 1 && n <= 10) {
          // The function keys' scan codes run on from kF1, so F10 gives kF1 + 9.
          addKey(0, static_cast<std::uint8_t>(scan::kF1 + n - 1));
          continue;
        }
      }
      if (token.size() == 5 && token.substr(0, 4) == "Alt-" && token[4] >= 'A' && token[4] <= 'Z') {
        addKey(0, scan::AltLetter(token[4]));
        continue;
      }
      if (token.substr(0, 4) == "Chr ") {
        int n = 0;
        if (!ParseNumber(Trim(token.substr(4)), n) || n < 1 || n > 255)
          return fail(line, tokenColumn, "{Chr N} needs N from 1 to 255");
        addKey(static_cast<std::uint8_t>(n), 0);
        continue;
      }
      if (token == "busy" || token.substr(0, 5) == "busy ") {
        int n = 0;
        // Plain busy leaves an empty argument and n at 0; a second {busy} before the key
        // overwrites the first count.
        const std::string_view arg = Trim(token.substr(4));
        if (!arg.empty() && !ParseNumber(arg, n)) return fail(line, tokenColumn, "{busy N} needs a count");
        busyPending = true;
        busyTests = n;
        continue;
      }
      if (token.substr(0, 5) == "snap ") {
        const std::string_view name = Trim(token.substr(5));
        if (name.empty()) return fail(line, tokenColumn, "{snap NAME} needs a name");
        if (name.find('/') != std::string_view::npos || name.find('\\') != std::string_view::npos ||
            name == "." || name == "..")
          return fail(line, tokenColumn, "a snapshot name cannot hold a path");
        // Bypasses addKey: in {busy}{snap a}x the snapshot is listed first and the x carries the
        // busy mark.
        ScriptItem item;
        item.kind = ScriptItem::Kind::Snap;
        item.snapName = std::string(name);
        items.push_back(std::move(item));
        continue;
      }
      return fail(line, tokenColumn, "unknown token {" + std::string(token) + "}");
    }
    char32_t cp = 0;
    const int len = DecodeUtf8(text, pos, cp);
    if (len == 0) return fail(line, column, "not valid UTF-8");
    std::uint8_t code = 0;
    // Control characters such as a tab pass as their own code; line feed and carriage return never
    // get here.
    if (cp >= 1 && cp < 32) {
      code = static_cast<std::uint8_t>(cp);
    } else if (auto mapped = UnicodeToCode(cp)) {
      code = *mapped;
    } else {
      return fail(line, column, "the character U+" + [&] {
        char buf[16];
        std::snprintf(buf, sizeof buf, "%04X", static_cast<unsigned>(cp));
        return std::string(buf);
      }() + " is not in the code page");
    }
    addKey(code, 0);
    pos += static_cast<std::size_t>(len);
    ++column;
  }
  if (busyPending) return fail(line, column, "{busy} is not followed by a key");
  return true;
}

}  // namespace platform
