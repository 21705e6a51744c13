/*
 * Exercises the switching of glyph tables and screens, comparing pointers where a table must be
 * the very same one and bytes where a copy will do. The first two tests drive the character sets
 * directly; the later ones put a display on top of the same machine, console and character sets.
 * Each adapter case gets a fresh machine, so it starts from the machine's own tables and screen.
 */
#include "console/character_sets.h"

#include <gtest/gtest.h>

#include <cstring>

#include "graphics/display.h"
#include "kwel/kwel_description.h"
#include "platform/machine/fonts/fonts.h"

namespace {

TEST(CharacterSets, GlyphTableBuiltOnceFromProgramAndPreviousGlyphs) {
  platform::Machine m;
  const std::uint8_t* rom = m.Graphics().UpperGlyphTable();
  {
    console::CharacterSets sets(m);
    sets.InstallGlyphTable();
    const std::uint8_t* table = m.Graphics().UpperGlyphTable();
    EXPECT_NE(rom, table);
    EXPECT_EQ(0, std::memcmp(table, platform::fonts::kProgram8x8Letters, 368));
    // The table is 1024 bytes, 128 glyphs of 8 bytes: the program's own 46 glyphs take 368, and
    // the remaining 82, 656 bytes, must come from the table installed before.
    EXPECT_EQ(0, std::memcmp(table + 368, rom + 368, 656));
    sets.RemoveGlyphTable();
    EXPECT_EQ(rom, m.Graphics().UpperGlyphTable());
    sets.InstallGlyphTable();
    EXPECT_EQ(table, m.Graphics().UpperGlyphTable()) << "installed again without a rebuild";
  }
  EXPECT_EQ(rom, m.Graphics().UpperGlyphTable()) << "the end of the program puts the old table back";
}

TEST(CharacterSets, TextSetPerAdapterAndRomAgainAtTheEnd) {
  for (auto adapter : {platform::GraphicsDevice::Adapter::Vga, platform::GraphicsDevice::Adapter::Ega}) {
    platform::MachineOptions o;
    o.adapter = adapter;
    platform::Machine m(o);
    console::CharacterSets sets(m);
    const bool vga = adapter == platform::GraphicsDevice::Adapter::Vga;
    sets.LoadTextFont(vga ? 9 : 3);
    sets.SelectFontBlock();
    const int h = m.Text().CharHeight();
    EXPECT_EQ(vga ? 16 : 14, h);
    const std::uint8_t* program = vga ? platform::fonts::kProgram8x16 : platform::fonts::kProgram8x14;
    // One glyph, code 169, stands for the set; its offset depends on the height, 169 * 16 = 2704
    // on the VGA and 169 * 14 = 2366 on the EGA.
    EXPECT_EQ(0, std::memcmp(m.Text().ShownGlyphs() + 169 * h, program + 169 * h, static_cast<std::size_t>(h)));
    sets.SelectRomFont();
    const std::uint8_t* romSet = vga ? platform::fonts::kRom8x16 : platform::fonts::kRom8x14;
    EXPECT_EQ(romSet, m.Text().ShownGlyphs());
  }
}

TEST(Display, SwitchingKeepsTheGraphAreaOnlyThroughRestore) {
  platform::Machine m;
  console::Console c(m, kwel::kKwelDescription);
  console::CharacterSets sets(m);
  std::uint8_t draw = 2, colour = 1;
  graphics::Display d(c, sets, draw, colour);
  d.CheckAdapter();
  EXPECT_EQ(9, d.Driver());
  EXPECT_EQ(1, d.Mode()) << "640x350 on a VGA";
  d.StartGraphics();
  d.SwitchScreen('A');
  EXPECT_FALSE(m.Graphics().InGraphicsMode());
  EXPECT_TRUE(m.Text().UserFontShown());
  d.SwitchScreen('G');
  EXPECT_EQ(349, m.Graphics().GetMaxY());
  EXPECT_EQ(15, m.Graphics().GetBkColor());
  m.Graphics().SetColor(4);
  m.Graphics().PutPixel(200, 100, 4);  // inside the saved area
  m.Graphics().PutPixel(20, 100, 4);   // outside it
  d.ShowStatus("status");
  d.SwitchScreen('A');
  d.SwitchScreen('G');
  EXPECT_EQ(0, m.Graphics().GetPixel(200, 100)) << "a new graphics screen is blank";
  d.RestoreGraph();
  EXPECT_EQ(4, m.Graphics().GetPixel(200, 100));
  EXPECT_EQ(0, m.Graphics().GetPixel(20, 100));
  int status = 0;
  // Rows 337 to 349 are the bottom 13 of the 350; each lit pixel adds one, so a sum of zero means
  // none of the text came back with the graph.
  for (int y = 337; y <= 349; ++y)
    for (int x = 0; x < 640; ++x) status += m.Graphics().GetPixel(x, y) != 0;
  EXPECT_EQ(0, status) << "the status line is gone";
}

TEST(Display, RefusedAdaptersEndTheProgram) {
  using A = platform::GraphicsDevice::Adapter;
  for (A a : {A::Cga, A::Hercules, A::None}) {
    platform::MachineOptions o;
    o.adapter = a;
    platform::Machine m(o);
    console::Console c(m, kwel::kKwelDescription);
    console::CharacterSets sets(m);
    std::uint8_t draw = 0, colour = 0;
    graphics::Display d(c, sets, draw, colour);
    EXPECT_THROW(d.CheckAdapter(), platform::ProgramHalt);
    // The message begins with a blank at column 29, so its first letter stands at 30.
    EXPECT_EQ('I', m.Text().At(30, 10).ch);
  }
}

}  // namespace
