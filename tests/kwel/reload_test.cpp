// What a circuit file brings back through a load: the integration step stored with a
// radio pulse, and the picture name the graph was last saved under.
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <numbers>
#include <string>

#include "kwel/picture_name.h"
#include "kwel_session.h"
#include "tests/support/arrow_message.h"

namespace {

using kwel_test::Nodes;
using kwel_test::Session;

constexpr std::size_t kStepOffset = 144;  // IntegrationStep, six bytes

std::string StepBytes(const std::string& file) { return file.substr(kStepOffset, 6); }
std::string Real6Bytes(double value) {
  const base::Real6 r(value);
  return std::string(reinterpret_cast<const char*>(r.bytes), 6);
}

// A refused file's message with the longest element fault, its number at the end:
// broken between words over two rows, each within 79 columns, every word whole.
TEST(RefusedFile, TheLongestFaultFitsItsRows) {
  Session s;
  ASSERT_EQ(0, s.Run(kwel_test::RcLowPass() + "YABCDEFGH{Enter}Q"));
  std::string file = s.ReadFile("ABCDEFGH.KWE");
  ASSERT_EQ(sizeof(kwel_record::CircuitRecord), file.size());
  auto r = std::make_unique<kwel_record::CircuitRecord>();
  std::memcpy(r.get(), file.data(), file.size());
  r->ResistorCount = 49;  // the 49th resistor names node 255; the others are in the circuit
  for (int k = 2; k <= 49; ++k) {
    r->ResistorNodeA(k) = 1;
    r->ResistorNodeB(k) = 2;
  }
  r->ResistorNodeA(49) = 255;
  std::ofstream(s.Dir() / "ABCDEFGH.KWE", std::ios::binary).write(reinterpret_cast<const char*>(r.get()), sizeof *r);

  EXPECT_EQ(platform::kExitKeysRanOut, s.Run("Dabcdefgh{Enter}"));
  const std::string message =
      " File ABCDEFGH.KWE is no usable circuit: R49: names a node outside the circuit: 255 ";
  EXPECT_TRUE(test_support::ShowsArrowMessage(s.Machine().Text(), 2, message));
}

// A file whose radio pulse carries a step other than the carrier-period default (a
// twentieth of the angular frequency, as a file from an older entry has it) keeps
// that step through a load and a save.
TEST(RadioPulseFile, KeepsItsStoredStep) {
  Session s;
  // E1 (1-3) radio pulse 1 V, Ri 50 Ω, no delay, length 10 µs, carrier 1 MHz;
  // R1 1-2 1 kΩ; C1 2-3 2 nF; saved as RP.KWE.
  const std::string typed = "KRC{Enter}2" + Nodes(3, 3, 2, 1) +
                            "1{Enter}1{Enter}3{Enter}9{Enter}1{Enter}50{Enter}0{Enter}10{Enter}1{Enter}G"
                            "1{Enter}1{Enter}2{Enter}1{Enter}G"
                            "1{Enter}2{Enter}3{Enter}2{Enter}G";
  ASSERT_EQ(0, s.Run(typed + "YRP{Enter}Q"));
  std::string file = s.ReadFile("RP.KWE");
  ASSERT_EQ(static_cast<std::size_t>(kwel_record::RecordSize), file.size());
  ASSERT_EQ(Real6Bytes(1.0 / 20.0), StepBytes(file)) << "entry: a twentieth of the 1 µs carrier period";

  const std::string stored = Real6Bytes(2.0 * std::numbers::pi / 20.0);
  file.replace(kStepOffset, 6, stored);
  std::ofstream(s.Dir() / "RP.KWE", std::ios::binary) << file;

  EXPECT_EQ(0, s.Run("DRP{Enter}CKYYQ"));
  EXPECT_DOUBLE_EQ(base::Real6::FromDouble(2.0 * std::numbers::pi / 20.0), s.Rec().IntegrationStep);
  const std::string saved = s.ReadFile("RP.KWE");
  ASSERT_EQ(file.size(), saved.size());
  EXPECT_EQ(stored, StepBytes(saved)) << "the load and the save keep the file's step";
}

// Change -> File is left with Esc — at the question offering the circuit's own
// file, at the name prompt after N, after a file that is not there, while a name is
// typed, and in the picker — and, after the save question every change ends with,
// the menu comes back with the circuit as it was, its unsaved change and its file
// name included: its listing is that of the circuit before the File command.
TEST(ChangeFile, EscLeavesTheChooserWithTheCircuitUnchanged) {
  const std::string changed = "DRCLOW{Enter}CR1{Enter}{Enter}{Enter}20{Enter}N";  // R1 20 kOhm, not saved
  const auto folder = [](Session& s) {
    for (const char* name : {"RCLOW.KWE", "INVAMP.KWE"})
      std::filesystem::copy_file(std::filesystem::path(KWEL_EXAMPLES) / name, s.Dir() / name);
  };
  Session before;
  folder(before);
  ASSERT_EQ(platform::kExitKeysRanOut, before.Run(changed + "L"));
  const std::string listing = before.ReadFile("RCLOW.KW0");
  ASSERT_NE(std::string::npos, listing.find("20.000")) << listing;

  for (const char* way : {"{Esc}", "N{Esc}", "NMISSING{Enter}{Esc}", "NIN{Esc}", "N{Up}{Esc}"}) {
    Session s;
    folder(s);
    EXPECT_EQ(platform::kExitKeysRanOut, s.Run(changed + "CF" + way + "{snap asked}N{snap menu}L")) << way;
    const auto asked = s.Snapshot("asked");
    EXPECT_EQ(25u, asked.size()) << way;
    for (std::size_t row = 0; row < asked.size(); ++row)
      EXPECT_EQ(row == 1 ? "Save on the disk ?" : "", asked[row]) << way << " row " << row + 1;
    EXPECT_NE(0, s.FindRow("Numeric / Graphic / Change / List / Quit")) << way;
    EXPECT_EQ(listing, s.ReadFile("RCLOW.KW0")) << way << ": the name RCLOW.KWE kept too";
  }
}

// A graph saved as GRAPH.OBR, the circuit saved, loaded again and drawn: the picture
// question offers the name whole, and Y writes it; after N the new name stands on a
// line cleared of the old question, and Y writes the picture under it.
TEST(PictureNameFile, OfferedWholeAfterAReload) {
  const std::string settings = "0{Enter}510{Enter}100{Enter}-0.5{Enter}1.5{Enter}0.5{Enter}G";
  struct Case {
    const char* answer;    // keys after the question, before the last Y
    const char* nameLine;  // the question's line then
    const char* written;   // the picture file written
  };
  const Case cases[] = {
      {"", "The name for file with picture : GRAPH.OBR ? (Y/N)", "GRAPH.OBR"},
      {"NNEW{Enter}", "The name for file with picture : GRAPH.OBR   NEW", "NEW.OBR"},
  };
  for (const Case& k : cases) {
    Session s;
    ASSERT_EQ(0, s.Run(kwel_test::RcLowPass() + "YRC{Enter}G" + settings + "SGRAPH{Enter}YCKYYQ"));
    ASSERT_EQ(335u * 81u, s.ReadFile("GRAPH.OBR").size());
    std::ofstream(s.Dir() / "GRAPH.OBR", std::ios::binary) << "P";  // so that a new write shows

    EXPECT_EQ(platform::kExitKeysRanOut,
              s.Run("DRC{Enter}G" + settings + "SY{snap question}" + k.answer + "{snap after}Y"));
    const auto question = s.Snapshot("question");
    ASSERT_LE(24u, question.size());
    EXPECT_EQ("The name for file with picture : GRAPH.OBR ? (Y/N)", question[3]) << k.answer;
    const auto after = s.Snapshot("after");
    ASSERT_LE(24u, after.size());
    EXPECT_EQ(k.nameLine, after[3]) << k.answer;
    EXPECT_EQ(335u * 81u, s.ReadFile(k.written).size()) << k.answer;
    EXPECT_NE(0, s.FindRow("Numeric / Graphic / Change / List / Quit")) << "no error waits for a key: " << k.answer;
    EXPECT_EQ(k.written, kwel::KeptPictureName(s.Program().Area())) << k.answer;
  }
}

}  // namespace
