/*
 * Saves what the machine shows as files that share one base name. The two text builders read the
 * screen cell by cell and only return strings; WriteSnapshot picks the files by screen mode,
 * writes them and gathers one result.
 */
#include "platform/machine/snapshot/snapshot.h"

#include <cstdio>
#include <fstream>

#include "base/codepage.h"
#include "platform/machine/machine.h"
#include "platform/machine/snapshot/screen_image.h"

namespace platform {

std::string TextSnapshot(const TextScreen& text) {
  std::string out;
  for (int row = 1; row <= TextScreen::kRows; ++row) {
    std::string line;
    int lastNonBlank = 0;
    for (int col = 1; col <= TextScreen::kColumns; ++col) {
      const std::uint8_t ch = text.At(col, row).ch;
      // Code 0 counts as blank like the space, so a row of only these becomes an empty line;
      // blanks before the last visible character are kept.
      if (ch != ' ' && ch != 0) lastNonBlank = col;
    }
    for (int col = 1; col <= lastNonBlank; ++col) base::AppendUtf8(line, text.At(col, row).ch);
    out += line;
    out += '\n';
  }
  return out;
}

std::string AttrSnapshot(const TextScreen& text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  for (int row = 1; row <= TextScreen::kRows; ++row) {
    for (int col = 1; col <= TextScreen::kColumns; ++col) {
      const std::uint8_t a = text.At(col, row).attr;
      out += kHex[a >> 4];
      out += kHex[a & 15];
    }
    out += '\n';
  }
  return out;
}

namespace {
bool WriteText(const std::string& path, const std::string& content) {
  std::ofstream f(path, std::ios::binary | std::ios::trunc);
  f << content;
  return static_cast<bool>(f);
}
}  // namespace

bool WriteSnapshot(const Machine& machine, const std::string& directory, const std::string& name) {
  // Folder "out" and name "a" give "out/a"; an empty folder gives "./a".
  const std::string base =
      name.find('/') != std::string::npos ? name : (directory.empty() ? std::string(".") : directory) + "/" + name;
  bool ok = true;
  RgbImage image;
  if (!machine.Graphics().InGraphicsMode()) {
    // The write stands before `&& ok`, so a failed file does not keep the later ones from being
    // written.
    ok = WriteText(base + ".txt", TextSnapshot(machine.Text())) && ok;
    ok = WriteText(base + ".attr", AttrSnapshot(machine.Text())) && ok;
    RenderText(machine.Text(), image);
  } else {
    RenderGraphics(machine.Graphics(), image);
  }
  ok = WritePng(base + ".png", image) && ok;
  return ok;
}

}  // namespace platform
