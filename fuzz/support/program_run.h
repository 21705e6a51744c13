// One fuzzed run of a program, in-process: a fresh machine in the scratch folder
// laid with the example circuits, the start keys (typing, loading an example, or the
// first keys of an example script), then the key answerer until its choices end.
// A run fails when an exception leaves the program, when it saves a circuit that
// its own load check refuses, or when it hangs: no key test, wait or delay for
// longer than the hang limit (the watchdog then reports and aborts the process).
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "fuzz/support/choices.h"
#include "fuzz/support/key_answerer.h"
#include "fuzz/support/programs.h"
#include "fuzz/support/scratch_folder.h"
#include "platform/machine/key_script.h"

namespace fuzz {

struct RunStart {
  std::string what;  // "typing", "loading RCLOW.KWE", "examples/rc_lowpass.keys, 12 keys"
  std::vector<platform::ScriptItem> keys;
};

// The start a choice picks: typing, each example circuit, a prefix of each script.
RunStart ChooseStart(const ProgramUnderTest& program, Choices& choices);

struct RunOutcome {
  int status = 0;
  bool keysEnded = false;
  std::vector<TypedKey> typed;
};

// Called on a failure with the keys typed so far (it may write the reproducer).
using FailureReport = std::function<void(const std::vector<TypedKey>& typed)>;

// Runs the program in the folder laid with `files` (the example circuits when not
// given); the watchdog's report names `label`.  On a failure prints it, calls
// `onFailure` and aborts.
RunOutcome RunFuzzed(const ProgramUnderTest& program, ScratchFolder& folder, const RunStart& start, Choices& choices,
                     AnswerStyle style, const std::string& label, const FailureReport& onFailure = {},
                     const std::map<std::string, FileBytes>* files = nullptr);

// The example circuits of the program's extension, read once.
const std::map<std::string, FileBytes>& ProgramFiles(const ProgramUnderTest& program);

// The milliseconds without a key test after which a run counts as hung
// (FUZZ_HANG_MS, 20000 unless set).
long HangLimitMs();

}  // namespace fuzz
