#include "platform/machine/machine.h"

#include "platform/machine/snapshot/snapshot.h"

namespace platform {

Machine::Machine(MachineOptions options) : Machine(options, nullptr) {}

Machine::Machine(MachineOptions options, std::unique_ptr<FileSystem> files)
    : options_(std::move(options)), files_(std::move(files)) {
  if (!files_) files_ = MakeHostFileSystem(options_.directory);
  graphics_.SetAdapter(options_.adapter);
  text_.SetCharHeight(options_.adapter == GraphicsDevice::Adapter::Vga ? 16 : 14);
  // The bell of the text output: the BIOS beep.
  text_.SetBellHandler([this] {
    Sound(800);
    Delay(100);
    NoSound();
  });
}

Machine::~Machine() = default;

void Machine::PushScriptKey(std::uint8_t code, std::uint8_t scan) {
  keys_.push_back(code);
  if (code == 0) keys_.push_back(scan);
}

bool Machine::ScriptKeysTyped() const {
  for (std::size_t i = next_; i < options_.script.size(); ++i)
    if (options_.script[i].kind == ScriptItem::Kind::Key) return false;
  return true;
}

void Machine::PushKey(std::uint8_t code, std::uint8_t scan) {
  std::deque<std::uint8_t>& queue = ScriptKeysTyped() ? keys_ : userKeys_;
  queue.push_back(code);
  if (code == 0) queue.push_back(scan);
}

void Machine::ReleaseUserKeys() {
  if (userKeys_.empty() || !ScriptKeysTyped()) return;
  keys_.insert(keys_.end(), userKeys_.begin(), userKeys_.end());
  userKeys_.clear();
}

void Machine::TakeScriptSnapshots() {
  while (next_ < options_.script.size() && options_.script[next_].kind == ScriptItem::Kind::Snap) {
    const std::string& name = options_.script[next_].snapName;
    if (WriteSnapshot(*this, options_.snapDirectory, name)) snapshots_.push_back(name);
    else snapshotsFailed_.push_back(name);
    ++next_;
  }
}

std::uint8_t Machine::ReadKey() {
  for (;;) {
    // The program waits for a key: the screen is written first.  The scan code of an
    // extended key belongs to the key just read and is no wait of its own.
    const bool scanCode = midExtendedKey_ && !keys_.empty();
    if (!scanCode) TakeScriptSnapshots();
    while (keys_.empty()) {
      TakeScriptSnapshots();
      if (next_ < options_.script.size()) {
        // The front-end still shows the screen and takes its events while the script types.
        frontend_->Poll(*this);
        EndIfHalted();
        const ScriptItem& item = options_.script[next_++];
        busyCountdown_ = -1;
        PushScriptKey(item.code, item.scan);
        break;
      }
      ReleaseUserKeys();
      if (!keys_.empty()) break;
      frontend_->WaitForKey(*this);
      EndIfHalted();
    }
    const std::uint8_t key = keys_.front();
    if (!scanCode && key == 0 && keys_.size() >= 2 && TakenByFilter(keys_[1])) continue;
    keys_.pop_front();
    midExtendedKey_ = !scanCode && key == 0;
    return key;
  }
}

bool Machine::TakenByFilter(std::uint8_t scan) {
  if (!extendedKeyFilter_ || filtering_) return false;
  // The key is taken out before the filter runs, so that it reads the keys after it.
  const std::deque<std::uint8_t>::iterator front = keys_.begin();
  const std::uint8_t prefix = *front;
  keys_.erase(front, front + 2);
  filtering_ = true;
  bool taken = false;
  try {
    taken = extendedKeyFilter_(scan);
  } catch (...) {
    filtering_ = false;
    throw;
  }
  filtering_ = false;
  if (!taken) {
    keys_.push_front(scan);
    keys_.push_front(prefix);
  }
  return taken;
}

// A key marked busy is found by a key test after its count of empty tests; snapshots
// still waiting in front of it are taken at the next real wait.
bool Machine::DeliverBusyKey() {
  std::size_t i = next_;
  while (i < options_.script.size() && options_.script[i].kind == ScriptItem::Kind::Snap) ++i;
  if (i >= options_.script.size() || !options_.script[i].busy) return false;
  if (busyCountdown_ < 0) busyCountdown_ = options_.script[i].busyTests;
  if (busyCountdown_ > 0) {
    --busyCountdown_;
    return false;
  }
  busyCountdown_ = -1;
  const ScriptItem item = options_.script[i];
  options_.script.erase(options_.script.begin() + static_cast<std::ptrdiff_t>(i));
  PushScriptKey(item.code, item.scan);
  return true;
}

bool Machine::KeyPressed() {
  if (!keys_.empty()) return true;
  if (DeliverBusyKey()) return true;
  frontend_->Poll(*this);
  EndIfHalted();
  ReleaseUserKeys();
  return !keys_.empty();
}

bool Machine::TakeWaitingKey(std::uint8_t code) {
  DeliverBusyKey();
  frontend_->Poll(*this);
  EndIfHalted();
  ReleaseUserKeys();
  for (std::size_t i = 0; i < keys_.size(); ++i) {
    if (keys_[i] == 0) {  // an extended key: its scan code follows and is no key of its own
      ++i;
      continue;
    }
    if (keys_[i] == code) {
      keys_.erase(keys_.begin() + static_cast<std::ptrdiff_t>(i));
      return true;
    }
  }
  return false;
}

std::string Machine::ReadLine() {
  std::string line;
  for (;;) {
    const std::uint8_t key = ReadKey();
    if (key == 0) {  // extended key: its scan code follows and is dropped
      ReadKey();
      continue;
    }
    if (key == 13) {
      text_.Write(13);
      text_.Write(10);
      return line;
    }
    if (key == 8) {
      if (!line.empty()) {
        line.pop_back();
        text_.Write(8);
        text_.Write(' ');
        text_.Write(8);
      }
      continue;
    }
    if (key < 32 && key != 27) continue;
    if (line.size() >= 127) continue;
    line.push_back(static_cast<char>(key));
    text_.Write(key);
  }
}

void Machine::ShowHint(const std::string& codes) {
  if (!options_.hints || codes == hint_) return;
  hint_ = codes;
  ++hintGeneration_;
}

void Machine::Sound(int hz) {
  if (toneHz_ != 0) NoSound();
  toneHz_ = hz;
  toneStart_ = clockMs_;
  frontend_->ToneOn(hz);
}

void Machine::NoSound() {
  if (toneHz_ == 0) return;
  tones_.push_back(Tone{toneHz_, static_cast<int>(clockMs_ - toneStart_)});
  toneHz_ = 0;
  frontend_->ToneOff();
}

void Machine::Delay(int ms) {
  if (ms <= 0) return;
  clockMs_ += static_cast<std::uint64_t>(ms);
  frontend_->Delay(*this, ms);
  EndIfHalted();
}

void Machine::EndIfHalted() {
  int exitCode = 0;
  if (frontend_->HaltRequested(exitCode)) throw ProgramHalt{exitCode};
}

}  // namespace platform
