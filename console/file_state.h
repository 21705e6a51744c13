// The file names and answers a program keeps between its file dialogues: the
// current circuit-file and picture-file names (offered again at the next save or
// load), the last answer shared with the callers' prompts, and whether the last
// directory search of a save or load found no file.  The program object owns one.
#pragma once

#include <cstdint>
#include <string>

namespace console {

struct FileState {
  std::string circuitFileName;  // "" for a circuit typed in
  std::string pictureFileName;
  // 'N' while a save chooses, 'A' when the offered name was kept, 'Z' after a load.
  char lastAnswer = 0;
  std::uint8_t noFileFlag = 0;  // 1: the last search of a save or load found no file
};

}  // namespace console
