// The files the window tests read: the X server's screen as an XWD dump (Xvfb
// -fbdir) and snapshot pictures as PNG, both as 0xRRGGBB pixels; and where a window
// shows the machine's picture (the largest 4:3 rectangle centred in it).
#pragma once

#include <string>
#include <utility>

#include "platform/machine/snapshot/screen_image.h"

namespace window_test {

struct Rect {
  int x, y, w, h;
};

// A 32-bit true-colour XWD screen dump.
bool ReadXwd(const std::string& path, platform::RgbImage& out, std::string& why);
bool ReadPng(const std::string& path, platform::RgbImage& out, std::string& why);

// The screen pixel that shows picture pixel (px, py) when the picture fills r.
std::pair<int, int> Place(const Rect& r, const platform::RgbImage& picture, int px, int py);

// The largest 4:3 rectangle centred in the window; with `hintStrip`, the picture of
// a window whose hint strip (a 25th of the picture's height) lies under it, the two
// centred together.
Rect FitRect(const Rect& window, bool hintStrip = false);

}  // namespace window_test
