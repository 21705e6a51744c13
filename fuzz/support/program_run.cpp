/*
 * Picks how a run starts, drives the program on a machine of its own and ends the process at the
 * first failure. ChooseStart takes its choices first, and the answerer goes on with the rest.
 * RunFuzzed lays the files, arms the watchdog around the program alone, then checks the circuits
 * found in the folder. The watchdog's detached thread shares its state with the run under one
 * mutex and judges progress by the answerer's last beat.
 */
#include "fuzz/support/program_run.h"

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <mutex>
#include <thread>

#include "platform/run/runner.h"

namespace fuzz {

namespace {

// One thread of the process watches the run in progress.
class Watchdog {
 public:
  static Watchdog& Instance() {
    static Watchdog* dog = new Watchdog;  // never destroyed: its thread runs to the process's end
    return *dog;
  }
  // Keeps the pointer without owning it: the answerer must live until Disarm.
  void Arm(const KeyAnswerer* run, std::string label, FailureReport onHang) {
    std::lock_guard<std::mutex> lock(mutex_);
    run_ = run;
    label_ = std::move(label);
    onHang_ = std::move(onHang);
  }
  // Waits for a check in progress, so once this returns the thread no longer touches the answerer
  // and it may be destroyed.
  void Disarm() {
    std::lock_guard<std::mutex> lock(mutex_);
    run_ = nullptr;
  }

 private:
  Watchdog() : limit_(HangLimitMs()) {
    std::thread([this] { Watch(); }).detach();
  }
  void Watch() {
    for (;;) {
      // The sleep comes before the lock, so Arm and Disarm are not held up between checks. With a
      // limit of 20000 ms, a run quiet for 19950 ms passes one check and is reported at the next,
      // near 20050.
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
      std::lock_guard<std::mutex> lock(mutex_);
      if (run_ == nullptr) continue;
      const std::int64_t quiet = SteadyMs() - run_->LastBeat().load(std::memory_order_relaxed);
      if (quiet < limit_) continue;
      std::fprintf(stderr, "\n==fuzz== HANG: %s: no key test for %lld ms\n", label_.c_str(),
                   static_cast<long long>(quiet));
      if (onHang_) onHang_(run_->Typed());
      std::abort();
    }
  }

