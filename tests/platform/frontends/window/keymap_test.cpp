/*
 * Feeds made-up SDL key and text events to a KeyTranslator and compares the bytes a program would
 * read. Key presses and typed text arrive as separate events, so two tables check each path alone.
 * The AltKeys tests then mix them, because an Alt combination can stay pending until a later event
 * or Flush settles what it means.
 */
#include "platform/frontends/window/keymap.h"

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

namespace platform::window {
namespace {

// The callback holds this object's address, so a Typed must stay where it was built: a copy's
// translator would still write to the original. The bytes are declared before the translator and
// so outlive it.
struct Typed {
  std::vector<int> bytes;  // as the program reads them: an extended key gives 0 and its scan code
  KeyTranslator keys{[this](PcKey k) {
    bytes.push_back(k.code);
    if (k.code == 0) bytes.push_back(k.scan);
  }};
};

// Fields not passed are zero, and the scancode stays unknown unless a case needs it, as Alt1 does.
SDL_Keysym Key(SDL_Keycode sym, Uint16 mod = KMOD_NONE, SDL_Scancode scancode = SDL_SCANCODE_UNKNOWN) {
  SDL_Keysym k{};
  k.sym = sym;
  k.mod = mod;
  k.scancode = scancode;
  return k;
}

struct KeyCase {
  const char* name;
  SDL_Keysym key;
  std::vector<int> bytes;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in place of its
// raw bytes.
void PrintTo(const KeyCase& c, std::ostream* os) { *os << c.name; }

class KeyDownTest : public ::testing::TestWithParam<KeyCase> {};

TEST_P(KeyDownTest, GivesThePcCodes) {
  Typed t;
  t.keys.KeyDown(GetParam().key);
  // Without this a lone Alt combination such as AltM could still be pending when the bytes are
  // compared.
  t.keys.Flush();
  EXPECT_EQ(t.bytes, GetParam().bytes);
}

// The name becomes part of the test's name, so each must be unique and hold only letters, digits
// or underscores. An empty list means the key press alone gives nothing.
INSTANTIATE_TEST_SUITE_P(
    Keys, KeyDownTest,
    ::testing::Values(
        KeyCase{"Enter", Key(SDLK_RETURN), {13}}, KeyCase{"KeypadEnter", Key(SDLK_KP_ENTER), {13}},
        KeyCase{"Esc", Key(SDLK_ESCAPE), {27}}, KeyCase{"Backspace", Key(SDLK_BACKSPACE), {8}},
        KeyCase{"Tab", Key(SDLK_TAB), {9}}, KeyCase{"ShiftTab", Key(SDLK_TAB, KMOD_LSHIFT), {0, 15}},
        KeyCase{"F1", Key(SDLK_F1), {0, 59}}, KeyCase{"F10", Key(SDLK_F10), {0, 68}},
        KeyCase{"ShiftF1", Key(SDLK_F1, KMOD_RSHIFT), {0, 84}}, KeyCase{"AltF4", Key(SDLK_F4, KMOD_LALT), {0, 107}},
        KeyCase{"Up", Key(SDLK_UP), {0, 72}}, KeyCase{"Down", Key(SDLK_DOWN), {0, 80}},
        KeyCase{"Left", Key(SDLK_LEFT), {0, 75}}, KeyCase{"Right", Key(SDLK_RIGHT), {0, 77}},
        KeyCase{"PgUp", Key(SDLK_PAGEUP), {0, 73}}, KeyCase{"PgDn", Key(SDLK_PAGEDOWN), {0, 81}},
        KeyCase{"Home", Key(SDLK_HOME), {0, 71}}, KeyCase{"End", Key(SDLK_END), {0, 79}},
        KeyCase{"Ins", Key(SDLK_INSERT), {0, 82}}, KeyCase{"Del", Key(SDLK_DELETE), {0, 83}},
        KeyCase{"CtrlLeft", Key(SDLK_LEFT, KMOD_LCTRL), {0, 115}}, KeyCase{"CtrlC", Key(SDLK_c, KMOD_LCTRL), {3}},
        KeyCase{"KeypadUpWithoutNumLock", Key(SDLK_KP_8), {0, 72}},
        KeyCase{"KeypadDigitWithNumLock", Key(SDLK_KP_8, KMOD_NUM), {}},  // the digit comes as text
        KeyCase{"AltM", Key(SDLK_m, KMOD_LALT), {0, 50}}, KeyCase{"AltO", Key(SDLK_o, KMOD_RALT), {0, 24}},
        KeyCase{"Alt1", Key(SDLK_1, KMOD_LALT, SDL_SCANCODE_1), {0, 120}},
        KeyCase{"PlainLetterTypesText", Key(SDLK_a), {}}),
    [](const ::testing::TestParamInfo<KeyCase>& info) { return std::string(info.param.name); });

struct TextCase {
  const char* name;
  const char* utf8;
  std::vector<int> bytes;
};

void PrintTo(const TextCase& c, std::ostream* os) { *os << c.name; }

class TextInputTest : public ::testing::TestWithParam<TextCase> {};

// No Flush here: plain text has to reach the program at once.
TEST_P(TextInputTest, GivesTheCodePageCodes) {
  Typed t;
  t.keys.TextInput(GetParam().utf8);
  EXPECT_EQ(t.bytes, GetParam().bytes);
}

// For RCaron, C5 99 decodes to U+0159, which is code 169. In the truncated case the lone lead byte
// is dropped but the z after it is kept, giving 122.
INSTANTIATE_TEST_SUITE_P(Text, TextInputTest,
                         ::testing::Values(TextCase{"Ascii", "aB 1", {97, 66, 32, 49}},
                                           TextCase{"RCaron", "\xC5\x99", {169}},          // ř
                                           TextCase{"CCaronCapital", "\xC4\x8C", {128}},   // Č
                                           TextCase{"EAcute", "\xC3\xA9", {130}},          // é
                                           TextCase{"Micro", "\xC2\xB5", {230}},           // µ
                                           TextCase{"MissingCharacterDropped", "\xE2\x82\xAC", {}},  // €
                                           TextCase{"ControlCharacterDropped", "\x01x", {120}},
                                           TextCase{"TruncatedSequenceSkipped", "\xC5z", {122}}),
                         [](const ::testing::TestParamInfo<TextCase>& info) { return std::string(info.param.name); });

TEST(AltKeys, TheKeysOwnTextIsSwallowed) {
  // The desktop types the letter of an Alt combination as text as well.
  Typed t;
  t.keys.KeyDown(Key(SDLK_m, KMOD_LALT));
  t.keys.TextInput("m");
  // With Shift the text is a capital O, which must still count as the key's own text and add no
  // 79.
  t.keys.KeyDown(Key(SDLK_o, KMOD_LALT | KMOD_LSHIFT));
  t.keys.TextInput("O");
  t.keys.Flush();
  EXPECT_EQ(t.bytes, (std::vector<int>{0, 50, 0, 24}));
}

TEST(AltKeys, OtherTextMeansAThirdLevelShift) {
  // Right Alt as AltGr: the key types another character, and that is the key.
  Typed t;
  t.keys.KeyDown(Key(SDLK_e, KMOD_RALT));
  t.keys.TextInput("\xC3\xA9");
  // The text has already replaced the pending combination, so flushing must not add an extended
  // code after 130.
  t.keys.Flush();
  EXPECT_EQ(t.bytes, (std::vector<int>{130}));
}

TEST(AltKeys, APendingCombinationComesBeforeTheNextKey) {
  Typed t;
  t.keys.KeyDown(Key(SDLK_m, KMOD_LALT));
  // Enter itself pushes out the pending Alt+M, which is why the test needs no Flush and expects 0,
  // 50 before 13.
  t.keys.KeyDown(Key(SDLK_RETURN));
  EXPECT_EQ(t.bytes, (std::vector<int>{0, 50, 13}));
}

}  // namespace
}  // namespace platform::window
