#include "graphics/picture_file.h"

#include <gtest/gtest.h>

#include "tests/graphics/graph_session.h"
#include "tests/kwel/graphics_check.h"

namespace {

using console::ChooseRules;
using console::FileState;
using testing_files::Program;
using graphics::PictureFile;
using platform::GraphicsDevice;
using testing_files::GraphSession;
using testing_files::MemoryFiles;

std::vector<std::uint8_t> AllBackground(int rows) {
  std::vector<std::uint8_t> v;
  for (int r = 0; r < rows; ++r) {
    v.push_back('P');
    v.insert(v.end(), 80, 0xFF);
  }
  return v;
}

TEST(SavePicture, AllBackgroundPictureSizes) {
  struct Case {
    Program program;
    GraphicsDevice::Adapter adapter;
    std::size_t bytes;
  };
  // Each size is rows times 81, for example 335 * 81 = 27135 and 461 * 81 = 37341.
  const Case cases[] = {
      {Program::Kwel, GraphicsDevice::Adapter::Vga, 27135},   // 335 rows
      {Program::Puxan, GraphicsDevice::Adapter::Ega, 27135},
      {Program::Zepin, GraphicsDevice::Adapter::Ega, 27702},  // 342 rows
      {Program::Zepin, GraphicsDevice::Adapter::Vga, 37341},  // 461 rows in the 480-line mode
  };
  for (const auto& k : cases) {
    // The name is typed in lower case without an extension, yet the file and the state must both
    // hold PIC.OBR.
    GraphSession s(k.program, "pic{Enter}Y", k.adapter);
    FileState state;
    PictureFile pictures(s.display, state, s.drawColour);
    ASSERT_TRUE(pictures.SavePicture(ChooseRules{"ER", false}, {}));
    const auto* f = s.files->Find("PIC.OBR");
    ASSERT_NE(nullptr, f);
    EXPECT_EQ(k.bytes, f->bytes.size());
    EXPECT_EQ(AllBackground(static_cast<int>(k.bytes / 81)), f->bytes);
    EXPECT_EQ("PIC.OBR", state.pictureFileName);
    EXPECT_TRUE(s.G().InGraphicsMode());
  }
}

TEST(SavePicture, PixelsOfTheGraphAndItsLabels) {
  GraphSession s(Program::Kwel, "pic{Enter}Y");
  s.G().PutPixel(100, 10, 2);
  s.G().PutPixel(635, 310, 15);
  s.G().PutPixel(200, 150, 7);
  FileState state;
  PictureFile pictures(s.display, state, s.drawColour);
  int redraws = 0;
  // The labels lie outside the saved graph area and are drawn again.
  ASSERT_TRUE(pictures.SavePicture(ChooseRules{"ER", false}, [&] {
    // This pixel is drawn only inside the callback, so it reaches the file only if the callback
    // runs before row 20 is read.
    ++redraws;
    s.G().PutPixel(50, 20, 3);
  }));
  EXPECT_EQ(1, redraws);
  auto want = AllBackground(335);
  // The index skips 10 full rows and the P. 100 % 8 = 4, so the cleared bit is 0x80 >> 4 = 0x08
  // and 0xFF becomes 0xF7; the colour number plays no part.
  want[10 * 81 + 1 + 12] = 0xF7;   // x 100: byte 12, fifth pixel
  want[310 * 81 + 1 + 79] = 0xEF;  // x 635: byte 79, fourth pixel
  want[150 * 81 + 1 + 25] = 0x7F;  // x 200: byte 25, first pixel
  want[20 * 81 + 1 + 6] = 0xDF;    // x 50: byte 6, third pixel
  EXPECT_EQ(want, s.files->Find("PIC.OBR")->bytes);
}

TEST(SavePicture, NameDialogue) {
  // An existing picture, the name kept at the listing and confirmed again.
  auto fs = std::make_unique<MemoryFiles>();
  fs->Add("OLD.OBR", std::vector<std::uint8_t>(81, 'P'));
  // N turns down the name on offer, so a new one is typed and the last Y confirms it.
  GraphSession s(Program::Zepin, "YNnew{Enter}Y", GraphicsDevice::Adapter::Ega, std::move(fs));
  FileState state;
  state.pictureFileName = "OLD.OBR";
  PictureFile pictures(s.display, state, s.drawColour);
  ASSERT_TRUE(pictures.SavePicture(ChooseRules{"RC", false}, {}));
  EXPECT_EQ("NEW.OBR", state.pictureFileName);
  EXPECT_EQ(27702u, s.files->Find("NEW.OBR")->bytes.size());
  EXPECT_EQ(81u, s.files->Find("OLD.OBR")->bytes.size());
  EXPECT_EQ('Y', state.lastAnswer);
}

TEST(SavePicture, TextScreenPrompts) {
  GraphSession s(Program::Kwel, "pic{Enter}");
  FileState state;
  PictureFile pictures(s.display, state, s.drawColour);
  // The script stops before the Y/N answer, so the exception leaves the prompts on the text screen
  // to be read below.
  EXPECT_THROW(pictures.SavePicture(ChooseRules{"ER", false}, {}), platform::KeysExhausted);
  std::string rows[4];
  for (int r = 1; r <= 4; ++r)
    for (int c = 1; c <= 80; ++c) rows[r - 1].push_back(static_cast<char>(s.machine.Text().At(c, r).ch));
  auto trim = [](std::string t) {
    while (!t.empty() && t.back() == ' ') t.pop_back();
    return t;
  };
  EXPECT_EQ("These pictures are on the disk :", trim(rows[0]));
  EXPECT_EQ("   There is no file *.OBR on the disk.", trim(rows[1]));
  EXPECT_EQ("", trim(rows[2]));  // the typed name's line was deleted
  EXPECT_EQ("The name for file with picture : PIC.OBR ? (Y/N)", trim(rows[3]));
}

// The same dialogue in each program's words: the heading, the chooser's no-file line
// (two blanks before the asterisk in the frequency-response program), the chooser's
// own name prompt (its line deleted afterwards) and the picture-name question.
TEST(SavePicture, TextScreenPromptsPerProgram) {
  struct Case {
    Program program;
    const char* heading;
    const char* noFile;
    const char* question;
  };
  const Case cases[] = {
      {Program::Kwel, "These pictures are on the disk :", "   There is no file *.OBR on the disk.",
       "The name for file with picture : PIC.OBR ? (Y/N)"},
      {Program::Puxan, "These pictures are on the disk :", "   There is no file  *.OBR on the disk.",
       "The name for file with picture : PIC.OBR ? (Y/N)"},
      {Program::Zepin, "These pictures are on disk :", "   There is no file *.OBR on the disk.",
       "Name of the file containing the picture : PIC.OBR ? (Y/N)"},
  };
  for (const Case& k : cases) {
    GraphSession s(k.program, "pic{Enter}");
    FileState state;
    PictureFile pictures(s.display, state, s.drawColour);
    EXPECT_THROW(pictures.SavePicture(ChooseRules{"ER", false}, {}), platform::KeysExhausted);
    auto row = [&](int r) {
      std::string t;
      for (int c = 1; c <= 80; ++c) t.push_back(static_cast<char>(s.machine.Text().At(c, r).ch));
      while (!t.empty() && t.back() == ' ') t.pop_back();
      return t;
    };
    EXPECT_EQ(k.heading, row(1));
    EXPECT_EQ(k.noFile, row(2));
    EXPECT_EQ("", row(3));
    EXPECT_EQ(k.question, row(4));
    // The question waits with the program's choice tone.
    EXPECT_EQ(testing_files::Describe(k.program).choiceToneHz, s.machine.Tones().back().hz);
  }
}

// N at the offered name: the new name is typed at column 46 with the rest of the
// old line cleared, so the line shows only the prompt, the old name and the new one.
TEST(SavePicture, NewNameAfterNClearsTheRestOfTheLine) {
  auto fs = std::make_unique<MemoryFiles>();
  fs->Add("PIC.OBR", std::vector<std::uint8_t>(81, 'P'));
  GraphSession s(Program::Kwel, "YNPIC2", GraphicsDevice::Adapter::Vga, std::move(fs));
  FileState state;
  state.pictureFileName = "PIC.OBR";
  PictureFile pictures(s.display, state, s.drawColour);
  EXPECT_THROW(pictures.SavePicture(ChooseRules{"ER", false}, {}), platform::KeysExhausted);
  const int row = s.machine.Text().WhereY();
  std::string line;
  for (int c = 1; c <= 80; ++c) line.push_back(static_cast<char>(s.machine.Text().At(c, row).ch));
  while (!line.empty() && line.back() == ' ') line.pop_back();
  EXPECT_EQ(46, s.machine.Text().WhereX() - 4) << line;
  EXPECT_EQ("The name for file with picture : PIC.OBR     PIC2", line);
}

TEST(SavePicture, WriteFailureKeepsTheOldFileAndTheGraph) {
  auto fs = std::make_unique<MemoryFiles>();
  // Two rows only, so a full save of 335 rows could not be mistaken for the old contents.
  const std::vector<std::uint8_t> old(162, 'P');
  fs->Add("PIC.OBR", old);
  fs->readOnly = true;
  GraphSession s(Program::Kwel, "YY{Esc}", GraphicsDevice::Adapter::Vga, std::move(fs));
  s.G().PutPixel(300, 100, 4);
  FileState state;
  state.pictureFileName = "PIC.OBR";
  PictureFile pictures(s.display, state, s.drawColour);
  EXPECT_FALSE(pictures.SavePicture(ChooseRules{"ER", false}, {}));
  EXPECT_EQ(old, s.files->Find("PIC.OBR")->bytes);
  // A failed save must not leave a second, partial file behind either.
  EXPECT_EQ(1u, s.files->Count());
  EXPECT_TRUE(s.G().InGraphicsMode());
  EXPECT_EQ(4, s.G().GetPixel(300, 100));  // the graph is back on the screen
  EXPECT_TRUE(s.machine.ScriptFinished());  // the key that acknowledged the error
}

// A picture that cannot be written sounds the error tone with its message, as a
// circuit or listing that cannot be written does, in each program.
TEST(SavePicture, AWriteErrorSoundsTheErrorTone) {
  for (const Program program : {Program::Kwel, Program::Puxan, Program::Zepin}) {
    auto fs = std::make_unique<MemoryFiles>();
    fs->Add("PIC.OBR", std::vector<std::uint8_t>(81, 'P'));
    fs->readOnly = true;
    GraphSession s(program, "YY{Esc}", GraphicsDevice::Adapter::Vga, std::move(fs));
    FileState state;
    state.pictureFileName = "PIC.OBR";
    PictureFile pictures(s.display, state, s.drawColour);
    EXPECT_FALSE(pictures.SavePicture(ChooseRules{"ER", false}, {}));
    int errorTones = 0;
    for (const auto& t : s.machine.Tones()) errorTones += t.hz == 220 && t.ms == 150;
    EXPECT_EQ(1, errorTones) << "program " << static_cast<int>(program);
  }
}

// The longest write error (the longest number and meaning, a name of eight letters)
// stands whole inside each program's status strip, broken between words onto the
// line above where the strip is too narrow; once it is acknowledged, nothing of it
// stays on the graph.
TEST(SavePicture, TheLongestWriteErrorFitsTheStatusStrip) {
  struct Case {
    Program program;
    GraphicsDevice::Adapter adapter;
    std::vector<std::string> lines;  // top to bottom, the last on the strip's own line
  };
  const std::string whole = "Error 150 (Disk is write-protected) on ABCDEFGH.OBR - press a key";
  const std::vector<std::string> broken = {"Error 150 (Disk is write-protected)", "on ABCDEFGH.OBR - press a key"};
  const Case cases[] = {
      {Program::Kwel, GraphicsDevice::Adapter::Vga, {whole}},
      {Program::Puxan, GraphicsDevice::Adapter::Ega, {whole}},
      {Program::Zepin, GraphicsDevice::Adapter::Ega, broken},
      {Program::Zepin, GraphicsDevice::Adapter::Vga, broken},
  };
  for (const Case& k : cases) {
    for (const bool acknowledged : {false, true}) {
      auto fs = std::make_unique<MemoryFiles>();
      fs->Add("ABCDEFGH.OBR", std::vector<std::uint8_t>(81, 'P'));
      fs->readOnly = true;
      fs->createError = platform::file_error::kDiskWriteProtected;
      GraphSession s(k.program, acknowledged ? "YY{Esc}" : "YY", k.adapter, std::move(fs));
      GraphicsDevice& g = s.G();
      const int maxX = g.GetMaxX();
      const int maxY = g.GetMaxY();
      const auto& d = testing_files::Describe(k.program);
      const int right = d.status.fullWidth ? maxX : maxX / 2 + d.status.pastCentre;
      // The graph: the areas the program keeps of it while the text screen shows.
      const auto inGraph = [&](int x, int y) {
        for (int i = 0; i < d.savedAreas.count; ++i) {
          const auto& a = d.savedAreas.rects[static_cast<std::size_t>(i)];
          const bool last480 = s.display.Mode480() && i == d.savedAreas.count - 1 && d.savedAreas.lastBottom480 > 0;
          if (x >= a.x1 && x <= a.x2 && y >= a.y1 && y <= (last480 ? d.savedAreas.lastBottom480 : a.y2)) return true;
        }
        return false;
      };
      for (int y = maxY - 40; y <= maxY; ++y)
        for (int x = y % 3; x <= maxX; x += 5) g.PutPixel(x, y, 4);  // curves over the bottom rows
      std::vector<int> before;
      for (int y = 0; y <= maxY; ++y)
        for (int x = 0; x <= maxX; ++x) before.push_back(g.GetPixel(x, y));
      const auto unchanged = [&](int x, int y) {
        return before[static_cast<std::size_t>(y * (maxX + 1) + x)] == g.GetPixel(x, y);
      };
      s.display.SaveGraph();
      FileState state;
      state.pictureFileName = "ABCDEFGH.OBR";
      PictureFile pictures(s.display, state, s.drawColour);
      if (!acknowledged) {
        EXPECT_THROW(pictures.SavePicture(ChooseRules{"ER", false}, {}), platform::KeysExhausted);
        const int y = maxY - d.status.textRaise;
        for (std::size_t i = 0; i < k.lines.size(); ++i) {
          const int lineY = y - d.status.height * static_cast<int>(k.lines.size() - 1 - i);
          EXPECT_TRUE(kwel_test::ShowsText(g, k.lines[i], d.status.textX, lineY, GraphicsDevice::kCenterText,
                                           GraphicsDevice::kCenterText, 6))
              << k.lines[i];
        }
        for (int yy = 0; yy <= maxY; ++yy)
          for (int x = right + 1; x <= maxX; ++x)
            if (inGraph(x, yy)) {
              ASSERT_TRUE(unchanged(x, yy)) << "beside the strip at " << x << ", " << yy;
            }
      } else {
        EXPECT_FALSE(pictures.SavePicture(ChooseRules{"ER", false}, {}));
        EXPECT_TRUE(s.machine.ScriptFinished());
        for (int y = 0; y <= maxY; ++y)
          for (int x = 0; x <= maxX; ++x) {
            const bool strip = y >= maxY - d.status.height && x <= right;  // cleared, as after every message
            if (inGraph(x, y) && !strip) {
              ASSERT_TRUE(unchanged(x, y)) << "after the key at " << x << ", " << y;
            }
          }
      }
    }
  }
}

TEST(PictureRows, PerProgramAndMode) {
  EXPECT_EQ(335, graphics::PictureRows(testing_files::Describe(Program::Kwel), false));
  EXPECT_EQ(335, graphics::PictureRows(testing_files::Describe(Program::Puxan), false));
  EXPECT_EQ(342, graphics::PictureRows(testing_files::Describe(Program::Zepin), false));
  EXPECT_EQ(461, graphics::PictureRows(testing_files::Describe(Program::Zepin), true));
}

TEST(ReadScreenRow, BitPerPixelLeftmostInTheTopBit) {
  GraphSession s(Program::Kwel, "");
  // The columns fall on different bits: 0 on the top bit of byte 0, 9 and 17 inside bytes 1 and 2,
  // 639 on the lowest bit of byte 79. The colour is at least 1, so it is never background 0.
  for (int x : {0, 9, 17, 639}) s.G().PutPixel(x, 7, 1 + x % 15);
  std::uint8_t row[80];
  graphics::ReadScreenRow(s.G(), 7, row);
  for (int x = 0; x < 640; ++x) {
    const bool background = x != 0 && x != 9 && x != 17 && x != 639;
    EXPECT_EQ(background, ((row[x / 8] >> (7 - x % 8)) & 1) != 0) << x;
  }
}

}  // namespace
