#include "fuzz/support/key_answerer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string_view>

#include "platform/machine/key_script.h"
#include "platform/machine/machine.h"

namespace fuzz {

namespace {

using Kind = platform::InputHint::Kind;

// Extended keys a key script can name ({Up}, {F1}, {Alt-M} ...), so that what was
// typed can be written as a script.
constexpr std::uint8_t kScans[] = {72, 80, 75, 77, 73, 81, 71, 79, 82, 83, 59, 60, 61, 62, 63, 64, 65, 66, 67, 68,
                                   50, 24, 30, 18, 46};
// Ordinary keys a user types by mistake or on purpose: the answers of other prompts
// and editing keys (Stray also types any code 1..255 now and then).
constexpr std::string_view kStrayKeys = "\r\x1b\x08\t .-+E0123456789NGCLQYDKUPIOTSFRMVAZ";

std::size_t Length(const std::uint8_t* s, std::size_t capacity) {
  std::size_t n = 0;
  while (n < capacity && s[n] != 0) ++n;
  return n;
}

}  // namespace

std::int64_t SteadyMs() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

void KeyAnswerer::Beat(platform::Machine&) { lastBeat_.store(SteadyMs(), std::memory_order_relaxed); }

void KeyAnswerer::Press(platform::Machine& machine, std::uint8_t code, std::uint8_t scan) {
  machine.PushKey(code, code == 0 ? scan : 0);
  typed_.push_back(TypedKey{code, code == 0 ? scan : std::uint8_t{0}, computing_});
}

void KeyAnswerer::Type(platform::Machine& machine, const std::string& text) {
  for (char c : text) Press(machine, static_cast<std::uint8_t>(c));
}

// The bounds a quarter and an eighth of the time, just above the lower bound most
// often (two to five elements of a kind: few to type, and one can be removed), else
// anywhere.
long KeyAnswerer::Pick(long lo, long hi) {
  if (hi <= lo) return lo;
  const unsigned way = choices_.Next(8);
  const long span = hi - lo;
  if (way <= 1) return lo;
  if (way == 2) return hi;
  if (way <= 5) return lo + 1 + static_cast<long>(choices_.Next(static_cast<unsigned>(std::min<long>(span, 4))));
  return lo + static_cast<long>(choices_.Next(static_cast<unsigned>(std::min<long>(span, 65535) + 1)));
}

void KeyAnswerer::Stray(platform::Machine& machine) {
  switch (choices_.Next(6)) {
    case 0: Press(machine, 0, kScans[choices_.Next(sizeof kScans)]); break;
    case 1: Press(machine, static_cast<std::uint8_t>(1 + choices_.Next(255))); break;
    case 2: Press(machine, static_cast<std::uint8_t>('a' + choices_.Next(26))); break;
    default: Press(machine, static_cast<std::uint8_t>(kStrayKeys[choices_.Next(kStrayKeys.size())])); break;
  }
}

void KeyAnswerer::TypeInteger(platform::Machine& machine, const platform::InputHint& hint, bool digitsField) {
  const long lo = static_cast<long>(std::ceil(hint.lo + 1e-9));
  const long hi = static_cast<long>(std::floor(hint.hi - 1e-9));
  if (digitsField && choices_.OneIn(10)) {
    Press(machine, 13);  // Enter alone: the old value where the field keeps one
    return;
  }
  const long value = Pick(std::max(lo, -99999L), std::min(hi, 999999L));
  const std::string text = std::to_string(value);
  Type(machine, text);
  // A digit field ends by itself after its last digit; Enter ends a shorter number.
  if (!digitsField || static_cast<int>(text.size()) < hint.digits) Press(machine, 13);
}

void KeyAnswerer::TypeReal(platform::Machine& machine, const platform::InputHint& hint) {
  double lo = hint.lo;
  double hi = hint.hi;
  double value = 0;
  if (choices_.OneIn(3) && std::isfinite(hi - lo) && hi - lo < 1e6) {
    value = lo + (hi - lo) * (1 + static_cast<double>(choices_.Next(999))) / 1000.0;
  } else {
    // A mantissa and a power of ten, signed where the field takes negative values.
    const double mantissa = 1 + static_cast<double>(choices_.Next(900)) / 100.0;
    const int exponent = static_cast<int>(choices_.Next(13)) - 6;
    value = mantissa * std::pow(10.0, exponent);
    if (lo < 0 && choices_.OneIn(2)) value = -value;
    if (!(value > lo && value < hi)) value = lo < 1 && hi > 1 ? 1.0 : (lo + hi) / 2;
  }
  char text[40];
  switch (choices_.Next(3)) {
    case 0: std::snprintf(text, sizeof text, "%g", value); break;
    case 1: std::snprintf(text, sizeof text, "%.3E", value); break;
    default: std::snprintf(text, sizeof text, "%.6f", value); break;
  }
  Type(machine, text);
  Press(machine, 13);
}

void KeyAnswerer::TypeName(platform::Machine& machine) {
  const unsigned way = choices_.Next(4);
  if (way == 0) {
    Press(machine, 0, platform::scan::kUp);  // the list: move about and take one
    const unsigned moves = choices_.Next(4);
    constexpr std::uint8_t kMoves[] = {72, 80, 75, 77};
    for (unsigned i = 0; i < moves; ++i) Press(machine, 0, kMoves[choices_.Next(4)]);
    Press(machine, 13);
    return;
  }
  std::string name;
  if (way <= 2 && !style_.names.empty()) {
    name = style_.names[choices_.Next(static_cast<unsigned>(style_.names.size()))];
  } else {
    const unsigned length = 1 + choices_.Next(8);
    for (unsigned i = 0; i < length; ++i) name += static_cast<char>("ABCXYZ019!_~"[choices_.Next(12)]);
  }
  Type(machine, name);
  Press(machine, 13);
}

void KeyAnswerer::Answer(platform::Machine& machine, const platform::InputHint& hint) {
  switch (hint.kind) {
    case Kind::Keys: {
      std::size_t codes = Length(hint.keys.data(), hint.keys.size());
      // Quit, the main menu's last key, now and then only: the run goes on.
      const bool menu = std::string_view(reinterpret_cast<const char*>(hint.keys.data()), codes) == style_.menuKeys;
      if (menu && codes > 1 && !choices_.OneIn(style_.quitOneIn)) --codes;
      const std::size_t scans = Length(hint.scans.data(), hint.scans.size());
      if (codes + scans == 0) break;
      const unsigned i = choices_.Next(static_cast<unsigned>(codes + scans));
      if (i < codes) Press(machine, hint.keys[i]);
      else Press(machine, 0, hint.scans[i - codes]);
      return;
    }
    case Kind::Integer: TypeInteger(machine, hint, false); return;
    case Kind::Digits: TypeInteger(machine, hint, true); return;
    case Kind::Real: TypeReal(machine, hint); return;
    case Kind::Name: TypeName(machine); return;
    case Kind::Any: break;
  }
  Stray(machine);
}

void KeyAnswerer::WaitForKey(platform::Machine& machine) {
  Beat(machine);
  computing_ = false;
  polls_ = 0;
  const platform::InputHint& hint = machine.Expected();
  if (!style_.menuPlan.empty() && hint.kind == Kind::Keys &&
      std::string_view(reinterpret_cast<const char*>(hint.keys.data())) == style_.menuKeys) {
    // The main menu of a planned run: its next command, or the end.
    if (planStep_ >= style_.menuPlan.size()) {
      ended_ = true;
      throw platform::KeysExhausted{};
    }
    Press(machine, static_cast<std::uint8_t>(style_.menuPlan[planStep_++]));
    return;
  }
  if (choices_.Done()) {
    ended_ = true;
    throw platform::KeysExhausted{};
  }
  if (style_.strayOneIn != 0 && choices_.OneIn(style_.strayOneIn)) Stray(machine);
  else Answer(machine, hint);
}

bool KeyAnswerer::EndIfDone() {
  if (!choices_.Done()) return false;
  // The keys have ended while the program computes: the run ends at this test.
  ended_ = true;
  RequestHalt(0);
  return true;
}

void KeyAnswerer::Poll(platform::Machine& machine) {
  Beat(machine);
  if (!machine.ScriptKeysTyped()) return;
  if (!computing_) {
    computing_ = true;
    polls_ = 0;
    if (EndIfDone()) return;
    patience_ = style_.patience[choices_.Next(static_cast<unsigned>(style_.patience.size()))];
    return;
  }
  if (++polls_ < patience_) return;
  polls_ = 0;
  if (EndIfDone()) return;
  if (choices_.OneIn(2)) Press(machine, 27);  // Esc ends a long run
  else Stray(machine);
  patience_ = style_.patience[choices_.Next(static_cast<unsigned>(style_.patience.size()))];
}

}  // namespace fuzz
