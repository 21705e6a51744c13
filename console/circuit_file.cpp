#include "console/circuit_file.h"

#include <algorithm>
#include <cstring>

#include "platform/dos_files.h"
#include "platform/base/number_format.h"

namespace console {

namespace {

constexpr std::size_t kNameLimit = 12;

std::string ReadShortString12(const std::uint8_t* at) {
  const std::size_t n = std::min<std::size_t>(at[0], kNameLimit);
  return std::string(reinterpret_cast<const char*>(at + 1), n);
}

void WriteShortString12(std::uint8_t* at, const std::string& s) {
  const std::size_t n = std::min(s.size(), kNameLimit);
  at[0] = static_cast<std::uint8_t>(n);
  std::memcpy(at + 1, s.data(), n);
}

// A message on one screen line between the two arrow characters.
void WriteArrowMessage(Console& console, std::string text) {
  console.ErrorBeep();
  console.Write(13);
  text.resize(std::min<std::size_t>(text.size(), platform::TextScreen::kColumns - 5));
  console.Write(16);
  console.Write(16);
  console.Write(text);
  console.Write(17);
  console.Write(17);
  console.WriteLine();
}

}  // namespace

void ShowFileError(Console& console, int error, const std::string& name) {
  if (console.WhereX() != 1) console.WriteLine();
  std::string text = " Error " + std::to_string(error) + " (" + platform::FileErrorMeaning(error) + ")";
  if (!name.empty()) text += " on " + name;
  text += ". Press a key. ";
  WriteArrowMessage(console, text);
  console.ReadKeyCode();
}

void ShowAcLoadSummary(Console& console, const AcLoadSummary& summary) {
  console.WriteLine("Number of nodes : " + std::to_string(summary.nodeCount));
  console.WriteLine("Used elements : ");
  const std::size_t kinds = std::min(summary.kinds.size(), summary.kindCounts.size());
  for (std::size_t i = 0; i < kinds; ++i)
    console.WriteLine("  " + std::string(1, summary.kinds[i]) + "..." + std::to_string(summary.kindCounts[i]));
  console.WriteLine("Input : " + std::to_string(summary.inputPlus) + " - " + std::to_string(summary.inputMinus));
  console.WriteLine("Output: " + std::to_string(summary.outputPlus) + " - " + std::to_string(summary.outputMinus));
  console.WriteLine("Reference frequency: " + platform::FormatFixed(summary.referenceFrequency, 0, 2) + " " +
                    std::string(1, summary.unitPrefix) + "Hz");
}

CircuitFile::CircuitFile(Console& console, CircuitFileSettings& settings, FileState& state)
    : console_(console), settings_(settings), state_(state), picker_(console) {}

ChooseRules CircuitFile::Rules(std::string& usedStorage) const {
  usedStorage = settings_.usedElements ? settings_.usedElements() : std::string();
  return ChooseRules{usedStorage, settings_.inChangeFile};
}

void CircuitFile::MirrorState() {
  std::uint8_t* rec = settings_.record;
  if (settings_.lastAnswerOffset >= 0)
    rec[settings_.lastAnswerOffset] = static_cast<std::uint8_t>(state_.lastAnswer);
  if (settings_.noFileFlagOffset >= 0) rec[settings_.noFileFlagOffset] = state_.noFileFlag;
  if (settings_.circuitNameOffset >= 0) WriteShortString12(rec + settings_.circuitNameOffset, state_.circuitFileName);
}

std::string CircuitFile::PromptLabel(bool saving) const {
  switch (console_.Variant()) {
    case Program::Kwel: return "File: ";
    case Program::Puxan: return "Name: ";
    case Program::Zepin: return saving ? "Name of file: " : "Name: ";
  }
  return "File: ";
}

bool CircuitFile::SaveCircuit() {
  if (settings_.circuitNameOffset >= 0)
    state_.circuitFileName = ReadShortString12(settings_.record + settings_.circuitNameOffset);
  state_.lastAnswer = 'N';
  console_.ClrScr();
  std::string used;
  picker_.ChooseFile(settings_.extension, state_.circuitFileName, state_.lastAnswer, Rules(used));
  console_.DelLine();
  console_.GotoXY(1, console_.WhereY());
  console_.Write(PromptLabel(true));
  console_.Write(state_.circuitFileName);
  console_.Write(' ');
  console_.Write(8);
  MirrorState();
  if (state_.circuitFileName.empty()) return false;  // the chooser gave no name: nothing to write
  const int error = platform::WriteFileSafely(console_.Machine().Files(), state_.circuitFileName,
                                              settings_.record, settings_.recordSize);
  if (error != platform::file_error::kNone) {
    ShowFileError(console_, error, state_.circuitFileName);
    return false;
  }
  state_.noFileFlag = 0;
  MirrorState();
  return true;
}

LoadResult CircuitFile::LoadCircuit() {
  std::uint8_t* rec = settings_.record;
  const std::size_t size = std::min(settings_.recordSize, kMaxRecordBytes);
  if (settings_.circuitNameOffset >= 0) state_.circuitFileName = ReadShortString12(rec + settings_.circuitNameOffset);
  const int keptOffset = settings_.keptByteOffset;
  const std::uint8_t kept = keptOffset >= 0 ? rec[keptOffset] : 0;
  platform::FileSystem& files = console_.Machine().Files();
  std::string& name = state_.circuitFileName;
  for (;;) {
    std::string used;
    const int found = picker_.ChooseFile(settings_.extension, name, state_.lastAnswer, Rules(used));
    state_.noFileFlag = static_cast<std::uint8_t>(std::min(found, 255));
    if (found != platform::file_error::kNone) {
      MirrorState();
      return LoadResult::NoFiles;
    }
    console_.DelLine();
    console_.GotoXY(1, console_.WhereY());
    console_.Write(PromptLabel(false));
    console_.Write(name);
    console_.Write(' ');
    console_.Write(8);

    // The file's blocks over a copy of the present record: a shorter file changes
    // only the start.
    std::memcpy(scratch_.data(), rec, size);
    std::size_t got = 0;
    const int error = platform::ReadFileStart(files, name, scratch_.data(), size, got);
    const bool kwel = console_.Variant() == Program::Kwel;
    if (error == platform::file_error::kFileNotFound || error == platform::file_error::kPathNotFound) {
      WriteArrowMessage(console_, " File " + name + (kwel ? " is not on the disk. " : " is not on disk. "));
      name.clear();
      continue;
    }
    if (error != platform::file_error::kNone) {
      ShowFileError(console_, error, name);
      MirrorState();
      return LoadResult::Failed;
    }
    if (keptOffset >= 0) scratch_[static_cast<std::size_t>(keptOffset)] = kept;
    std::string why;
    if (settings_.check && !settings_.check(scratch_.data(), size, why)) {
      WriteArrowMessage(console_, " File " + name + " is no usable circuit: " + why + " ");
      name.clear();
      continue;
    }
    std::memcpy(rec, scratch_.data(), size);
    if (name.size() > kNameLimit) name.resize(kNameLimit);
    console_.ClrScr();
    if (settings_.currentKindOffset >= 0) rec[settings_.currentKindOffset] = 'a';
    state_.lastAnswer = 'Z';
    state_.noFileFlag = 0;
    MirrorState();
    // PUXAN and ZEPIN take the colours of the adapter in use; KWEL keeps the file's.
    if (console_.Variant() != Program::Kwel && settings_.setAdapterColours) settings_.setAdapterColours();
    if (settings_.showSummary) settings_.showSummary();
    return LoadResult::Loaded;
  }
}

}  // namespace console
