#include "console/circuit_file.h"

#include <algorithm>
#include <cstring>

#include "platform/machine/files/dos_files.h"
#include "base/number_format.h"

namespace console {

namespace {

constexpr std::size_t kNameLimit = 12;

// A message between the two arrow characters.  A message longer than one screen
// line goes on over the next lines, broken between words, so nothing of it is cut
// (a cut name or number would mislead); continued lines start two columns in.
void WriteArrowMessage(Console& console, const std::string& text) {
  console.ErrorBeep();
  console.Write(13);
  // Arrows and text stay within 79 columns, so no line runs into the next.
  constexpr std::size_t kRoom = platform::TextScreen::kColumns - 5;
  std::size_t start = 0;
  for (bool first = true;; first = false) {
    const std::size_t room = first ? kRoom : kRoom - 2;
    std::size_t end = text.size();
    std::size_t next = text.size();
    if (text.size() - start > room) {
      std::size_t space = text.rfind(' ', start + room);
      // Not at the closing blank: it stays before the arrows, the line breaks earlier.
      if (space == text.size() - 1 && space > start) space = text.rfind(' ', space - 1);
      if (space != std::string::npos && space > start) {
        end = space;
        next = space + 1;
      } else {
        end = next = start + room;  // one word longer than a line
      }
    }
    if (first) {
      console.Write(16);
      console.Write(16);
    } else {
      console.Write("  ");
    }
    console.Write(text.substr(start, end - start));
    if (next >= text.size()) {
      console.Write(17);
      console.Write(17);
      console.WriteLine();
      return;
    }
    console.WriteLine();
    start = next;
  }
}

}  // namespace

void ShowFileError(Console& console, int error, const std::string& name) {
  if (console.WhereX() != 1) console.WriteLine();
  std::string text = " Error " + std::to_string(error) + " (" + platform::FileErrorMeaning(error) + ")";
  if (!name.empty()) text += " on " + name;
  text += ". Press a key. ";
  WriteArrowMessage(console, text);
  console.Expect(platform::InputHint::AnyKey());
  console.ReadKeyCode();
}

CircuitFile::CircuitFile(Console& console, CircuitFileSettings& settings, FileState& state)
    : console_(console), settings_(settings), state_(state), picker_(console) {}

ChooseRules CircuitFile::Rules(std::string& usedStorage, bool escapable) const {
  usedStorage = settings_.usedElements ? settings_.usedElements() : std::string();
  return ChooseRules{usedStorage, settings_.inChangeFile, escapable};
}

void CircuitFile::MirrorState() {
  if (settings_.mirrorState) settings_.mirrorState(state_);
  if (settings_.setCircuitName) settings_.setCircuitName(state_.circuitFileName);
}

std::string CircuitFile::PromptLabel(bool saving) const {
  const ProgramDescription& p = console_.Description();
  return std::string(saving ? p.saveLabel : p.loadLabel);
}

bool CircuitFile::SaveCircuit() {
  if (settings_.circuitName) state_.circuitFileName = settings_.circuitName();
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
  if (settings_.circuitName) state_.circuitFileName = settings_.circuitName();
  platform::FileSystem& files = console_.Machine().Files();
  std::string& name = state_.circuitFileName;
  // What Esc puts back: the circuit stays, and so do its name and the last answer.
  const std::string nameBefore = name;
  const char answerBefore = state_.lastAnswer;
  for (;;) {
    std::string used;
    const int found =
        picker_.ChooseFile(settings_.extension, name, state_.lastAnswer, Rules(used, settings_.inChangeFile));
    state_.noFileFlag = static_cast<std::uint8_t>(std::min(found, 255));
    if (picker_.Escaped()) {
      name = nameBefore;
      state_.lastAnswer = answerBefore;
      console_.ClrScr();
      MirrorState();
      return LoadResult::Escaped;
    }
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
    if (error == platform::file_error::kFileNotFound || error == platform::file_error::kPathNotFound) {
      WriteArrowMessage(console_, " File " + name + std::string(console_.Description().notOnDiskText));
      name.clear();
      continue;
    }
    if (error != platform::file_error::kNone) {
      ShowFileError(console_, error, name);
      MirrorState();
      return LoadResult::Failed;
    }
    if (settings_.keepOnLoad) settings_.keepOnLoad(scratch_.data());
    std::string why;
    if (settings_.check && !settings_.check(scratch_.data(), size, why)) {
      WriteArrowMessage(console_, " File " + name + " is no usable circuit: " + why + " ");
      name.clear();
      continue;
    }
    std::memcpy(rec, scratch_.data(), size);
    if (name.size() > kNameLimit) name.resize(kNameLimit);
    console_.ClrScr();
    if (settings_.markLoaded) settings_.markLoaded();
    state_.lastAnswer = 'Z';
    state_.noFileFlag = 0;
    MirrorState();
    // A program may take the colours of the adapter in use, or keep the file's.
    if (console_.Description().adapterColoursAfterLoad && settings_.setAdapterColours) settings_.setAdapterColours();
    if (settings_.showSummary) settings_.showSummary();
    return LoadResult::Loaded;
  }
}

}  // namespace console
