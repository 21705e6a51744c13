// The small PC the programs run on: text screen, keyboard, speaker, graphics device
// and the files of the current folder.  One machine per program run; it owns the
// key script of a scripted run and hands waits, key tests and tones to the front-end.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/machine/files/dos_files.h"
#include "platform/machine/frontend.h"
#include "platform/machine/graph_readout.h"
#include "platform/machine/graphics_device/graphics_device.h"
#include "platform/machine/input_hint.h"
#include "platform/machine/key_script.h"
#include "platform/machine/text_screen.h"

namespace platform {

struct Tone {
  int hz = 0;
  int ms = 0;
};

struct MachineOptions {
  GraphicsDevice::Adapter adapter = GraphicsDevice::Adapter::Vga;
  std::string directory = ".";  // the current folder of the programs' files
  std::string snapDirectory = ".";
  std::vector<ScriptItem> script;
  // Whether the program's hints (Hint below) are shown beside the screen.
  bool hints = true;
};

class Machine {
 public:
  explicit Machine(MachineOptions options = {});
  Machine(MachineOptions options, std::unique_ptr<FileSystem> files);
  ~Machine();
  Machine(const Machine&) = delete;
  Machine& operator=(const Machine&) = delete;

  TextScreen& Text() { return text_; }
  const TextScreen& Text() const { return text_; }
  GraphicsDevice& Graphics() { return graphics_; }
  const GraphicsDevice& Graphics() const { return graphics_; }
  FileSystem& Files() { return *files_; }

  void SetFrontend(Frontend* frontend) { frontend_ = frontend ? frontend : &headless_; }
  Frontend& CurrentFrontend() { return *frontend_; }

  // Keyboard.  An extended key arrives as 0, then its scan code.
  std::uint8_t ReadKey();
  bool KeyPressed();
  // The key test of a long computation that only one key ends: lets the front-end
  // take its events and present the screen, and takes the first waiting key `code`
  // (never the scan code of an extended key) out of the keyboard, leaving every other
  // key where it is.  A busy key of the script is found by this test as by KeyPressed,
  // also behind keys already waiting.
  bool TakeWaitingKey(std::uint8_t code);
  // Asked about every extended key before the program reads it, with its scan code;
  // a filter that returns true has taken the key (and may read keys itself: those
  // are not filtered), and the program reads the next one; one that returns false
  // has read none.  Empty: none.
  void SetExtendedKeyFilter(std::function<bool(std::uint8_t scan)> filter) { extendedKeyFilter_ = std::move(filter); }
  // A key from the front-end.  While a key script is still being typed, the user's
  // keys wait behind it.
  void PushKey(std::uint8_t code, std::uint8_t scan = 0);
  // Reads a line with echo: Backspace removes the last character, at most 127
  // characters, extended keys ignored; Enter ends it and moves to the next row.
  std::string ReadLine();

  // A one-line hint in the programs' code page that the program publishes for the
  // front-ends to show beside the screen, never on it (what a refused field takes);
  // empty: none.  With hints switched off nothing is published.
  void ShowHint(const std::string& codes);
  const std::string& Hint() const { return hint_; }
  bool HintsOn() const { return options_.hints; }
  // Bumped by every change of the hint, so that front-ends redraw only when needed.
  std::uint64_t HintGeneration() const { return hintGeneration_; }

  // The values of the graph on the graphics screen, for the front-ends to read out
  // beside it; the program fills it, nothing on the screen depends on it.
  GraphReadout& Readout() { return readout_; }
  const GraphReadout& Readout() const { return readout_; }
  // What the present prompt takes, as the routine reading it tells (a hint for key
  // generators; nothing in the machine or the programs depends on it).
  void Expect(const InputHint& hint) { expected_ = hint; }
  const InputHint& Expected() const { return expected_; }

  // Speaker and clock.
  void Sound(int hz);
  void NoSound();
  void Delay(int ms);
  const std::vector<Tone>& Tones() const { return tones_; }
  std::uint64_t ElapsedMs() const { return clockMs_; }

  // Snapshots written by the script, as names (for tests and reports).
  const std::vector<std::string>& SnapshotsWritten() const { return snapshots_; }
  const std::string& SnapDirectory() const { return options_.snapDirectory; }
  // Snapshots of the script that could not be written, as names.
  const std::vector<std::string>& SnapshotsFailed() const { return snapshotsFailed_; }
  bool ScriptFinished() const { return next_ >= options_.script.size(); }
  // No key of the script is left to type (snapshots may still be waiting).
  bool ScriptKeysTyped() const;

 private:
  void TakeScriptSnapshots();
  bool DeliverBusyKey();
  void PushScriptKey(std::uint8_t code, std::uint8_t scan);
  void ReleaseUserKeys();
  // Throws the ProgramHalt the front-end asked for, if it asked.
  void EndIfHalted();
  bool TakenByFilter(std::uint8_t scan);

  MachineOptions options_;
  TextScreen text_;
  GraphicsDevice graphics_;
  std::unique_ptr<FileSystem> files_;
  HeadlessFrontend headless_;
  Frontend* frontend_ = &headless_;

  std::deque<std::uint8_t> keys_;
  std::deque<std::uint8_t> userKeys_;  // typed while the script is still running
  std::size_t next_ = 0;  // next script item
  int busyCountdown_ = -1;
  bool midExtendedKey_ = false;  // the last key read was the 0 of an extended key
  std::function<bool(std::uint8_t)> extendedKeyFilter_;
  bool filtering_ = false;
  InputHint expected_;

  int toneHz_ = 0;
  std::uint64_t toneStart_ = 0;
  std::uint64_t clockMs_ = 0;
  std::vector<Tone> tones_;
  std::vector<std::string> snapshots_;
  std::vector<std::string> snapshotsFailed_;
  std::string hint_;
  std::uint64_t hintGeneration_ = 0;
  GraphReadout readout_;
};

}  // namespace platform