  std::mutex mutex_;
  const KeyAnswerer* run_ = nullptr;
  std::string label_;
  FailureReport onHang_;
  long limit_;
};

[[noreturn]] void Fail(const std::string& label, const std::string& what, const FailureReport& onFailure,
                       const std::vector<TypedKey>& typed) {
  // Disarmed first, so that a slow report is not itself taken for a hang. After a run that has
  // already been disarmed this changes nothing.
  Watchdog::Instance().Disarm();
  std::fprintf(stderr, "\n==fuzz== FAILURE: %s: %s\n", label.c_str(), what.c_str());
  if (onFailure) onFailure(typed);
  std::abort();
}

// Keeps the script's key items and drops the other kinds. A script that does not parse gives no
// keys, and its start is then an empty prefix.
std::vector<platform::ScriptItem> ScriptKeys(const std::string& relative) {
  const FileBytes bytes = ReadBytes(SourcePath(relative));
  std::vector<platform::ScriptItem> items;
  platform::KeyScriptError error;
  if (!platform::ParseKeyScript(std::string(bytes.begin(), bytes.end()), items, error)) items.clear();
  std::vector<platform::ScriptItem> keys;
  for (const auto& item : items)
    if (item.kind == platform::ScriptItem::Kind::Key) keys.push_back(item);
  return keys;
}

platform::ScriptItem Key(std::uint8_t code) {
  platform::ScriptItem item;
  item.code = code;
  return item;
}

}  // namespace

long HangLimitMs() {
  const char* text = std::getenv("FUZZ_HANG_MS");
  // Text that is not a number gives 0, which like a negative value falls back to the default.
  const long ms = text ? std::atol(text) : 0;
  return ms > 0 ? ms : 20000;
}

const std::map<std::string, FileBytes>& ProgramFiles(const ProgramUnderTest& program) {
  static std::map<std::string, std::map<std::string, FileBytes>> cache;
  // Cached by extension, so programs that share one share the files. Map entries stay in place as
  // others are added, which keeps the returned reference valid.
  auto it = cache.find(program.extension);
  if (it == cache.end()) it = cache.emplace(program.extension, ExampleCircuits(program.extension)).first;
  return it->second;
}

RunStart ChooseStart(const ProgramUnderTest& program, Choices& choices) {
  const auto& files = ProgramFiles(program);
  // One number covers all the starts: 0 is typing, then the files, then the scripts. With 3 files
  // and 2 scripts the count is 6; a pick of 5 becomes 4 below, is past the files, and less 3 gives
  // scripts[1].
  const unsigned count = static_cast<unsigned>(1 + files.size() + program.scripts.size());
  unsigned pick = choices.Next(count);
  RunStart start;
  if (pick == 0) {
    start.what = "typing";
    start.keys.push_back(Key('K'));
    return start;
  }
  if (--pick < files.size()) {
    auto it = files.begin();
    std::advance(it, pick);
    // Only the part before the first dot is typed: RCLOW.KWE gives D, RCLOW, Enter.
    const std::string name = it->first.substr(0, it->first.find('.'));
    start.what = "loading " + it->first;
    start.keys.push_back(Key('D'));
    for (char c : name) start.keys.push_back(Key(static_cast<std::uint8_t>(c)));
    start.keys.push_back(Key(13));
    return start;
  }
  pick -= static_cast<unsigned>(files.size());
  static std::map<std::string, std::vector<platform::ScriptItem>> scripts;
  const std::string& script = program.scripts[pick];
  if (!scripts.count(script)) scripts[script] = ScriptKeys(script);
  const auto& keys = scripts[script];
  // The 1 added lets the whole script be chosen as well as none of it; an empty script leaves one
  // possible length, 0.
  const unsigned length = choices.Next(static_cast<unsigned>(std::min<std::size_t>(keys.size(), 65535) + 1));
  start.keys.assign(keys.begin(), keys.begin() + length);
  start.what = script + ", first " + std::to_string(length) + " keys";
  return start;
}

RunOutcome RunFuzzed(const ProgramUnderTest& program, ScratchFolder& folder, const RunStart& start, Choices& choices,
                     AnswerStyle style, const std::string& label, const FailureReport& onFailure,
                     const std::map<std::string, FileBytes>* laid) {
  const auto& files = laid ? *laid : ProgramFiles(program);
  folder.Lay(files);
  // The names and menu keys must be in the style before the answerer is built, since it keeps its
  // own copy.
  for (const auto& [name, bytes] : files) style.names.push_back(name.substr(0, name.find('.')));
  style.menuKeys = program.menuKeys;

  platform::MachineOptions options;
  options.directory = folder.Path().string();
  options.snapDirectory = folder.Path().string();
  options.script = start.keys;
  platform::Machine machine(options);
  KeyAnswerer answerer(choices, style);
  machine.SetFrontend(&answerer);
  const std::string where = label + " (" + program.name + ", " + start.what + ")";

  RunOutcome outcome;
  Watchdog::Instance().Arm(&answerer, where, onFailure);
  try {
    outcome.status = platform::RunOnMachine(machine, program.run);
  } catch (const std::exception& e) {
    Fail(where, std::string("an exception left the program: ") + e.what(), onFailure, answerer.Typed());
  } catch (...) {
    Fail(where, "an exception left the program", onFailure, answerer.Typed());
  }
  Watchdog::Instance().Disarm();
  outcome.keysEnded = answerer.KeysEnded();
  outcome.typed = answerer.Typed();

  // Whatever the program saved as a circuit, it loads again.
  for (const auto& path : folder.Written()) {
    std::string ext = path.extension().string();
    // Upper-cased so that a file saved as f.kwe is checked like F.KWE.
    for (char& c : ext) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (ext != "." + program.extension) continue;
    std::string why;
    if (!program.check(ReadBytes(path), why))
      Fail(where, "saved " + path.filename().string() + ", which its own load check refuses: " + why, onFailure,
           outcome.typed);
  }
  return outcome;
}

}  // namespace fuzz
