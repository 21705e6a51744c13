#include "platform/frontends/web/web_frontend.h"

#include <emscripten.h>

#include <cstdint>
#include <deque>
#include <vector>

#include "base/codepage.h"
#include "platform/frontends/web/browser_keys.h"
#include "platform/machine/machine.h"
#include "platform/machine/snapshot/screen_image.h"
#include "platform/machine/snapshot/snapshot.h"

namespace platform {

namespace {

// The page's side (see web_frontend.h).
EM_JS(void, page_frame, (const std::uint8_t* rgba, int width, int height), {
  Module.page.frame(HEAPU8.subarray(rgba, rgba + width * height * 4), width, height);
});
EM_JS(void, page_cursor, (int column, int row, int charHeight, int rgb), {
  Module.page.cursor(column, row, charHeight, rgb);
});
EM_JS(void, page_text, (const char* text), { Module.page.text(UTF8ToString(text)); });
EM_JS(void, page_tone, (int hz), { Module.page.tone(hz); });
EM_JS(void, page_waiting, (int waiting), { Module.page.waiting(waiting != 0); });
EM_JS(void, page_hint, (const char* text), { Module.page.hint(UTF8ToString(text)); });
EM_ASYNC_JS(void, page_yield, (), { await Module.page.yield(); });

double NowMs() { return emscripten_get_now(); }

class WebFrontend;
// The front-end that receives the page's keys.  The page calls into the program
// through an exported C function, which has no other way to find the run.
WebFrontend* g_keyReceiver = nullptr;
// The machine whose graph the page reads out under the pointer.
const Machine* g_readoutMachine = nullptr;

class WebFrontend final : public Frontend {
 public:
  static constexpr double kFrameMs = 16.0;
  static constexpr int kWaitSleepMs = 10;

  std::string Name() const override { return "web"; }

  void Start(Machine& machine) override {
    g_keyReceiver = this;
    g_readoutMachine = &machine;
    Present(machine);
  }
  void Stop(Machine& machine) override {
    page_tone(0);
    if (g_keyReceiver == this) g_keyReceiver = nullptr;
    if (g_readoutMachine == &machine) g_readoutMachine = nullptr;
  }

  void WaitForKey(Machine& machine) override {
    for (;;) {
      Present(machine);
      if (TakeKeys(machine)) return;
      page_waiting(1);
      emscripten_sleep(kWaitSleepMs);
      page_waiting(0);
    }
  }

  void Poll(Machine& machine) override {
    TakeKeys(machine);
    const double now = NowMs();
    if (now - lastYield_ < kFrameMs) return;
    Present(machine);
    page_yield();
    lastYield_ = NowMs();
    TakeKeys(machine);
  }

  void Delay(Machine& machine, int ms) override {
    Present(machine);
    emscripten_sleep(static_cast<unsigned>(ms));
    lastYield_ = NowMs();
    TakeKeys(machine);
  }

  void ToneOn(int hz) override { page_tone(hz); }
  void ToneOff() override { page_tone(0); }

  void KeyFromPage(PcKey key) { pending_.push_back(key); }

 private:
  // Hands the keys pressed since the last call to the machine; true if there were any.
  bool TakeKeys(Machine& machine) {
    if (pending_.empty()) return false;
    for (const PcKey& k : pending_) machine.PushKey(k.code, k.scan);
    pending_.clear();
    return true;
  }

  // Shows the screen when it changed since the last frame, and the cursor.
  void Present(const Machine& machine) {
    const bool graphics = machine.Graphics().InGraphicsMode();
    const std::uint64_t generation = graphics ? machine.Graphics().Generation() : machine.Text().Generation();
    const int charHeight = graphics ? 0 : machine.Text().CharHeight();
    if (!shownOnce_ || graphics != shownGraphics_ || generation != shownGeneration_ || charHeight != shownCharHeight_) {
      RenderScreen(machine, frame_);
      rgba_.resize(frame_.pixels.size() * 4);
      for (std::size_t i = 0; i < frame_.pixels.size(); ++i) {
        const std::uint32_t p = frame_.pixels[i];
        rgba_[i * 4] = static_cast<std::uint8_t>(p >> 16);
        rgba_[i * 4 + 1] = static_cast<std::uint8_t>(p >> 8);
        rgba_[i * 4 + 2] = static_cast<std::uint8_t>(p);
        rgba_[i * 4 + 3] = 255;
      }
      page_frame(rgba_.data(), frame_.width, frame_.height);
      page_text(graphics ? "" : TextSnapshot(machine.Text()).c_str());
      shownOnce_ = true;
      shownGraphics_ = graphics;
      shownGeneration_ = generation;
      shownCharHeight_ = charHeight;
    }
    int column = 0;
    int row = 0;
    int colour = 0;
    if (!graphics) {
      column = machine.Text().WhereX();
      row = machine.Text().WhereY();
      if (column < 1 || column > TextScreen::kColumns || row < 1 || row > TextScreen::kRows) {
        column = 0;
        row = 0;
      } else {
        colour = static_cast<int>(PaletteColour(machine.Text().At(column, row).attr & 0x0F));
      }
    }
    if (machine.HintGeneration() != hintShown_) {
      page_hint(base::CodesToUtf8(machine.Hint()).c_str());
      hintShown_ = machine.HintGeneration();
    }
    if (column != cursorColumn_ || row != cursorRow_ || colour != cursorColour_ || charHeight != cursorCharHeight_) {
      page_cursor(column, row, charHeight, colour);
      cursorColumn_ = column;
      cursorRow_ = row;
      cursorColour_ = colour;
      cursorCharHeight_ = charHeight;
    }
  }

