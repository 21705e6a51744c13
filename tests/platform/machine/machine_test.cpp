/*
 * Drives a Machine with a parsed key script, a small front-end or both, and checks which keys
 * arrive, in what order and how the run ends. Script's keys come first, then those a front-end
 * pushes from Poll, and ReadKey throws KeysExhausted once neither has more. Other tests read back
 * the echoed line, the tones and the snapshot files that the same calls leave behind. The
 * front-ends defined here type a key, ask for a halt or throw, and RunOnMachine turns each ending
 * into an exit status.
 */
#include "platform/machine/machine.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <unistd.h>
#include <string>

#include "platform/frontends/module/frontend_boundary.h"
#include "platform/run/runner.h"

namespace {

using platform::Machine;
using platform::MachineOptions;

// The parser writes straight into the options' script. The directory matters only to scripts that
// contain a snap.
MachineOptions Script(const std::string& text, const std::string& snapDir = ".") {
  MachineOptions o;
  platform::KeyScriptError error;
  EXPECT_TRUE(platform::ParseKeyScript(text, o.script, error)) << error.Text();
  o.snapDirectory = snapDir;
  return o;
}

// A plain key takes one read and an extended key two. With the script used up and no front-end
// set, the next read throws instead of blocking.
TEST(Machine, ExtendedKeysArriveAsZeroThenScanCode) {
  Machine m(Script("a{Up}"));
  EXPECT_EQ('a', m.ReadKey());
  EXPECT_EQ(0, m.ReadKey());
  EXPECT_EQ(72, m.ReadKey());
  EXPECT_THROW(m.ReadKey(), platform::KeysExhausted);
}

TEST(Machine, ScriptKeysWaitForAReadUnlessMarkedBusy) {
  // The first test meets x, which is not busy, and so does not use up any of y's count. After x is
  // read, y stays hidden for two tests and shows at the third; z has no count and shows at the
  // first test.
  Machine m(Script("x{busy 2}y{busy}z"));
  EXPECT_FALSE(m.KeyPressed()) << "a plain key arrives only when the program waits";
  EXPECT_EQ('x', m.ReadKey());
  EXPECT_FALSE(m.KeyPressed());
  EXPECT_FALSE(m.KeyPressed());
  EXPECT_TRUE(m.KeyPressed()) << "the third test finds the busy key";
  EXPECT_TRUE(m.KeyPressed()) << "key tests do not consume";
  EXPECT_EQ('y', m.ReadKey());
  EXPECT_TRUE(m.KeyPressed());
  EXPECT_EQ('z', m.ReadKey());
}

// A front-end that types one key of its own at the first chance it gets.
class TypingFrontend : public platform::Frontend {
 public:
  std::string Name() const override { return "typing"; }
  // The flag limits this to a single key. Without it each poll would push another u, and the
  // script would never be seen to run out.
  void Poll(Machine& m) override {
    ++polls;
    if (!typed) {
      typed = true;
      m.PushKey('u');
    }
  }
  // There is nothing more to type, so a wait could not end. The exception passes through ReadKey
  // to the test.
  void WaitForKey(Machine&) override { throw platform::KeysExhausted{}; }
  bool typed = false;
  int polls = 0;
};

TEST(Machine, TheUsersKeysFollowTheScript) {
  // The poll made by KeyPressed already pushes u, yet the answer is false while a and b are still
  // to be read.
  Machine m(Script("ab"));
  TypingFrontend user;
  m.SetFrontend(&user);
  EXPECT_FALSE(m.KeyPressed()) << "the user's key waits behind the script";
  EXPECT_EQ('a', m.ReadKey());
  EXPECT_EQ('b', m.ReadKey());
  EXPECT_EQ('u', m.ReadKey());
  EXPECT_GT(user.polls, 0) << "the front-end is polled while the script types";
  EXPECT_THROW(m.ReadKey(), platform::KeysExhausted);
}

TEST(Machine, SnapshotsLeftAtTheEndOfTheScriptDoNotHoldTheUsersKeys) {
  const auto dir = std::filesystem::temp_directory_path() / ("machine_user_keys_test_" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  // After a, only the snapshot is left in the script. It must neither hide u from KeyPressed nor
  // be dropped, so the file is looked for after the read that returns u.
  Machine m(Script("a{snap last}", dir.string()));
  TypingFrontend user;
  m.SetFrontend(&user);
  EXPECT_EQ('a', m.ReadKey());
  EXPECT_TRUE(m.KeyPressed()) << "a computation that tests for keys sees the user's key";
  EXPECT_EQ('u', m.ReadKey());
  EXPECT_TRUE(std::filesystem::exists(dir / "last.txt")) << "taken when the program waited";
  std::filesystem::remove_all(dir);
}

// The test for the one key that ends a long computation takes that key and leaves
// the others, in their order, for the next prompt; busy keys reach it behind keys
// already waiting.
TEST(Machine, TakingAWaitingKeyLeavesTheOthers) {
  // Every call counts as one key test. The first brings in x, the second uses up the one empty
  // test, the third and fourth each take an Esc, and the fifth finds only x.
  Machine m(Script("{busy}x{busy 1}{Esc}{busy}{Esc}"));
  EXPECT_FALSE(m.TakeWaitingKey(27)) << "x arrives and stays";
  EXPECT_FALSE(m.TakeWaitingKey(27)) << "one empty test before the Esc";
  EXPECT_TRUE(m.TakeWaitingKey(27));
  EXPECT_TRUE(m.TakeWaitingKey(27)) << "the next busy Esc, found behind x";
  EXPECT_FALSE(m.TakeWaitingKey(27));
  EXPECT_EQ('x', m.ReadKey());
  EXPECT_THROW(m.ReadKey(), platform::KeysExhausted);
}

// A front-end that types an extended key whose scan code equals Esc's code.
class ExtendedTyping : public platform::Frontend {
 public:
  std::string Name() const override { return "extended"; }
  void Poll(Machine& m) override {
    // Counts every poll but pushes only at the first, so the test can check the number of polls
    // and still find a single key waiting.
    if (polls++ == 0) m.PushKey(0, 27);
  }
  void WaitForKey(Machine&) override { throw platform::KeysExhausted{}; }
  int polls = 0;
};

// The key waits as the pair 0 and 27. A search that compared single bytes would take the 27 and
// leave a lone 0, and the program would then take the next key for a scan code.
TEST(Machine, TakingAWaitingKeyPollsTheFrontEndAndSkipsScanCodes) {
  Machine m;
  ExtendedTyping user;
  m.SetFrontend(&user);
  EXPECT_FALSE(m.TakeWaitingKey(27)) << "a scan code is no key of its own";
  EXPECT_FALSE(m.TakeWaitingKey(27));
  EXPECT_EQ(2, user.polls) << "every test lets the front-end present and take events, keys waiting or not";
  EXPECT_EQ(0, m.ReadKey());
  EXPECT_EQ(27, m.ReadKey());
}

TEST(Machine, ReadLineEchoesEditsAndEnds) {
  // Traced: 1 and 2 are typed, Bksp removes the 2, 3 follows, Up adds nothing, and x makes 13x.
  // The echo starts at column 5 of row 25, and the scroll at Enter moves it to row 24, with column
  // 8 blank.
  Machine m(Script("12{Bksp}3{Up}x{Enter}"));
  m.Text().GotoXY(5, 25);
  EXPECT_EQ("13x", m.ReadLine());
  EXPECT_EQ(1, m.Text().WhereX());
  EXPECT_EQ(25, m.Text().WhereY()) << "Enter on row 25 scrolls";
  EXPECT_EQ('1', m.Text().At(5, 24).ch);
  EXPECT_EQ('3', m.Text().At(6, 24).ch);
  EXPECT_EQ('x', m.Text().At(7, 24).ch);
  EXPECT_EQ(' ', m.Text().At(8, 24).ch);
}

TEST(Machine, ReadLineHoldsAtMost127Characters) {
  // The last three of the 130 digits are dropped, and Enter still ends the line.
  Machine m(Script(std::string(130, '7') + "{Enter}"));
  EXPECT_EQ(std::string(127, '7'), m.ReadLine());
}

// A tone's length is the delay that passes between its Sound and the next Sound or NoSound. The
// 900 Hz tone has no delay after it and is still recorded, with 0 ms.
TEST(Machine, TonesAreTimedByDelays) {
  Machine m;
  m.Sound(220);
  m.Delay(150);
  m.NoSound();
  m.Sound(700);
  m.Delay(15);
  m.Sound(900);  // a new tone ends the old one
  m.NoSound();
  ASSERT_EQ(3u, m.Tones().size());
  EXPECT_EQ(220, m.Tones()[0].hz);
  EXPECT_EQ(150, m.Tones()[0].ms);
  EXPECT_EQ(15, m.Tones()[1].ms);
  EXPECT_EQ(0, m.Tones()[2].ms);
}

TEST(Machine, SnapshotsAreTakenWhenTheProgramWaits) {
  const auto dir = std::filesystem::temp_directory_path() / ("machine_snap_test_" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  Machine m(Script("{snap first}a{snap second}", dir.string()));
  m.Text().Write("before");
  EXPECT_EQ('a', m.ReadKey());
  m.Text().Write(" after");
  // This read finds the second snapshot before it finds that no key is left, so the file is
  // written although the call throws.
  EXPECT_THROW(m.ReadKey(), platform::KeysExhausted);
  std::ifstream first(dir / "first.txt");
  std::string line;
  std::getline(first, line);
  EXPECT_EQ("before", line);
  std::ifstream second(dir / "second.txt");
  std::getline(second, line);
  EXPECT_EQ("before after", line);
  EXPECT_TRUE(std::filesystem::exists(dir / "second.attr"));
  // A size above 100 bytes rules out an empty or barely started image file; the picture itself is
  // not compared.
  EXPECT_GT(std::filesystem::file_size(dir / "second.png"), 100u);
  std::filesystem::remove_all(dir);
}

TEST(Runner, HaltAndKeysRunningOutGiveTheirStatus) {
  Machine a(Script("q"));
  EXPECT_EQ(0, platform::RunOnMachine(a, [](Machine& m) {
              while (m.ReadKey() != 'q') {
              }
              throw platform::ProgramHalt{0};
            }));
  Machine b(Script("x"));
  EXPECT_EQ(platform::kExitKeysRanOut, platform::RunOnMachine(b, [](Machine& m) {
              // The loop has no exit of its own: only the exception from ReadKey ends it, and
              // RunOnMachine turns that into the status.
              for (;;) m.ReadKey();
            }));
}

// A front-end that asks for the end of the run (a closed window, a hung-up
// terminal) while the program waits for a key, tests for one or delays: the run
// ends with the status asked for, and the front-end itself throws nothing (the
// machine throws once it has returned) and is stopped.
class HaltingFrontend final : public platform::Frontend {
 public:
  enum class At { Wait, Poll, Delay };
  explicit HaltingFrontend(At at) : at_(at) {}
  std::string Name() const override { return "halting"; }
  void Stop(Machine&) override { stopped = true; }
  void WaitForKey(Machine&) override { Ask(At::Wait); }
  void Poll(Machine&) override { Ask(At::Poll); }
  void Delay(Machine&, int) override { Ask(At::Delay); }
  int returnsAfterHalt = 0;
  bool stopped = false;

 private:
  // Looks at Halting before asking, so the call that makes the request is not counted. In the
  // other order every request would count itself as a call after the halt.
  void Ask(At at) {
    if (Halting()) ++returnsAfterHalt;  // called again after asking: the machine missed it
    if (at == at_) RequestHalt(7);
  }
  At at_;
};

TEST(Runner, AFrontEndAsksForTheEndAndTheMachineEndsTheRun) {
  for (const auto at : {HaltingFrontend::At::Wait, HaltingFrontend::At::Poll, HaltingFrontend::At::Delay}) {
    Machine m(Script(""));
    HaltingFrontend frontend(at);
    m.SetFrontend(&frontend);
    int afterwards = 0;
    const int status = platform::RunOnMachine(m, [&](Machine& machine) {
      // KeyPressed leads to Poll and Delay to the front-end's Delay, so those two cases end inside
      // this loop. The Wait case runs through all three rounds and ends in ReadKey.
      for (int i = 0; i < 3; ++i) {
        machine.KeyPressed();
        machine.Delay(5);
      }
      machine.ReadKey();
      ++afterwards;
    });
    EXPECT_EQ(7, status) << static_cast<int>(at);
    EXPECT_EQ(0, afterwards) << "the program's body is left at once";
    EXPECT_EQ(0, frontend.returnsAfterHalt);
    EXPECT_TRUE(frontend.stopped);
  }
}

// A front-end behind the module boundary: an exception inside it, of any type and
// in any call, ends the run with status 1 instead of leaving the module, a halt it
// asks for is passed on, and Stop still reaches it.
class FailingFrontend final : public platform::Frontend {
 public:
  enum class Fails { InWait, InPollNotStd, Never };
  // The flag belongs to the test, because the front-end is handed over to the boundary and the
  // test keeps no pointer to it.
  explicit FailingFrontend(Fails fails, bool* stopped) : fails_(fails), stopped_(stopped) {}
  std::string Name() const override { return "failing"; }
  void Stop(Machine&) override { *stopped_ = true; }
  void WaitForKey(Machine&) override {
    if (fails_ == Fails::InWait) throw std::runtime_error("no memory left");
    RequestHalt(5);
  }
  void Poll(Machine&) override {
    // An int is not a std::exception, so a handler for that type alone would let it through.
    if (fails_ == Fails::InPollNotStd) throw 42;
  }

 private:
  Fails fails_;
  bool* stopped_;
};

TEST(Runner, NoExceptionLeavesTheModuleBoundary) {
  const struct {
    FailingFrontend::Fails fails;
    int status;
  } cases[] = {{FailingFrontend::Fails::InWait, 1}, {FailingFrontend::Fails::InPollNotStd, 1},
               {FailingFrontend::Fails::Never, 5}};
  for (const auto& c : cases) {
    bool stopped = false;
    platform::FrontendBoundary boundary(std::make_unique<FailingFrontend>(c.fails, &stopped));
    Machine m(Script(""));
    m.SetFrontend(&boundary);
    // The failing poll is met in KeyPressed, the failing wait and the halt with 5 only in ReadKey.
    const int status = platform::RunOnMachine(m, [](Machine& machine) {
      machine.KeyPressed();
      machine.ReadKey();
    });
    EXPECT_EQ(c.status, status) << static_cast<int>(c.fails);
    EXPECT_TRUE(stopped);
  }
}

std::unique_ptr<platform::Frontend> ThrowingMake(const platform::ProgramInfo&, std::string&) {
  throw std::runtime_error("no display");
}
std::unique_ptr<platform::Frontend> RefusingMake(const platform::ProgramInfo&, std::string& why) {
  why = "no terminal";
  return nullptr;
}

TEST(Runner, AModuleThatFailsToStartSaysWhy) {
  platform::ProgramInfo info;
  std::string why;
  // The text of a thrown exception gets a prefix, while a reason given along with a null result is
  // passed on unchanged. The second call reuses why, so its text must replace the first.
  EXPECT_EQ(nullptr, platform::MakeAtBoundary<&ThrowingMake>(info, why));
  EXPECT_EQ("it failed to start: no display", why);
  EXPECT_EQ(nullptr, platform::MakeAtBoundary<&RefusingMake>(info, why));
  EXPECT_EQ("no terminal", why);
}

TEST(Runner, Options) {
  platform::RunOptions o;
  std::string error;
  EXPECT_TRUE(platform::ParseRunOptions({"--display=headless", "--keys=s.txt", "--adapter=ega-mono", "--screen=z"}, o,
                                        error));
  EXPECT_EQ(platform::Display::Headless, o.display);
  EXPECT_EQ("s.txt", o.keysFile);
  EXPECT_EQ(platform::GraphicsDevice::Adapter::EgaMono, o.adapter);
  EXPECT_EQ("z", o.screenFile);
  // Two unknown values, an unknown option and an empty file name are refused, each parsed into
  // fresh options.
  for (const char* bad : {"--display=tv", "--adapter=mda", "--frobnicate", "--keys="}) {
    platform::RunOptions p;
    EXPECT_FALSE(platform::ParseRunOptions({bad}, p, error)) << bad;
  }
}

}  // namespace
