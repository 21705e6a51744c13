/*
 * Turns a prompt's key texts into the F1 help window and into the plain list for --help. SplitKeys
 * cuts the text into keys and meanings; InsideRows lays these out as coloured rows that both
 * drawing routines share, so the text and graphics screens show the same content. ShowPromptHelp
 * copies the screen, draws, waits for one key and puts the copy back, in that order. KeysText goes
 * its own way from SplitKeys to indented UTF-8 lines and touches no screen.
 */
#include "console/prompt_help.h"

#include <algorithm>
#include <string>
#include <vector>

#include "base/codepage.h"
#include "platform/machine/graphics_device/graphics_device.h"

namespace console {

namespace {

constexpr std::string_view kFooter = "Any key closes this help.";

// Both views point into the PromptHelp text, so that text has to outlive the list.
struct KeyLine {
  std::string_view keys;
  std::string_view what;
};

std::vector<KeyLine> SplitKeys(std::string_view text) {
  std::vector<KeyLine> lines;
  while (!text.empty()) {
    const std::size_t end = std::min(text.find('\n'), text.size());
    const std::string_view line = text.substr(0, end);
    const std::size_t tab = line.find('\t');
    if (tab == std::string_view::npos)
      lines.push_back({line, {}});
    else
      lines.push_back({line.substr(0, tab), line.substr(tab + 1)});
    // Steps over the line end too; a last line without one has `end` equal to the size, and the
    // minimum keeps the step inside the text.
    text.remove_prefix(std::min(end + 1, text.size()));
  }
  return lines;
}

// One row of the window's inside: its text and its colour (a text attribute; its
// foreground is the graphics colour).
struct Row {
  std::string text;
  std::uint8_t attr;
};

constexpr std::uint8_t kTitleAttr = 0x1E;   // yellow on blue
constexpr std::uint8_t kKeyAttr = 0x1F;     // white on blue
constexpr std::uint8_t kHintAttr = 0x1B;    // light cyan on blue
constexpr std::uint8_t kFooterAttr = 0x17;  // light grey on blue

// The rows below the title: the keys, what the field takes, the closing line.
std::vector<Row> InsideRows(const PromptHelp& help, const std::string& fieldHint) {
  const std::vector<KeyLine> keys = SplitKeys(help.keys);
  std::size_t keyWidth = 0;
  for (const KeyLine& k : keys) keyWidth = std::max(keyWidth, k.keys.size());
  std::vector<Row> rows;
  rows.push_back({"", kKeyAttr});
  for (const KeyLine& k : keys) {
    std::string text(k.keys);
    // Padding to the longest key lines up the meanings: with Enter as the longest, F1 gets three
    // blanks here and two more below, so its meaning starts at offset 7.
    text.resize(keyWidth, ' ');
    if (!k.what.empty()) text += "  " + std::string(k.what);
    rows.push_back({text, kKeyAttr});
  }
  rows.push_back({"", kKeyAttr});
  if (!fieldHint.empty()) rows.push_back({fieldHint, kHintAttr});
  rows.push_back({std::string(kFooter), kFooterAttr});
  return rows;
}

std::size_t InsideWidth(const PromptHelp& help, const std::vector<Row>& rows, std::size_t most) {
  std::size_t width = help.title.size() + 2;
  for (const Row& r : rows) width = std::max(width, r.text.size());
  return std::min(width, most);
}

// The window on the text screen: a double frame with the title in its top line.
// The cursor waits after the closing line.
void DrawOnText(platform::TextScreen& t, const PromptHelp& help, const std::vector<Row>& rows) {
  constexpr int kMargin = 2;
  const int inside = static_cast<int>(InsideWidth(help, rows, platform::TextScreen::kColumns - 2 - 2 * kMargin));
  const int width = inside + 2 * kMargin + 2;
  const int height = std::min<int>(static_cast<int>(rows.size()) + 2, platform::TextScreen::kRows);
  // Text columns and rows count from 1. On 80 columns an inside of 40 gives width 46 and left 18,
  // which leaves 17 columns free on both sides.
  const int left = (platform::TextScreen::kColumns - width) / 2 + 1;
  const int top = (platform::TextScreen::kRows - height) / 2 + 1;
  const auto put = [&](int column, int row, std::uint8_t ch, std::uint8_t attr) {
    t.Put(column, row, platform::Cell{ch, attr});
  };
  for (int x = 0; x < width; ++x) {
    const bool end = x == 0 || x == width - 1;
    put(left + x, top, end ? (x == 0 ? 201 : 187) : 205, kKeyAttr);
    put(left + x, top + height - 1, end ? (x == 0 ? 200 : 188) : 205, kKeyAttr);
  }
  const std::string title = " " + std::string(help.title.substr(0, static_cast<std::size_t>(width - 6))) + " ";
  for (std::size_t i = 0; i < title.size(); ++i)
    put(left + 2 + static_cast<int>(i), top, static_cast<std::uint8_t>(title[i]), kTitleAttr);
  for (int y = 1; y < height - 1; ++y) {
    const Row& r = rows[static_cast<std::size_t>(y - 1)];
    put(left, top + y, 186, kKeyAttr);
    put(left + width - 1, top + y, 186, kKeyAttr);
    for (int x = 1; x < width - 1; ++x) {
      // Negative in the left margin and at least `inside` in the right one; those cells and the
      // rest of a short row are written as blanks, so nothing of the old screen shows through.
      const int i = x - 1 - kMargin;
      const bool inText = i >= 0 && i < inside && static_cast<std::size_t>(i) < r.text.size();
      put(left + x, top + y, inText ? static_cast<std::uint8_t>(r.text[static_cast<std::size_t>(i)]) : ' ', r.attr);
    }
  }
  const int last = height - 2;
  // The cursor stands just past the row's text but stays within the inside: the 25-character
  // footer gives offset 25 when the inside is 40, and 24 when it is 25.
  t.GotoXY(left + 1 + kMargin +
               static_cast<int>(std::min<std::size_t>(rows[static_cast<std::size_t>(last - 1)].text.size(),
                                                      static_cast<std::size_t>(inside - 1))),
           top + last);
}

// The window on the graphics screen, in the 8x8 font: a filled box with a frame.
void DrawOnGraphics(platform::GraphicsDevice& g, const PromptHelp& help, const std::vector<Row>& rows) {
  using G = platform::GraphicsDevice;
  constexpr int kGlyph = 8;
  constexpr int kPitch = 10;
  const int inside = static_cast<int>(InsideWidth(help, rows, static_cast<std::size_t>(G::kWidth / kGlyph - 4)));
  const int width = (inside + 2) * kGlyph;
  // One pitch for the title and for each row, plus half a pitch above and below: 6 rows give 80
  // pixels.
  const int height = (static_cast<int>(rows.size()) + 1) * kPitch + kPitch;
  const int left = (g.GetMaxX() + 1 - width) / 2;
  const int top = std::max(0, (g.GetMaxY() + 1 - height) / 2);
  // The graph may have left another viewport, write mode or line style, so these are set before
  // drawing; the full-screen viewport makes the coordinates below count from the screen's corner.
  g.SetViewPort(0, 0, g.GetMaxX(), g.GetMaxY(), true);
  g.SetWriteMode(G::kCopyPut);
  g.SetLineStyle(G::kSolidLine, 0xFFFF, G::kNormalWidth);
  g.SetFillStyle(G::kSolidFill, 1);
  g.Bar(left, top, left + width - 1, top + height - 1);
  g.SetColor(15);
  g.Rectangle(left + 2, top + 2, left + width - 3, top + height - 3);
  g.SetTextJustify(G::kLeftText, G::kTopText);
  const int textLeft = left + kGlyph;
  g.SetColor(kTitleAttr & 0x0F);
  g.OutTextXY(textLeft, top + kPitch / 2 + 1, std::string(help.title.substr(0, static_cast<std::size_t>(inside))));
  for (std::size_t i = 0; i < rows.size(); ++i) {
    if (rows[i].text.empty()) continue;
    g.SetColor(rows[i].attr & 0x0F);
    g.OutTextXY(textLeft, top + kPitch / 2 + 1 + static_cast<int>(i + 1) * kPitch,
                rows[i].text.substr(0, static_cast<std::size_t>(inside)));
  }
}

void WaitForAnyKey(platform::Machine& machine) {
  // The first read gives 0 and the second the scan code; left unread, that code would reach the
  // prompt as a key of its own.
  if (machine.ReadKey() == 0) machine.ReadKey();  // an extended key comes whole
}

}  // namespace

// False means that nothing was drawn and no key was read.
bool Console::ShowPromptHelp() {
  if (prompt_ == nullptr || prompt_->empty()) return false;
  const std::vector<Row> rows = InsideRows(*prompt_, fieldHint_);
  if (machine_.Graphics().InGraphicsMode()) {
    const platform::GraphicsDevice before = machine_.Graphics();
    DrawOnGraphics(machine_.Graphics(), *prompt_, rows);
    WaitForAnyKey(machine_);
    machine_.Graphics().RestoreFrom(before);
  } else {
    const platform::TextScreen before = machine_.Text();
    DrawOnText(machine_.Text(), *prompt_, rows);
    WaitForAnyKey(machine_);
    machine_.Text().RestoreFrom(before);
  }
  return true;
}

std::string KeysText(const HelpTexts& help) {
  // The order here is the order of the list; a help text added to HelpTexts appears in it only
  // once it is named here.
  const PromptHelp* const prompts[] = {
      &help.inputChoice, &help.mainMenu,      &help.changeMenu,    &help.kinds,        &help.unitChoice,
      &help.goOnCorrect, &help.elementNumber, &help.removalNumber, &help.saveQuestion, &help.keepName,
      &help.fileName,    &help.nameEntry,     &help.picker,        &help.numberField,  &help.digitField,
      &help.graphGoOn,   &help.clearOldGraph, &help.stopDialogue,  &help.graphOffer,   &help.pictureName,
      &help.annotation};
  std::string out = "Keys (F1 at a prompt shows the keys it takes):\n";
  for (const PromptHelp* p : prompts) {
    if (p->empty()) continue;
    out += "\n" + base::CodesToUtf8(std::string(p->title)) + "\n";
    const std::vector<KeyLine> keys = SplitKeys(p->keys);
    std::size_t keyWidth = 0;
    for (const KeyLine& k : keys) keyWidth = std::max(keyWidth, k.keys.size());
    for (const KeyLine& k : keys) {
      std::string line = "  " + std::string(k.keys);
      // Padded before the conversion, while one byte is still one character: afterwards a
      // character may take several bytes and the count would be off.
      if (!k.what.empty()) line += std::string(keyWidth - k.keys.size() + 2, ' ') + std::string(k.what);
      out += base::CodesToUtf8(line) + "\n";
    }
  }
  return out;
}

}  // namespace console
