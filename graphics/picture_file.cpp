/*
 * Asks for a picture name on the text screen, then reads the graphics screen row by row into
 * image_ and writes that to disk. SavePicture relies on Display for the graph: the switch to text
 * saves it, and RestoreGraph must put it back before BuildPicture reads the screen. The chosen
 * name and the last answer stay in the shared FileState.
 */
#include "graphics/picture_file.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "console/file_name.h"
#include "console/prompt_help.h"
#include "platform/machine/files/dos_files.h"

namespace graphics {

int PictureRows(const console::ProgramDescription& program, bool mode480) {
  return mode480 ? program.pictureRows480 : program.pictureRows;
}

std::string WholePictureName(std::string_view name) {
  std::string whole(name);
  // An empty name stays empty instead of turning into a bare extension, and a dot anywhere leaves
  // the name as it is.
  if (whole.empty() || whole.find('.') != std::string::npos) return whole;
  for (char& c : whole)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return whole + ".OBR";
}

void ReadScreenRow(const platform::GraphicsDevice& device, int row, std::uint8_t out[80]) {
  device.ReadRowBackgroundMask(row, out);
}

std::size_t BuildPicture(const platform::GraphicsDevice& device, int rows, std::uint8_t* out) {
  for (int r = 0; r < rows; ++r) {
    // Records follow each other without gaps: row 2 starts at byte 162, and 350 rows take 28350
    // bytes.
    std::uint8_t* record = out + static_cast<std::size_t>(r) * kPictureRecordBytes;
    record[0] = 'P';
    ReadScreenRow(device, r, record + 1);
  }
  return static_cast<std::size_t>(rows) * kPictureRecordBytes;
}

bool PictureFile::SavePicture(const console::ChooseRules& rules, const std::function<void()>& redrawLabels) {
  console::Console& con = display_.Console();
  const console::ProgramDescription& program = con.Description();
  std::string& name = state_.pictureFileName;

  display_.SwitchScreen('A');
  con.Write(program.picturesHeading);
  con.WriteLine();
  console::FilePicker picker(con);
  if (picker.ChooseFile("OBR", name, state_.lastAnswer, rules) != platform::file_error::kNone) con.DelLine();
  // Starting from 'N' sends an empty name straight to the editor. A new name then comes round to
  // the question, and the loop ends on 'Y' alone.
  state_.lastAnswer = 'N';
  do {
    con.WriteLine();
    con.MarkField();
    con.GotoField(-3);
    con.Write(program.pictureNamePrompt);
    con.Write(8);
    int questionColumn = con.WhereX();
    if (!name.empty()) {
      con.Write(name);
      questionColumn = con.WhereX();
      con.Write(" ? (Y/N)");
      state_.lastAnswer = con.AskChoice(program.help.pictureName, "YNN");
    }
    if (state_.lastAnswer == 'N') {
      // The new name goes to column 46; the question after the old name is cleared
      // first, so none of it stays beside the new name.
      con.GotoXY(std::min(questionColumn, con.FieldColumn() + 45), con.FieldRow());
      con.ClrEol();
      con.GotoXY(con.FieldColumn() + 45, con.FieldRow());
      name = console::EditFileName(con, "OBR", 0);
    }
  } while (state_.lastAnswer != 'Y');

  display_.SwitchScreen('G');
  display_.RestoreGraph();
  if (redrawLabels) redrawLabels();
  platform::GraphicsDevice& g = display_.Device();
  if (program.pictureStatusRecolours) g.SetColor(drawColour_);
  display_.ShowStatus(std::string(program.pictureSavingText));

  // image_ has room for 461 records, 37341 bytes, so neither row count in the program description
  // may be larger.
  const std::size_t bytes = BuildPicture(g, PictureRows(program, display_.Mode480()), image_.data());
  const int error = platform::WriteFileSafely(con.Machine().Files(), name, image_.data(), bytes);
  // On success the saving message is left on the strip; the failure path below clears its own
  // message.
  if (error == platform::file_error::kNone) return true;
  con.ErrorBeep();  // as a circuit or listing that cannot be written
  display_.ClearStatusLine();
  display_.ShowStatus("Error " + std::to_string(error) + " (" + platform::FileErrorMeaning(error) + ") on " + name +
                      " - press a key");
  con.Expect(platform::InputHint::AnyKey());
  con.ReadKeyCode();
  display_.ClearStatusLine();
  return false;
}

}  // namespace graphics
