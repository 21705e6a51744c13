// A gain graph annotated and saved as a picture file, through a scripted session:
// the text typed where the cursor was moved to, the file's records as the picture
// format gives them (one per row of the graph, "P" and 640 pixels as 80 bytes, the
// leftmost pixel in the top bit, 1 where the pixel is background), and the PNG that
// obr2png makes of it.
#include <png.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/kwel/graphics_check.h"
#include "tests/puxan/puxan_session.h"

namespace {

using puxan_test::RcAtMenu;
using puxan_test::Session;
using G = platform::GraphicsDevice;
namespace fs = std::filesystem;

// The graph's rows above the status line: 335 records of 81 bytes.
constexpr int kPictureRows = 335;

std::string Repeat(const std::string& key, int times) {
  std::string keys;
  for (int i = 0; i < times; ++i) keys += key;
  return keys;
}

TEST(PictureFile, AnnotatedGainGraphSavedAndShownByObr2png) {
  Session s;
  // The RC low-pass's voltage gain, 0.1 to 100 kHz, 20 to -40 dB.  T: the cursor
  // starts at (357, 153) and goes 10 cells down and 25 left, to (157, 253), below
  // the curve; the text is typed there.  S: the name offered (ANONYM.OBR) refused,
  // the picture named RCGAIN and confirmed.
  const std::string keys = RcAtMenu() + "U0.1{Enter}100{Enter}20{Enter}-40{Enter}10{Enter}G" + "T" +
                           Repeat("{Down}", 10) + Repeat("{Left}", 25) + "fc = 1 kHz{Alt-O}{Esc}" + "SN" +
                           "rcgain{Enter}Y";
  ASSERT_EQ(platform::kExitKeysRanOut, s.Run(keys));
  const G& g = s.Machine().Graphics();
  // The text from the cell the cursor was moved to, in the status line's colour (6 on a
  // colour screen), the last one set before the editor.
  EXPECT_TRUE(kwel_test::ShowsText(g, "fc = 1 kHz\xEA", 157, 253, G::kLeftText, G::kTopText, 6));

  // The file holds the graph with its labels and the text as the screen shows them
  // (the graphics memory keeps them after the main menu's text screen came back).
  const std::string file = s.ReadFile("RCGAIN.OBR");
  ASSERT_EQ(static_cast<std::size_t>(kPictureRows) * 81, file.size());
  for (int row = 0; row < kPictureRows; ++row) {
    const char* record = file.data() + static_cast<std::size_t>(row) * 81;
    ASSERT_EQ('P', record[0]) << "row " << row;
    for (int x = 0; x < 640; ++x) {
      const bool background = (static_cast<unsigned char>(record[1 + x / 8]) >> (7 - x % 8) & 1) != 0;
      ASSERT_EQ(s.Pixel(x, row) == 0, background) << "x " << x << ", row " << row;
    }
  }

  // obr2png: 640 pixels by one row per record, white where the picture has
  // background and black where it has drawing.
  const std::string obr = (s.Dir() / "RCGAIN.OBR").string();
  const std::string png = (s.Dir() / "rcgain.png").string();
  ASSERT_EQ(0, std::system((std::string(OBR2PNG) + " '" + obr + "' '" + png + "'").c_str()));
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  ASSERT_NE(0, png_image_begin_read_from_file(&image, png.c_str())) << image.message;
  image.format = PNG_FORMAT_RGB;
  ASSERT_EQ(640u, image.width);
  ASSERT_EQ(static_cast<unsigned>(kPictureRows), image.height);
  std::vector<unsigned char> rgb(PNG_IMAGE_SIZE(image));
  ASSERT_NE(0, png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr)) << image.message;
  for (int row = 0; row < kPictureRows; ++row) {
    for (int x = 0; x < 640; ++x) {
      const unsigned char* p = rgb.data() + (static_cast<std::size_t>(row) * 640 + x) * 3;
      const unsigned char want = s.Pixel(x, row) == 0 ? 0xFF : 0x00;
      ASSERT_TRUE(p[0] == want && p[1] == want && p[2] == want) << "x " << x << ", row " << row;
    }
  }
}

// The picture holds the graph as it was drawn, the curve's parts beyond the gain
// range on rows 9 and 311 among it.
TEST(PictureFile, HoldsEveryRowTheCurveWasDrawnOn) {
  // About 0 dB at the band's start (above -5), below -10 from about 3 kHz on.
  const std::string graph = RcAtMenu() + "U0.1{Enter}100{Enter}-5{Enter}-10{Enter}1{Enter}G";
  Session drawn;
  ASSERT_EQ(platform::kExitKeysRanOut, drawn.Run(graph));
  ASSERT_EQ(2, drawn.Pixel(101, 9));
  ASSERT_EQ(2, drawn.Pixel(600, 311));
  Session saved;
  ASSERT_EQ(platform::kExitKeysRanOut, saved.Run(graph + "SY"));
  const std::string file = saved.ReadFile("ANONYM.OBR");
  ASSERT_EQ(static_cast<std::size_t>(kPictureRows) * 81, file.size());
  for (int row = 0; row < kPictureRows; ++row) {
    const char* record = file.data() + static_cast<std::size_t>(row) * 81;
    for (int x = 0; x < 640; ++x) {
      const bool background = (static_cast<unsigned char>(record[1 + x / 8]) >> (7 - x % 8) & 1) != 0;
      ASSERT_EQ(drawn.Pixel(x, row) == 0, background) << "x " << x << ", row " << row;
    }
  }
}

// A typed circuit's picture is offered as ANONYM.OBR, also when its circuit file,
// which keeps the name as "anonym", comes in through Change -> File: kept with Y it
// is written under that name, and the picture chooser of the next graph lists it.
TEST(PictureFile, ATypedCircuitsPictureIsAnonymObrAndListedNextTime) {
  const std::string starts[] = {RcAtMenu(), RcAtMenu() + "CF" + "RCLOW{Enter}"};
  for (const std::string& start : starts) {
    Session s;
    fs::copy_file(fs::path(EXAMPLES_DIR) / "RCLOW.PUX", s.Dir() / "RCLOW.PUX");
    const std::string graph = "U0.1{Enter}100{Enter}20{Enter}-40{Enter}10{Enter}G";
    ASSERT_EQ(platform::kExitKeysRanOut, s.Run(start + graph + "SY" + graph + "S{snap chooser}"));
    EXPECT_TRUE(s.Exists("ANONYM.OBR")) << start;
    EXPECT_EQ(static_cast<std::size_t>(kPictureRows) * 81, s.ReadFile("ANONYM.OBR").size()) << start;
    const auto shown = s.Snapshot("chooser");
    ASSERT_LE(2u, shown.size()) << start;
    EXPECT_EQ("These pictures are on the disk :", shown[0]);
    EXPECT_EQ(0u, shown[1].find(" ANONYM.OBR")) << shown[1];
  }
}

}  // namespace