  std::deque<PcKey> pending_;
  double lastYield_ = 0.0;
  RgbImage frame_;
  std::vector<std::uint8_t> rgba_;
  bool shownOnce_ = false;
  bool shownGraphics_ = false;
  std::uint64_t shownGeneration_ = 0;
  int shownCharHeight_ = 0;
  int cursorColumn_ = -1;
  int cursorRow_ = -1;
  int cursorColour_ = -1;
  int cursorCharHeight_ = -1;
  std::uint64_t hintShown_ = 0;
};

}  // namespace

std::unique_ptr<Frontend> MakeWebFrontend(const ProgramInfo&) { return std::make_unique<WebFrontend>(); }

}  // namespace platform

// The readout of the graph at a pixel of the graphics screen (the page maps the
// pointer onto the canvas), UTF-8; empty where no graph is shown.
extern "C" EMSCRIPTEN_KEEPALIVE const char* web_readout(int x, int y) {
  static std::string text;
  const platform::Machine* m = platform::g_readoutMachine;
  text = m != nullptr && m->Graphics().InGraphicsMode() ? m->Readout().TextAt(x, y) : std::string();
  return text.c_str();
}

// The values of the graph shown as CSV (the export tool's columns), UTF-8; empty
// where no graph is shown.
extern "C" EMSCRIPTEN_KEEPALIVE const char* web_csv() {
  static std::string text;
  const platform::Machine* m = platform::g_readoutMachine;
  text = m != nullptr && m->Graphics().InGraphicsMode() ? m->Readout().Csv() : std::string();
  return text.c_str();
}

// The difference between the readouts at two pixels (a pair of markers), UTF-8.
extern "C" EMSCRIPTEN_KEEPALIVE const char* web_difference(int ax, int ay, int bx, int by) {
  static std::string text;
  const platform::Machine* m = platform::g_readoutMachine;
  text = m != nullptr && m->Graphics().InGraphicsMode() ? m->Readout().DifferenceText({ax, ay}, {bx, by})
                                                          : std::string();
  return text.c_str();
}

// Which graph the readout holds (changed by every new graph or curve), so that the
// page's markers go with the graph they were pinned on.
extern "C" EMSCRIPTEN_KEEPALIVE int web_readout_generation() {
  const platform::Machine* m = platform::g_readoutMachine;
  return m != nullptr ? static_cast<int>(m->Readout().Generation() & 0x7fffffff) : 0;
}

// A key press on the page: KeyboardEvent.key and .code, and the modifiers as bits
// (1 Shift, 2 Ctrl, 4 Alt, 8 AltGraph).  Returns 1 when the key gives the program a
// code (the page then keeps the browser from acting on it), 0 otherwise.
extern "C" EMSCRIPTEN_KEEPALIVE int web_key(const char* key, const char* code, int modifiers) {
  platform::web::BrowserKey k;
  k.key = key != nullptr ? key : "";
  k.code = code != nullptr ? code : "";
  k.shift = (modifiers & 1) != 0;
  k.ctrl = (modifiers & 2) != 0;
  k.alt = (modifiers & 4) != 0;
  k.altGraph = (modifiers & 8) != 0;
  const std::optional<platform::PcKey> pc = platform::web::TranslateBrowserKey(k);
  if (!pc) return 0;
  if (platform::g_keyReceiver != nullptr) platform::g_keyReceiver->KeyFromPage(*pc);
  return 1;
}
