/*
 * Checks that the keys typed for an input hint are ones the hint allows, and that recorded choices
 * replay to the same values. AnswerText joins the parts: seeded choices feed an answerer, which
 * becomes the machine's frontend before the hint is announced and a key is awaited. Seeds run over
 * a fixed range, so a failure recurs on the next run.
 */
#include "fuzz/support/key_answerer.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/machine/machine.h"

namespace fuzz {
namespace {

using Hint = platform::InputHint;

// The keys one answer to `hint` types, as a text (an extended key as '^' and its scan code).
std::string AnswerText(const Hint& hint, std::uint64_t seed) {
  platform::Machine machine;
  SeededChoices choices(seed, 1000);
  AnswerStyle style;
  // The number tests parse the whole text, so no stray key may be mixed into the answer.
  style.strayOneIn = 0;
  KeyAnswerer answerer(choices, style);
  machine.SetFrontend(&answerer);
  machine.Expect(hint);
  answerer.WaitForKey(machine);
  std::string text;
  for (const TypedKey& key : answerer.Typed()) {
    if (key.code == 0) text += '^' + std::string(1, static_cast<char>(key.scan));
    else text += static_cast<char>(key.code);
  }
  return text;
}

struct FieldCase {
  const char* name;
  Hint hint;
};

class FieldAnswers : public ::testing::TestWithParam<FieldCase> {};

// A number field's answer is a number within its bounds ended by Enter, or (a field
// of digits) one that fills the field, or Enter alone.
TEST_P(FieldAnswers, LieWithinTheFieldsBounds) {
  const Hint& hint = GetParam().hint;
  for (std::uint64_t seed = 1; seed <= 300; ++seed) {
    std::string text = AnswerText(hint, seed);
    SCOPED_TRACE(text);
    const bool digits = hint.kind == Hint::Kind::Digits;
    // Enter alone leaves no number to hold against the bounds.
    if (digits && text == "\r") continue;
    // Without Enter, only a full field passes: with three digits "007" is accepted, while "7"
    // needs its Enter.
    if (!text.empty() && text.back() == '\r') text.pop_back();
    else ASSERT_TRUE(digits && static_cast<int>(text.size()) == hint.digits);
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    // strtod stops at the first character it cannot use, so this rejects text such as "12x".
    ASSERT_EQ(*end, '\0');
    // Both bounds are exclusive: -1 and 10 admit the integers 0 to 9.
    EXPECT_GT(value, hint.lo);
    EXPECT_LT(value, hint.hi);
  }
}

INSTANTIATE_TEST_SUITE_P(Fields, FieldAnswers,
                         ::testing::Values(FieldCase{"small_int", Hint::Number(Hint::Kind::Integer, -1, 10)},
                                           FieldCase{"count", Hint::Number(Hint::Kind::Integer, 0, 50)},
                                           FieldCase{"positive_real", Hint::Number(Hint::Kind::Real, 0, 1e30)},
                                           FieldCase{"signed_real", Hint::Number(Hint::Kind::Real, -1e4, 1e4)},
                                           FieldCase{"fraction", Hint::Number(Hint::Kind::Real, 0, 1)},
                                           FieldCase{"node", Hint::Number(Hint::Kind::Digits, 0, 51, 3)},
                                           FieldCase{"element_number", Hint::Number(Hint::Kind::Digits, -1, 3, 3)}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ChoiceAnswers, AreKeysOfTheChoice) {
  for (std::uint64_t seed = 1; seed <= 100; ++seed) {
    const std::string text = AnswerText(Hint::OneOf("YN\r", "\x48"), seed);
    EXPECT_TRUE(text == "Y" || text == "N" || text == "\r" || text == "^\x48") << text;
  }
}

// With a budget of zero choices the first wait must throw instead of typing a key.
TEST(ChoiceAnswers, EndTheKeysWhenTheChoicesAreSpent) {
  platform::Machine machine;
  SeededChoices choices(1, 0);
  KeyAnswerer answerer(choices, AnswerStyle{});
  machine.SetFrontend(&answerer);
  EXPECT_THROW(answerer.WaitForKey(machine), platform::KeysExhausted);
  EXPECT_TRUE(answerer.KeysEnded());
}

TEST(RecordedChoices, MakeTheBytesThatChooseTheSame) {
  SeededChoices seeded(42, 100);
  std::vector<unsigned> made;
  // The ranges lie on both sides of one byte: 256 outcomes fit in it, 300 and 65536 do not, and 1
  // leaves nothing to choose.
  for (unsigned n : {2u, 256u, 7u, 300u, 65536u, 1u, 9u}) made.push_back(seeded.Next(n));
  ByteChoices bytes(seeded.Recorded().data(), seeded.Recorded().size());
  std::vector<unsigned> again;
  // The ranges must come in the same order as before, because the bytes carry only the choices
  // made for them.
  for (unsigned n : {2u, 256u, 7u, 300u, 65536u, 1u, 9u}) again.push_back(bytes.Next(n));
  EXPECT_EQ(made, again);
  // Replaying must also use up the recording, with no bytes left over.
  EXPECT_TRUE(bytes.Done());
}

}  // namespace
}  // namespace fuzz
