// The programs' own character sets: the text-mode set loaded into the adapter, and
// the graphics-text table for codes 128-255 put behind the glyph vector.  The
// previous vector is saved when the program starts and put back when it ends,
// whatever the way it ends (the destructor).
#pragma once

#include <array>
#include <cstdint>

#include "platform/machine/machine.h"

namespace console {

class CharacterSets {
 public:
  explicit CharacterSets(platform::Machine& machine);  // saves the glyph vector
  ~CharacterSets();                                     // puts it back
  CharacterSets(const CharacterSets&) = delete;
  CharacterSets& operator=(const CharacterSets&) = delete;

  void LoadTextFont(int driver);  // 8x16 on VGA (driver 9), else 8x14
  void SelectFontBlock();         // show the loaded set
  void SelectRomFont();           // show the adapter's own set again
  void InstallGlyphTable();
  void RemoveGlyphTable();

  bool Installed() const { return installed_; }
  bool Built() const { return built_; }

 private:
  platform::Machine& machine_;
  const std::uint8_t* previous_;
  std::array<std::uint8_t, 1024> table_{};
  bool built_ = false;
  bool installed_ = false;
};

}  // namespace console
