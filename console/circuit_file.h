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
  // A byte of the record that a load keeps (the last result view shown); -1: none.
  int keptByteOffset = -1;
  // A string[12] of the record that holds the current circuit-file name and gets the
  // chosen name after a load; -1: the name lives only in FileState.
  int circuitNameOffset = -1;
  // A byte of the record set to 'a' (circuit loaded) after a load; -1: none.
  int currentKindOffset = -1;
  // Bytes of the record mirroring FileState::lastAnswer / noFileFlag; -1: none.
  int lastAnswerOffset = -1;
  int noFileFlagOffset = -1;
  // The kinds in use now (the chooser's "return at once" rules).
  std::function<std::string()> usedElements;
  bool inChangeFile = false;  // set by the program while its Change-File command runs
  // The check of a candidate image; false refuses it and names the fault in `why`.
  std::function<bool(const std::uint8_t* image, std::size_t size, std::string& why)> check;
  // After a load: the adapter colours of the machine in use (called in PUXAN and
  // ZEPIN only; KWEL keeps the colours the file brought), then the circuit summary.
  // Either may be empty.
  std::function<void()> setAdapterColours;
  std::function<void()> showSummary;
};

enum class LoadResult { Loaded, NoFiles, Failed };

class CircuitFile {
 public:
  CircuitFile(Console& console, CircuitFileSettings& settings, FileState& state);

  // Chooses a name and writes the record; false when nothing was written (the error
  // has been shown and acknowledged, or no name was given).
  bool SaveCircuit();
  // Chooses an existing file and reads it over the record.  NoFiles: the folder
  // holds no file of the extension (FileState::noFileFlag is set); Failed: a read
  // error was shown and acknowledged; in both cases the record is unchanged.
  LoadResult LoadCircuit();

  FilePicker& Picker() { return picker_; }

 private:
  ChooseRules Rules(std::string& usedStorage) const;
  void MirrorState();
  std::string PromptLabel(bool saving) const;

  Console& console_;
  CircuitFileSettings& settings_;
  FileState& state_;
  FilePicker picker_;
  std::array<std::uint8_t, kMaxRecordBytes> scratch_{};
};

// What PUXAN and ZEPIN show of a circuit just loaded (their `showSummary`).
struct AcLoadSummary {
  int nodeCount = 0;
  std::string kinds;                 // the kind letters in entry order
  std::array<int, 10> kindCounts{};  // the number of elements of each, same order
  int inputPlus = 0, inputMinus = 0, outputPlus = 0, outputMinus = 0;
  double referenceFrequency = 0;  // in the circuit's frequency unit
  char unitPrefix = ' ';          // ' ', 'k' or 'M'
};

// "Number of nodes : ", the kinds with their counts, the input and output pairs and
// the reference frequency with its unit, one per line.
void ShowAcLoadSummary(Console& console, const AcLoadSummary& summary);

// Shows a failing file operation on the text screen — its number and meaning — and
// waits for a key.  The cursor is left at column 1 of the line after the message.
void ShowFileError(Console& console, int error, const std::string& name);

}  // namespace console
