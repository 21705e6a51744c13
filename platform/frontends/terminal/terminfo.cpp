/*
 * Looks up the terminal type named by TERM in the terminfo database and copies its control
 * sequences, colour count and key bytes into a TerminalDescription. setupterm has to succeed
 * before any capability is read, since the lookups use the terminal it selects. A missing
 * capability becomes an empty string or a fallback; a missing cursor placement makes the load
 * fail.
 */
#include "platform/frontends/terminal/terminfo.h"

#include <curses.h>
#include <term.h>

#include <cstdlib>

#include "platform/machine/key_script.h"

namespace platform::terminal {

namespace {

std::string Capability(const char* name) {
  const char* s = tigetstr(name);
  // The library returns null for an absent capability and -1 for a name that is not a string
  // capability; both become an empty string.
  if (s == nullptr || s == reinterpret_cast<const char*>(-1)) return {};
  return s;
}

std::string CapabilityOr(const char* name, const char* fallback) {
  std::string s = Capability(name);
  return s.empty() ? std::string(fallback) : s;
}

void AddKey(std::vector<KeySequence>& keys, const char* name, PcKey key) {
  std::string bytes = Capability(name);
  // Only multi-byte sequences and the Backspace key are worth a table entry; single
  // bytes decode as themselves.
  if (bytes.size() >= 2 || (std::string(name) == "kbs" && bytes.size() == 1)) keys.push_back({bytes, key});
}

}  // namespace

bool LoadTerminalDescription(int fd, TerminalDescription& out, std::string& why) {
  const char* term = std::getenv("TERM");
  if (term == nullptr || *term == '\0') {
    why = "TERM is not set, so the terminal's kind is unknown";
    return false;
  }
  int error = 0;
  if (setupterm(nullptr, fd, &error) != OK) {
    why = std::string("the terminal type '") + term + "' is not in the terminfo database";
    return false;
  }
  if (Capability("cup").empty()) {
    why = std::string("the terminal type '") + term + "' cannot place its cursor";
    return false;
  }
  out.name = term;
  out.enterScreen = Capability("smcup");
  out.leaveScreen = Capability("rmcup");
  out.keypadOn = Capability("smkx");
  out.keypadOff = Capability("rmkx");
  out.cursorHidden = Capability("civis");
  out.cursorShown = Capability("cnorm");
  out.attributesOff = CapabilityOr("sgr0", "\x1b[m");
  out.clearScreen = CapabilityOr("clear", "\x1b[H\x1b[2J");
  out.ringBell = CapabilityOr("bel", "\a");
  // The library answers with a negative number when the count is absent, which is stored as 0.
  const int colours = tigetnum("colors");
  out.colours = colours > 0 ? colours : 0;

  using namespace scan;
  auto& k = out.keys;
  // Each entry pairs a character code with a scan code; keys without a character carry code 0.
  // Entries are appended, so the caller passes a description whose key list is empty.
  AddKey(k, "kcuu1", {0, kUp});
  AddKey(k, "kcud1", {0, kDown});
  AddKey(k, "kcub1", {0, kLeft});
  AddKey(k, "kcuf1", {0, kRight});
  AddKey(k, "khome", {0, kHome});
  AddKey(k, "kend", {0, kEnd});
  AddKey(k, "kpp", {0, kPgUp});
  AddKey(k, "knp", {0, kPgDn});
  AddKey(k, "kich1", {0, kIns});
  AddKey(k, "kdch1", {0, kDel});
  AddKey(k, "kcbt", {0, 15});
  AddKey(k, "kent", {13, 0});
  AddKey(k, "kbs", {8, 0});
  static constexpr const char* kFunctionKeys[] = {"kf1", "kf2", "kf3", "kf4", "kf5",
                                                  "kf6", "kf7", "kf8", "kf9", "kf10"};
  // Relies on consecutive scan codes from kF1: kf10 has i = 9 and gets kF1 + 9.
  for (int i = 0; i < 10; ++i) AddKey(k, kFunctionKeys[i], {0, static_cast<std::uint8_t>(kF1 + i)});
  return true;
}

}  // namespace platform::terminal
