// A small program for the window tests: it shows a text screen in the programs' own
// character set, a graphics screen, records the keys it reads, computes while
// testing for keys, or plays a tone.  WINDOW_PROBE chooses what it does (screen,
// keys, busy, tone) and WINDOW_PROBE_LOG names the file it records to.
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <string>

#include "platform/machine/fonts/fonts.h"
#include "platform/run/runner.h"

namespace {

using platform::GraphicsDevice;
using platform::Machine;

std::string Env(const char* name, const char* fallback) {
  const char* v = std::getenv(name);
  return v != nullptr && *v != 0 ? v : fallback;
}

// Records what the run did; the record survives the run being cut short.
class Log {
 public:
  explicit Log(const std::string& path) : out_(path, std::ios::trunc) {}
  void Line(const std::string& text) { out_ << text << '\n' << std::flush; }

 private:
  std::ofstream out_;
};

// Stands for the clean-up a program does at its end (its character set put back):
// it runs however the body is left.
class EndOfRun {
 public:
  EndOfRun(Machine& machine, Log& log) : machine_(machine), log_(log) {}
  ~EndOfRun() {
    machine_.Text().SelectUserFont(false);
    log_.Line("unwound");
  }
  EndOfRun(const EndOfRun&) = delete;
  EndOfRun& operator=(const EndOfRun&) = delete;

 private:
  Machine& machine_;
  Log& log_;
};

void ShowTextScreen(Machine& m) {
  auto& t = m.Text();
  if (t.CharHeight() == 14) t.LoadUserFont(platform::fonts::kProgram8x14, 14);
  else t.LoadUserFont(platform::fonts::kProgram8x16, 16);
  t.SelectUserFont(true);
  t.TextBackground(1);
  t.TextColor(15);
  t.ClrScr();
  t.GotoXY(10, 3);
  t.Write("window probe: text screen");
  for (int colour = 0; colour < 16; ++colour) {
    t.GotoXY(5 + colour * 4, 6);
    t.TextBackground(colour);
    t.TextColor(15 - colour);
    t.Write(" Ab ");
  }
  t.TextBackground(7);
  t.TextColor(0);
  t.GotoXY(10, 9);
  // The program's own letters and unit symbols: C caron, r caron, mu, Omega.
  const std::string letters = {'\x80', ' ', '\xA9', ' ', '\xE6', ' ', '\xEA', ' ', '\xC9', '\xCD', '\xBB'};
  t.Write(letters);
  t.TextBackground(0);
  t.TextColor(14);
  t.GotoXY(1, 25);
  t.Write("g: graphics   q: quit");
  t.GotoXY(22, 25);
}

void ShowGraphics(Machine& m) {
  auto& g = m.Graphics();
  int driver = GraphicsDevice::kDriverVga;
  int mode = GraphicsDevice::kModeVgaMedium;
  g.InitGraph(driver, mode);
  g.SetBkColor(1);
  g.SetColor(14);
  g.Rectangle(0, 0, g.GetMaxX(), g.GetMaxY());
  for (int i = 0; i < 16; ++i) {
    g.SetFillStyle(GraphicsDevice::kSolidFill, i);
    g.Bar(20 + i * 36, 20, 50 + i * 36, 60);
  }
  g.SetColor(15);
  g.Circle(320, 200, 100);
  g.Line(0, 349, 639, 0);
  g.OutTextXY(30, 300, "window probe: graphics");
}

void ScreenMode(Machine& m) {
  ShowTextScreen(m);
  for (;;) {
    const std::uint8_t key = m.ReadKey();
    if (key == 'q' || key == 27) return;
    if (key == 0) m.ReadKey();
    if (key == 'g') ShowGraphics(m);
  }
}

void KeysMode(Machine& m, Log& log) {
  m.Text().WriteLine("window probe: keys (Esc ends)");
  for (;;) {
    const std::uint8_t key = m.ReadKey();
    if (key == 0) {
      log.Line("0 " + std::to_string(m.ReadKey()));
      continue;
    }
    log.Line(std::to_string(key));
    if (key == 27) return;
  }
}

void BusyMode(Machine& m, Log& log) {
  EndOfRun end(m, log);
  m.Text().WriteLine("window probe: computing");
  log.Line("busy");
  for (unsigned long long step = 0;; ++step) {
    if (step % 20000 == 0) {
      m.Text().GotoXY(1, 3);
      m.Text().Write("step " + std::to_string(step));
    }
    (void)m.KeyPressed();  // the long run's key test, which keeps the window alive
  }
}

void ToneMode(Machine& m, Log& log) {
  m.Text().WriteLine("window probe: tone");
  m.Delay(200);
  m.Sound(440);
  const auto start = std::chrono::steady_clock::now();
  m.Delay(300);
  const auto took = std::chrono::steady_clock::now() - start;
  m.NoSound();
  m.Delay(200);
  log.Line("delay " + std::to_string(std::chrono::duration_cast<std::chrono::milliseconds>(took).count()));
}

}  // namespace

int main(int argc, char** argv) {
  const platform::ProgramInfo info{"window_probe", "window probe", "1.0"};
  const std::string mode = Env("WINDOW_PROBE", "screen");
  Log log(Env("WINDOW_PROBE_LOG", "/dev/null"));
  return platform::RunProgram(argc, argv, info, [&](Machine& m) {
    if (mode == "keys") KeysMode(m, log);
    else if (mode == "busy") BusyMode(m, log);
    else if (mode == "tone") ToneMode(m, log);
    else ScreenMode(m);
  });
}
