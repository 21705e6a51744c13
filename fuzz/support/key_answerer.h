// The front-end of a fuzzed run: it answers every prompt with keys made from its
// choices, mostly the answers the prompt takes (a key of the choice, a number within
// the field's bounds, an existing file name), so that long dialogues are finished,
// sometimes a key at random.  While the program computes it now and then presses a
// key, as a user would.  When the choices are spent the keys have ended: a program
// that waits for a key then ends as a headless run does (KeysExhausted), and one
// that computes ends at its next key test, as when the window is closed.
#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz/support/choices.h"
#include "platform/machine/frontend.h"
#include "platform/machine/input_hint.h"

namespace fuzz {

std::int64_t SteadyMs();

// One key as the generator pressed it.
struct TypedKey {
  std::uint8_t code = 0;
  std::uint8_t scan = 0;
  bool busy = false;  // pressed while the program computed
};

struct AnswerStyle {
  unsigned strayOneIn = 8;         // a key at random instead of an answer, once in so many
  unsigned quitOneIn = 16;         // the main menu's Quit once in so many of its answers
  // While the program computes, a key is pressed after one of these numbers of key
  // tests (Esc half of the time): a graph of 510 columns runs to its end with the
  // longer ones, a run up to a far time is stopped.
  std::vector<int> patience = {24, 600, 1500};
  std::string menuKeys;            // the main menu's keys ...
  std::string menuPlan;            // ... answered in this order when given (then the keys end)
  std::vector<std::string> names;  // file names the folder holds, without extension
};

class KeyAnswerer final : public platform::Frontend {
 public:
  KeyAnswerer(Choices& choices, AnswerStyle style) : choices_(choices), style_(std::move(style)) {
    lastBeat_.store(SteadyMs());
  }

  std::string Name() const override { return "key fuzzer"; }
  void WaitForKey(platform::Machine& machine) override;
  void Poll(platform::Machine& machine) override;
  void Delay(platform::Machine& machine, int) override { Beat(machine); }

  const std::vector<TypedKey>& Typed() const { return typed_; }
  bool KeysEnded() const { return ended_; }
  // Steady-clock milliseconds of the last call from the machine (a watchdog reads it).
  const std::atomic<std::int64_t>& LastBeat() const { return lastBeat_; }

 private:
  void Beat(platform::Machine& machine);
  void Answer(platform::Machine& machine, const platform::InputHint& hint);
  void Stray(platform::Machine& machine);
  void Press(platform::Machine& machine, std::uint8_t code, std::uint8_t scan = 0);
  void Type(platform::Machine& machine, const std::string& text);
  void TypeInteger(platform::Machine& machine, const platform::InputHint& hint, bool digitsField);
  void TypeReal(platform::Machine& machine, const platform::InputHint& hint);
  void TypeName(platform::Machine& machine);
  // True when the keys have ended: the run is then asked to end.
  bool EndIfDone();
  long Pick(long lo, long hi);  // in lo..hi

  Choices& choices_;
  AnswerStyle style_;
  std::size_t planStep_ = 0;
  int polls_ = 0;
  int patience_ = 0;
  bool computing_ = false;
  bool ended_ = false;
  std::vector<TypedKey> typed_;
  std::atomic<std::int64_t> lastBeat_{0};
};

}  // namespace fuzz
