// What the machine offers the programs' help and hints: a filter of extended keys,
// snapshots that wait for the next key rather than an extended key's scan code, the
// published hint and its option, and screens put back exactly as they were.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "platform/machine/machine.h"
#include "platform/run/runner.h"
#include "platform/machine/snapshot/screen_image.h"

namespace {

using platform::Machine;
using platform::MachineOptions;

// A script that does not parse marks the test failed but does not stop it, and the options are
// still returned.
MachineOptions Script(const std::string& text, const std::string& snapDir = ".") {
  MachineOptions o;
  platform::KeyScriptError error;
  EXPECT_TRUE(platform::ParseKeyScript(text, o.script, error)) << error.Text();
  o.snapDirectory = snapDir;
  return o;
}

TEST(ExtendedKeyFilter, TakesTheKeysItWantsAndReadsOnItsOwn) {
  // Traced: F1 reaches the filter as 59, the filter reads b for itself and returns true, so the
  // outer read moves on to F2. The filter answers false to 60, and F2 arrives in the usual two
  // reads.
  Machine m(Script("a{F1}b{F2}c"));
  std::vector<int> seen;
  std::vector<int> readInside;
  m.SetExtendedKeyFilter([&](std::uint8_t scan) {
    seen.push_back(scan);
    if (scan != 59) return false;
    readInside.push_back(m.ReadKey());  // the filter's own read is not filtered
    return true;
  });
  EXPECT_EQ('a', m.ReadKey());
  EXPECT_EQ(0, m.ReadKey());  // F1 and the b the filter read are gone: F2 comes
  EXPECT_EQ(60, m.ReadKey());
  EXPECT_EQ('c', m.ReadKey());
  EXPECT_EQ((std::vector<int>{59, 60}), seen);
  EXPECT_EQ((std::vector<int>{'b'}), readInside);
}

// The second F1 is read by the filter in both its halves, 0 and then 59, without the filter being
// called again. Were it called for its own reads, the count would pass 1 and it would nest.
TEST(ExtendedKeyFilter, AnExtendedKeyInsideTheFilterIsReadWhole) {
  Machine m(Script("{F1}{F1}x"));
  int calls = 0;
  m.SetExtendedKeyFilter([&](std::uint8_t) {
    ++calls;
    EXPECT_EQ(0, m.ReadKey());
    EXPECT_EQ(59, m.ReadKey());
    return true;
  });
  EXPECT_EQ('x', m.ReadKey());
  EXPECT_EQ(1, calls);
}

// "{snap}: when the program next waits for a key": reading the scan code of an
// extended key it already has is no wait.
TEST(Snapshots, AfterAnExtendedKeyTheyWaitForTheProgramsNextRead) {
  // The process id keeps test processes running side by side out of each other's directory.
  // Removing the directory first clears what an earlier run with the same id may have left.
  const auto dir = std::filesystem::temp_directory_path() / ("machine_additions_" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  Machine m(Script("{Up}{snap moved}x", dir.string()));
  EXPECT_EQ(0, m.ReadKey());
  EXPECT_EQ(72, m.ReadKey());
  // Written only after both halves of Up are read, so the word can be in the file only if the
  // snapshot was held until the read that returns x.
  m.Text().Write("moved");
  EXPECT_EQ('x', m.ReadKey());
  std::ifstream in(dir / "moved.txt");
  std::string line;
  std::getline(in, line);
  EXPECT_EQ("moved", line);
  std::filesystem::remove_all(dir);
}

TEST(Hints, ArePublishedUnlessSwitchedOff) {
  Machine on(Script(""));
  EXPECT_EQ("", on.Hint());
  // The closing quote ends the hex escape. A hex digit placed straight after it would be read as
  // part of the escape.
  on.ShowHint("R in k\xEA");
  EXPECT_EQ("R in k\xEA", on.Hint());
  const std::uint64_t after = on.HintGeneration();
  on.ShowHint("R in k\xEA");
  EXPECT_EQ(after, on.HintGeneration()) << "the same hint again is no change";
  on.ShowHint("");
  EXPECT_GT(on.HintGeneration(), after);

  MachineOptions o = Script("");
  o.hints = false;
  Machine off(o);
  off.ShowHint("R in k\xEA");
  EXPECT_EQ("", off.Hint());
  EXPECT_EQ(0u, off.HintGeneration());
}

// One options object goes through all the parses, so on after off also shows that a later argument
// replaces an earlier setting.
TEST(Hints, TheOptionSwitchesThem) {
  platform::RunOptions options;
  std::string error;
  EXPECT_TRUE(options.hints);
  ASSERT_TRUE(platform::ParseRunOptions({"--hints=off"}, options, error)) << error;
  EXPECT_FALSE(options.hints);
  ASSERT_TRUE(platform::ParseRunOptions({"--hints=on"}, options, error)) << error;
  EXPECT_TRUE(options.hints);
  EXPECT_FALSE(platform::ParseRunOptions({"--hints=maybe"}, options, error));
  EXPECT_NE(std::string::npos, error.find("on or off"));
}

TEST(Hints, AreDrawnAsOneTextRow) {
  platform::RgbImage hint;
  platform::RenderHint("|", hint);
  EXPECT_EQ(640, hint.width);
  EXPECT_EQ(16, hint.height);
  // Counts the lit pixels, because a blank image would skip both checks in the loop and pass
  // unnoticed.
  int lit = 0;
  for (int y = 0; y < hint.height; ++y)
    for (int x = 0; x < hint.width; ++x) {
      // Rows lie one after another: x 3 in row 2 is index 2 * 640 + 3 = 1283.
      const std::uint32_t p = hint.pixels[static_cast<std::size_t>(y * hint.width + x)];
      if (p == 0) continue;
      EXPECT_LT(x, 8) << "only the first cell is drawn";
      EXPECT_EQ(platform::PaletteColour(14), p);
      ++lit;
    }
  EXPECT_GT(lit, 0);
}

TEST(RestoreFrom, PutsTheTextScreenBackAndMovesTheGenerationOn) {
  Machine m(Script(""));
  platform::TextScreen& t = m.Text();
  t.TextColor(14);
  t.Write("kept");
  t.GotoXY(7, 3);
  // Copied after the cursor has moved to column 7, row 3, so the restore has to bring back cursor
  // and attribute as well as the cells.
  const platform::TextScreen copy = t;
  t.TextColor(1);
  t.ClrScr();
  t.Write("a window over it");
  // Read just before the restore, so the larger number expected afterwards must come from
  // RestoreFrom and not from the writes above. Taking over the copy's own count would not do.
  const std::uint64_t generation = t.Generation();
  t.RestoreFrom(copy);
  EXPECT_EQ('k', t.At(1, 1).ch);
  EXPECT_EQ(14, t.At(1, 1).attr & 0x0F);
  EXPECT_EQ(7, t.WhereX());
  EXPECT_EQ(3, t.WhereY());
  EXPECT_EQ(copy.TextAttr(), t.TextAttr());
  EXPECT_GT(t.Generation(), generation);
}

TEST(RestoreFrom, PutsTheGraphicsBackAndMovesTheGenerationOn) {
  Machine m(Script(""));
  platform::GraphicsDevice& g = m.Graphics();
  int driver = platform::GraphicsDevice::kDetect;
  int mode = 0;
  ASSERT_EQ(platform::GraphicsDevice::kOk, g.InitGraph(driver, mode));
  g.SetColor(2);
  g.Line(0, 0, 100, 100);
  g.OutTextXY(10, 200, "kept");
  const platform::GraphicsDevice copy = g;
  g.SetColor(15);
  // The viewport, colour and text layer are changed along with the pixels, as each is checked
  // separately after the restore.
  g.SetViewPort(10, 10, 300, 300, true);
  g.Bar(0, 0, 200, 200);
  g.OutTextXY(10, 200, "over it");
  const std::uint64_t generation = g.Generation();
  g.RestoreFrom(copy);
  // ASSERT ends the test at the first differing pixel, where EXPECT would report every one of
  // them.
  for (int y = 0; y < g.Height(); ++y)
    for (int x = 0; x < g.Width(); ++x) ASSERT_EQ(copy.GetPixel(x, y), g.GetPixel(x, y)) << x << "," << y;
  EXPECT_EQ(2, g.GetColor());
  EXPECT_EQ(0, g.GetViewSettings().left);
  // One run means that the text written after the copy is gone. The assertion also guards the
  // index used below it.
  ASSERT_EQ(1u, g.TextLayer().Runs().size());
  EXPECT_EQ("kept", g.TextLayer().Runs()[0].codes);
  EXPECT_GT(g.Generation(), generation);
}

}  // namespace
