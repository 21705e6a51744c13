// A small program for the terminal front-end's tests: a banner screen that asks
// "Input from keyboard or disk ?", then a menu line.  G shows a test drawing (a grid
// and a sine curve) on the graphics screen, K echoes the codes of the keys pressed
// (until Esc twice, then shown until a key), B computes for a while testing for keys, F fails with an
// exception nobody catches, Q ends.  Without a
// VGA or EGA adapter it ends at once with a message, as the programs do.
#include <cmath>
#include <numbers>
#include <stdexcept>
#include <string>

#include "platform/machine/machine.h"
#include "platform/run/runner.h"

namespace {

using platform::GraphicsDevice;
using platform::Machine;
using platform::TextScreen;

void Banner(TextScreen& t) {
  t.TextBackground(7);
  t.TextColor(0);
  t.ClrScr();
  for (int i = 0; i < 80; ++i) t.Write(196);
  t.TextBackground(15);
  t.GotoXY(25, 2);
  t.Write(" " + std::string(24, '\x1e') + " ");
  t.GotoXY(25, 3);
  t.Write("\x11     T E R M D E M O    \x10 ");
  t.GotoXY(25, 4);
  t.Write(" " + std::string(24, '\x1f') + " ");
  t.TextBackground(7);
  t.TextColor(15);
  t.GotoXY(14, 6);
  t.WriteLine("-  the terminal front-end at work -");
  t.TextColor(14);
  t.GotoXY(27, 8);
  t.Write("\x82\x9f\x83\xa7 \xe6\xea \xf1 \xb0\xb1\xb2\xdb");  // é ť ď Ô µ Ω ± shades
  t.GotoXY(27, 9);
  t.TextColor(4);
  t.Write("red ");
  t.TextColor(1);
  t.Write("blue ");
  t.TextColor(6);
  t.Write("brown ");
  t.TextColor(9);
  t.Write("light-blue");
  t.TextColor(15);
  t.TextBackground(0);
  t.GotoXY(1, 11);
  t.Write("Input from keyboard or disk ?");
}

void Drawing(Machine& m) {
  GraphicsDevice& g = m.Graphics();
  int driver = GraphicsDevice::kDetect;
  int mode = 0;
  g.InitGraph(driver, mode);
  g.SetGraphMode(GraphicsDevice::kModeVgaMedium);  // 640 x 350
  g.SetColor(7);
  for (int x = 0; x <= 640; x += 160) g.Line(std::min(x, 639), 0, std::min(x, 639), 349);
  for (int y = 0; y <= 350; y += 87) g.Line(0, std::min(y, 349), 639, std::min(y, 349));
  g.SetColor(14);
  for (int x = 0; x < 639; ++x) {
    const auto y = [](int px) { return 175 - static_cast<int>(std::lround(140 * std::sin(2 * std::numbers::pi * px / 640))); };
    g.Line(x, y(x), x + 1, y(x + 1));
  }
  m.ReadKey();
  g.RestoreCrtMode();
}

void EchoKeys(Machine& m) {
  TextScreen& t = m.Text();
  t.ClrScr();
  t.WriteLine("Keys (Esc twice ends):");
  int escapes = 0;
  while (escapes < 2) {
    const int code = m.ReadKey();
    const int scanCode = code == 0 ? m.ReadKey() : 0;
    escapes = code == 27 ? escapes + 1 : 0;
    t.Write(std::to_string(code) + ":" + std::to_string(scanCode) + " ");
  }
  t.WriteLine();
  t.WriteLine("end of keys");
  m.Sound(220);
  m.Delay(150);
  m.NoSound();
  // The echo stays until a key is pressed, so that it can be read at leisure.
  t.Write("any key goes back");
  if (m.ReadKey() == 0) m.ReadKey();
}

void Busy(Machine& m) {
  TextScreen& t = m.Text();
  t.ClrScr();
  for (long i = 0; i < 2000000 && !m.KeyPressed(); ++i) {
    if (i % 1000 == 0) {
      t.GotoXY(1, 1);
      t.Write("step " + std::to_string(i));
    }
  }
  if (m.KeyPressed()) m.ReadKey();
}

char UpperKey(Machine& m) {
  const int code = m.ReadKey();
  if (code == 0) {
    m.ReadKey();
    return 0;
  }
  return static_cast<char>(code >= 'a' && code <= 'z' ? code - 32 : code);
}

void Body(Machine& m) {
  TextScreen& t = m.Text();
  const GraphicsDevice::Adapter adapter = m.Graphics().CurrentAdapter();
  if (adapter != GraphicsDevice::Adapter::Vga && adapter != GraphicsDevice::Adapter::Ega) {
    t.GotoXY(29, 10);
    t.Write(" Invalid graphic card. ");
    throw platform::ProgramHalt{0};
  }
  Banner(t);
  for (char k = 0; k != 'K' && k != 'D';) k = UpperKey(m);
  for (;;) {
    t.TextColor(15);
    t.TextBackground(0);
    t.GotoXY(18, 25);
    t.Write("Graphic / Keys / Busy / Quit");
    const char k = UpperKey(m);
    m.Sound(700);  // the short choice tone
    m.Delay(15);
    m.NoSound();
    if (k == 'Q') break;
    if (k == 'G') Drawing(m);
    if (k == 'K') EchoKeys(m);
    if (k == 'B') Busy(m);
    if (k == 'F') throw std::runtime_error("a failure inside the program");
    t.ClrScr();
  }
  t.ClrScr();
}

}  // namespace

int main(int argc, char** argv) {
  return platform::RunProgram(argc, argv, {"termdemo", "terminal demo", "1.0"}, Body);
}
