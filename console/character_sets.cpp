#include "console/character_sets.h"

#include <cstring>

#include "platform/machine/fonts/fonts.h"
#include "platform/machine/graphics_device/graphics_device.h"

namespace console {

CharacterSets::CharacterSets(platform::Machine& machine)
    : machine_(machine), previous_(machine.Graphics().UpperGlyphTable()) {}

CharacterSets::~CharacterSets() { machine_.Graphics().SetUpperGlyphTable(previous_); }

void CharacterSets::LoadTextFont(int driver) {
  if (driver == platform::GraphicsDevice::kDriverVga) {
    machine_.Text().LoadUserFont(platform::fonts::kProgram8x16, 16);
  } else {
    machine_.Text().LoadUserFont(platform::fonts::kProgram8x14, 14);
  }
}

void CharacterSets::SelectFontBlock() { machine_.Text().SelectUserFont(true); }

void CharacterSets::SelectRomFont() { machine_.Text().SelectUserFont(false); }

void CharacterSets::InstallGlyphTable() {
  if (installed_) return;
  // Built once, since previous_ stays the same: at 8 bytes a glyph the first 368 bytes give 46
  // glyphs (codes 128-173), and the other 656 keep the former 82 (174-255).
  if (!built_) {
    std::memcpy(table_.data(), platform::fonts::kProgram8x8Letters, 368);
    std::memcpy(table_.data() + 368, previous_ + 368, 656);
    built_ = true;
  }
  machine_.Graphics().SetUpperGlyphTable(table_.data());
  installed_ = true;
}

void CharacterSets::RemoveGlyphTable() {
  if (!installed_) return;
  machine_.Graphics().SetUpperGlyphTable(previous_);
  installed_ = false;
}

}  // namespace console
