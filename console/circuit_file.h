// Saving and loading a circuit: the program's circuit record written raw from its
// first byte in 128-byte blocks (84 for KWEL, 68 for PUXAN and ZEPIN), chosen with
// the file picker.  A save replaces the old file only when the new one is complete;
// a load reads into a scratch image, runs the program's record check on it, and
// copies it over the record only when the check passes.  A failing file operation
// is shown on the screen with its number and meaning and leaves the circuit as it
// was; the program goes on.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

#include "console/console.h"
#include "console/file_picker.h"
#include "console/file_state.h"

namespace console {

inline constexpr std::size_t kBlockBytes = 128;
inline constexpr std::size_t kMaxRecordBytes = 84 * kBlockBytes;

// What the circuit files depend on in the program's record.
struct CircuitFileSettings {
  std::uint8_t* record = nullptr;  // the record's first byte
  std::size_t recordSize = 0;      // a whole number of blocks, at most kMaxRecordBytes
  const char* extension = "KWE";   // "KWE" or "PUX"
  // The record's fields the files read or set, each reached through the program's
  // own record type (console/record_field.h helps); an empty one: no such field.
  // Carries the fields a load keeps (the last result view shown) from the record
  // into the candidate image, before the image is checked.
  std::function<void(std::uint8_t* image)> keepOnLoad;
  // The current circuit-file name held in the record (a string[12]): read before a
  // choice, and given the chosen name; without them the name lives only in FileState.
  std::function<std::string()> circuitName;
  std::function<void(const std::string&)> setCircuitName;
  // Marks the circuit as just loaded (its current-kind byte 'a').
  std::function<void()> markLoaded;
  // Copies FileState::lastAnswer / noFileFlag into the record's bytes for them.
  std::function<void(const FileState&)> mirrorState;
  // The kinds in use now (the chooser's "return at once" rules).
  std::function<std::string()> usedElements;
  bool inChangeFile = false;  // set by the program while its Change-File command runs
  // The check of a candidate image; false refuses it and names the fault in `why`.
  std::function<bool(const std::uint8_t* image, std::size_t size, std::string& why)> check;
  // After a load: the adapter colours of the machine in use (called only when the
  // program description's adapterColoursAfterLoad is set; otherwise the colours the
  // file brought stay), then the circuit summary.  Either may be empty.
  std::function<void()> setAdapterColours;
  std::function<void()> showSummary;
};

// Escaped: the chooser of a Change-File load was left with Esc.
enum class LoadResult { Loaded, NoFiles, Failed, Escaped };

class CircuitFile {
 public:
  CircuitFile(Console& console, CircuitFileSettings& settings, FileState& state);

  // Chooses a name and writes the record; false when nothing was written (the error
  // has been shown and acknowledged, or no name was given).
  bool SaveCircuit();
  // Chooses an existing file and reads it over the record.  NoFiles: the folder
  // holds no file of the extension (FileState::noFileFlag is set); Failed: a read
  // error was shown and acknowledged; Escaped: while the Change-File command runs,
  // Esc left the chooser, the screen is cleared and the circuit-file name and last
  // answer are as before; in each case the record is unchanged.
  LoadResult LoadCircuit();

  FilePicker& Picker() { return picker_; }

 private:
  ChooseRules Rules(std::string& usedStorage, bool escapable = false) const;
  void MirrorState();
  std::string PromptLabel(bool saving) const;

  Console& console_;
  CircuitFileSettings& settings_;
  FileState& state_;
  FilePicker picker_;
  std::array<std::uint8_t, kMaxRecordBytes> scratch_{};
};

// Shows a failing file operation on the text screen — its number and meaning — and
// waits for a key.  The cursor is left at column 1 of the line after the message.
void ShowFileError(Console& console, int error, const std::string& name);

}  // namespace console
