/*
 * Feeds a table of browser key events to TranslateBrowserKey and checks the PC code and scan that
 * come back. Each row holds one event and its expected result, and GoogleTest runs the single test
 * body once per row. The rows cover plain text, control codes, keys that have only a scan, Alt
 * combinations and input that must give no key.
 */
#include "platform/frontends/web/browser_keys.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace platform::web {
namespace {

// Separate bits, so a row can join modifiers with |: kCtrl | kAlt | kAltGraph is 2 + 4 + 8 = 14,
// which the test splits back into four flags.
constexpr int kShift = 1, kCtrl = 2, kAlt = 4, kAltGraph = 8;

struct KeyCase {
  // Also becomes the test's name suffix, so it must be unique in the table and hold only letters,
  // digits and underscores.
  const char* name;
  // UTF-8 text or a key's name. The same physical key can differ here: Numpad7 with "Home" expects
  // scan 71, with "7" the character '7'.
  const char* key;
  const char* code;
  int mods;
  int expectCode;  // -1: no key for the program
  // Rows with a non-zero code expect 0 here; Shift-Tab shows the other form, code 0 with scan 15.
  // Not checked when expectCode is -1.
  int expectScan;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in KeyCase's namespace;
// otherwise a failure prints the struct's raw bytes.
void PrintTo(const KeyCase& c, std::ostream* os) { *os << c.name; }

class BrowserKeyTest : public ::testing::TestWithParam<KeyCase> {};

TEST_P(BrowserKeyTest, GivesThePcCodes) {
  const KeyCase& c = GetParam();
  // The flags are positional: shift, ctrl, alt, AltGraph. Mods of 5 (kAlt | kShift) give true,
  // false, true, false.
  BrowserKey k{c.key, c.code, (c.mods & kShift) != 0, (c.mods & kCtrl) != 0, (c.mods & kAlt) != 0,
               (c.mods & kAltGraph) != 0};
  const std::optional<PcKey> pc = TranslateBrowserKey(k);
  if (c.expectCode < 0) {
    EXPECT_FALSE(pc.has_value());
    // Leaves before the checks below, which read a value that these rows must not have.
    return;
  }
  // ASSERT rather than EXPECT: it ends the test here, since dereferencing an empty optional is
  // undefined.
  ASSERT_TRUE(pc.has_value());
  EXPECT_EQ(c.expectCode, pc->code);
  EXPECT_EQ(c.expectScan, pc->scan);
}

// The PC's codes, from its keyboard service's tables: Alt-M is scan 50, Alt-O 24,
// F1 59, Shift-F1 84, Ctrl-F1 94, Alt-F1 104, F11 133, Alt-1 120, Alt-0 129.
INSTANTIATE_TEST_SUITE_P(
    Keys, BrowserKeyTest,
    ::testing::Values(KeyCase{"letter", "d", "KeyD", 0, 'd', 0}, KeyCase{"capital", "D", "KeyD", kShift, 'D', 0},
                      KeyCase{"digit", "7", "Digit7", 0, '7', 0}, KeyCase{"enter", "Enter", "Enter", 0, 13, 0},
                      KeyCase{"ctrl_enter", "Enter", "Enter", kCtrl, 10, 0},
                      KeyCase{"keypad_enter", "Enter", "NumpadEnter", 0, 13, 0},
                      KeyCase{"escape", "Escape", "Escape", 0, 27, 0},
                      KeyCase{"backspace", "Backspace", "Backspace", 0, 8, 0},
                      KeyCase{"ctrl_backspace", "Backspace", "Backspace", kCtrl, 127, 0},
                      KeyCase{"tab", "Tab", "Tab", 0, 9, 0}, KeyCase{"shift_tab", "Tab", "Tab", kShift, 0, 15},
                      KeyCase{"f1", "F1", "F1", 0, 0, 59}, KeyCase{"shift_f1", "F1", "F1", kShift, 0, 84},
                      KeyCase{"ctrl_f1", "F1", "F1", kCtrl, 0, 94}, KeyCase{"alt_f1", "F1", "F1", kAlt, 0, 104},
                      KeyCase{"f10", "F10", "F10", 0, 0, 68}, KeyCase{"f11", "F11", "F11", 0, 0, 133},
                      KeyCase{"f12", "F12", "F12", 0, 0, 134}, KeyCase{"up", "ArrowUp", "ArrowUp", 0, 0, 72},
                      KeyCase{"down", "ArrowDown", "ArrowDown", 0, 0, 80},
                      KeyCase{"left", "ArrowLeft", "ArrowLeft", 0, 0, 75},
                      KeyCase{"ctrl_left", "ArrowLeft", "ArrowLeft", kCtrl, 0, 115},
                      KeyCase{"ctrl_up_has_none", "ArrowUp", "ArrowUp", kCtrl, -1, 0},
                      KeyCase{"home", "Home", "Home", 0, 0, 71}, KeyCase{"end", "End", "End", 0, 0, 79},
                      KeyCase{"page_down", "PageDown", "PageDown", 0, 0, 81},
                      KeyCase{"delete", "Delete", "Delete", 0, 0, 83},
                      KeyCase{"keypad_home_numlock_off", "Home", "Numpad7", 0, 0, 71},
                      KeyCase{"keypad_digit_numlock_on", "7", "Numpad7", 0, '7', 0},
                      KeyCase{"alt_m_micro", "m", "KeyM", kAlt, 0, 50}, KeyCase{"alt_o_ohm", "o", "KeyO", kAlt, 0, 24},
                      KeyCase{"alt_shift_m", "M", "KeyM", kAlt | kShift, 0, 50},
                      KeyCase{"alt_1", "1", "Digit1", kAlt, 0, 120}, KeyCase{"alt_0", "0", "Digit0", kAlt, 0, 129},
                      KeyCase{"alt_minus", "-", "Minus", kAlt, 0, 130},
                      KeyCase{"alt_letter_typing_other_text", "\xC2\xB5", "KeyM", kAlt, 0xE6, 0},
                      KeyCase{"alt_comma_types_the_comma", ",", "Comma", kAlt, ',', 0},
                      KeyCase{"ctrl_c", "c", "KeyC", kCtrl, 3, 0},
                      KeyCase{"altgraph_text", "\xE2\x82\xAC", "KeyE", kCtrl | kAlt | kAltGraph, -1, 0},
                      KeyCase{"altgraph_micro", "\xC2\xB5", "KeyM", kAltGraph, 0xE6, 0},
                      KeyCase{"code_page_letter", "\xC3\xA9", "KeyE", 0, 0x82, 0},
                      KeyCase{"outside_code_page", "\xE2\x82\xAC", "KeyE", 0, -1, 0},
                      KeyCase{"lone_shift", "Shift", "ShiftLeft", kShift, -1, 0},
                      KeyCase{"dead_key", "Dead", "BracketLeft", 0, -1, 0},
                      KeyCase{"malformed_utf8", "\xC3", "KeyA", 0, -1, 0}),
    [](const ::testing::TestParamInfo<KeyCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace platform::web
