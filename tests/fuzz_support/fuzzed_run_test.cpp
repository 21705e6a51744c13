#include <gtest/gtest.h>

#include "fuzz/support/program_run.h"

namespace fuzz {
namespace {

struct Typing {
  std::vector<TypedKey> typed;
  std::vector<std::uint8_t> recorded;
  RunOutcome outcome;
};

Typing Seeded(const ProgramUnderTest& program, ScratchFolder& folder, std::uint64_t seed) {
  SeededChoices choices(seed, 400);
  const RunStart start = ChooseStart(program, choices);
  Typing t;
  t.outcome = RunFuzzed(program, folder, start, choices, AnswerStyle{}, "test");
  t.typed = t.outcome.typed;
  t.recorded = choices.Recorded();
  return t;
}

bool SameKeys(const std::vector<TypedKey>& a, const std::vector<TypedKey>& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (a[i].code != b[i].code || a[i].scan != b[i].scan || a[i].busy != b[i].busy) return false;
  return true;
}

// A run found by its seed is the same run again, and the same run once more from
// the bytes it recorded (the regression file of the program's key target).
TEST(FuzzedRuns, ReplayFromTheirSeedAndFromTheirRecordedChoices) {
  for (const ProgramUnderTest* program : {&Kwel(), &Puxan(), &Zepin()}) {
    ScratchFolder folder("test-" + program->name);
    for (std::uint64_t seed = 1; seed <= 12; ++seed) {
      SCOPED_TRACE(program->name + " seed " + std::to_string(seed));
      const Typing first = Seeded(*program, folder, seed);
      const Typing second = Seeded(*program, folder, seed);
      EXPECT_TRUE(SameKeys(first.typed, second.typed));
      ByteChoices bytes(first.recorded.data(), first.recorded.size());
      const RunStart start = ChooseStart(*program, bytes);
      const RunOutcome replayed = RunFuzzed(*program, folder, start, bytes, AnswerStyle{}, "test replay");
      EXPECT_TRUE(SameKeys(first.typed, replayed.typed));
      EXPECT_EQ(first.outcome.status, replayed.status);
    }
  }
}

platform::ScriptItem Key(char c) {
  platform::ScriptItem item;
  item.code = static_cast<std::uint8_t>(c);
  return item;
}

// Keys that end while the program runs towards a far time (t = 1E19, which only Esc
// ends) end the run at its next key test.
TEST(FuzzedRuns, EndWhenTheirKeysEndDuringALongRun) {
  ScratchFolder folder("test-long-run");
  RunStart start;
  start.what = "a numeric result at t = 1E19";
  for (char c : std::string("DRECTIFY\rN1E19\r")) start.keys.push_back(Key(c));
  SeededChoices none(1, 0);
  const RunOutcome outcome = RunFuzzed(Kwel(), folder, start, none, AnswerStyle{}, "test");
  EXPECT_TRUE(outcome.keysEnded);
  EXPECT_EQ(outcome.status, 0);
}

}  // namespace
}  // namespace fuzz
