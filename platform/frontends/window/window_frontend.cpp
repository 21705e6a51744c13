/*
 * Runs the machine in an SDL window on the program's own thread: there is no event loop of its
 * own, so the window lives through the calls to WaitForKey, Poll and Delay. Each of them collects
 * the waiting events and presents the screen when needed. Handle sorts the events into window
 * commands, pointer moves and keys; keys pass through the translator to Deliver, which pushes them
 * into the machine. Closing the window requests a halt, which the three calls test for so that
 * they return early.
 */
#include "platform/frontends/window/window_frontend.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "platform/frontends/window/frame_pacer.h"
#include "platform/frontends/window/keymap.h"
#include "platform/frontends/window/speaker.h"
#include "platform/frontends/window/window_view.h"
#include "platform/machine/machine.h"
#include "platform/machine/snapshot/snapshot.h"

namespace platform {

namespace {

using window::FramePacer;
using Clock = FramePacer::Clock;

// Rounds down, and a time already past gives 0.
int WholeMs(Clock::duration d) {
  const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(d).count();
  return ms < 0 ? 0 : static_cast<int>(ms);
}

class WindowFrontend final : public Frontend {
 public:
  // The translator calls back into this object, so the object must stay at its address while keys_
  // lives.
  explicit WindowFrontend(std::unique_ptr<window::WindowView> view)
      : view_(std::move(view)), keys_([this](window::PcKey key) { Deliver(key); }) {
    pacer_.SetRefreshRate(view_->RefreshRate());
  }
  // The audio device and the window must go before SDL_Quit shuts down the library they belong to.
  // The speaker's own destructor closes it again later, which then does nothing.
  ~WindowFrontend() override {
    speaker_.Close();
    view_.reset();
    SDL_Quit();
  }

  std::string Name() const override { return "window"; }

  // The machine is noted first because Deliver drops keys without one. The hint strip is added
  // before the window is shown, so the window appears at its final size.
  void Start(Machine& machine) override {
    machine_ = &machine;
    speaker_.Open();
    SDL_StartTextInput();
    if (machine.HintsOn()) view_->AddHintStrip();
    view_->Show();
    Present(machine);
  }

  void Stop(Machine&) override {
    speaker_.Close();
    machine_ = nullptr;
  }

  void WaitForKey(Machine& machine) override {
    // A count of delivered keys tells a key for the program from other events: a mouse move or a
    // copy command leaves it unchanged, and the wait goes on.
    const std::uint64_t before = delivered_;
    for (;;) {
      Collect(machine);
      if (delivered_ != before || Halting()) return;
      Present(machine);
      int timeout = 500;
      // Sleeps just past the next blink change: with 100.6 ms left, WholeMs gives 100 and the wait
      // is 101 ms. Without the 1 it would wake early and find the cursor unchanged. A graphics
      // screen has no cursor to blink.
      if (!machine.Graphics().InGraphicsMode()) timeout = WholeMs(pacer_.UntilBlinkChange(Clock::now())) + 1;
      SDL_Event event;
      if (SDL_WaitEventTimeout(&event, timeout) != 0) Handle(machine, event);
    }
  }

  void Poll(Machine& machine) override {
    const Clock::time_point now = Clock::now();
    // Keeps a program that tests for keys in a tight loop fast: most such calls end here, with one
    // clock reading.
    if (!pacer_.PumpDue(now)) return;
    Collect(machine);
    if (!Halting() && pacer_.FrameDue(now)) Present(machine);
  }

  void Delay(Machine& machine, int ms) override {
    // A fixed deadline, so the time spent on events and drawing counts as part of the delay. With
    // ms at 0 the events are still collected once.
    const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(ms);
    for (;;) {
      Collect(machine);
      if (Halting()) return;
      Clock::time_point now = Clock::now();
      if (pacer_.FrameDue(now)) Present(machine);
      now = Clock::now();
      if (now >= deadline) return;
      const Clock::duration left = deadline - now;
      // Waits for the next frame or the end of the delay, whichever is sooner, but at least 2 ms
      // unless less is left. With 50 ms left and a frame due in 10 ms, it waits 9 ms for an event,
      // then goes round again.
      const Clock::duration wait = std::min(left, std::max(pacer_.UntilFrameDue(now), FramePacer::kPumpInterval));
      if (wait > std::chrono::milliseconds(2)) {
        // Wakes early for an event; the last millisecond is slept exactly.
        SDL_WaitEventTimeout(nullptr, WholeMs(wait) - 1);
      } else {
        std::this_thread::sleep_for(wait);
      }
    }
  }

  void ToneOn(int hz) override { speaker_.ToneOn(hz); }
  void ToneOff() override { speaker_.ToneOff(); }

 private:
  void Deliver(window::PcKey key) {
    // Keys that come before Start or after Stop have no machine to go to and are dropped.
    if (machine_ == nullptr) return;
    machine_->PushKey(key.code, key.scan);
    ++delivered_;
  }

  // Takes every waiting event, up to a close.
  void Collect(Machine& machine) {
    SDL_Event event;
    while (!Halting() && SDL_PollEvent(&event) != 0) Handle(machine, event);
    // The batch is used up, so an Alt key still parked will get no text from it.
    keys_.Flush();
  }

  void Handle(Machine& machine, const SDL_Event& event) {
    switch (event.type) {
      case SDL_QUIT:
        Close();
        break;
      case SDL_WINDOWEVENT:
        switch (event.window.event) {
          case SDL_WINDOWEVENT_CLOSE:
            Close();
            break;
          case SDL_WINDOWEVENT_EXPOSED:
          case SDL_WINDOWEVENT_SIZE_CHANGED:
          case SDL_WINDOWEVENT_RESTORED:
            // The machine's screen has not changed, so without this Present would find nothing new
            // and skip the drawing.
            view_->Invalidate();
            Present(machine);
            break;
          case SDL_WINDOWEVENT_LEAVE:
            view_->SetPointer(0, 0, false);
            Present(machine);
            break;
          case SDL_WINDOWEVENT_DISPLAY_CHANGED:
            pacer_.SetRefreshRate(view_->RefreshRate());
            break;
          default:
            break;
        }
        break;
      case SDL_KEYDOWN:
        if ((event.key.keysym.sym == SDLK_RETURN || event.key.keysym.sym == SDLK_KP_ENTER) &&
            (event.key.keysym.mod & KMOD_ALT) != 0) {
          // Holding the keys down must not flip the window back and forth; the repeats are used up
          // without reaching the program.
          if (event.key.repeat == 0) view_->ToggleFullscreen();
          break;
        }
        if (WindowCommand(event.key.keysym, SDLK_c)) {
          if (event.key.repeat == 0) CopyText(machine);
          break;
        }
        if (WindowCommand(event.key.keysym, SDLK_s)) {
          if (event.key.repeat == 0) SaveCsv(machine);
          // Brings the note about the save onto the strip and title at once.
          Present(machine);
          break;
        }
        keys_.KeyDown(event.key.keysym);
        break;
      case SDL_MOUSEMOTION:
        view_->SetPointer(event.motion.x, event.motion.y, true);
        // A note stays until the pointer moves.
        view_->SetNote({});
        Present(machine);
        break;
      case SDL_MOUSEBUTTONDOWN:
        if (event.button.button == SDL_BUTTON_LEFT) {
          view_->SetPointer(event.button.x, event.button.y, true);
          view_->Click(machine);
          Present(machine);
        }
        break;
      case SDL_TEXTINPUT:
        keys_.TextInput(event.text.text);
        break;
      default:
        break;
    }
  }

  // Ctrl-Shift and a letter: a command of the window's own, never the program's key
  // (the programs take Ctrl and a letter, not with Shift).
  static bool WindowCommand(const SDL_Keysym& key, SDL_Keycode letter) {
    return key.sym == letter && (key.mod & KMOD_CTRL) != 0 && (key.mod & KMOD_SHIFT) != 0 && (key.mod & KMOD_ALT) == 0;
  }

  // The text screen as UTF-8, as the text snapshot writes it; a graphics screen has
  // no text to copy.
  static void CopyText(const Machine& machine) {
    if (machine.Graphics().InGraphicsMode()) return;
    SDL_SetClipboardText(TextSnapshot(machine.Text()).c_str());
  }

  // The values of the graph shown as CSV, in the programs' folder under a name no
  // file has yet (GRAPH1.CSV, GRAPH2.CSV ...); the strip and title say what happened.
  void SaveCsv(Machine& machine) {
    if (!machine.Graphics().InGraphicsMode() || machine.Readout().Shown() == GraphReadout::Kind::None) {
      view_->SetNote("no graph to save");
      return;
    }
    const std::string csv = machine.Readout().Csv();
    FileSystem& files = machine.Files();
    for (int n = 1; n <= 999; ++n) {
      const std::string name = "GRAPH" + std::to_string(n) + ".CSV";
      // The lowest free number is taken: with GRAPH1.CSV and GRAPH3.CSV present, the graph goes to
      // GRAPH2.CSV. A failed write is reported and no further number is tried.
      if (!files.ExistingName(name).empty()) continue;
      const int error = files.WriteWhole(name, csv.data(), csv.size());
      view_->SetNote(error == 0 ? "saved " + name : name + " not saved: " + FileErrorMeaning(error));
      return;
    }
    view_->SetNote("not saved: GRAPH1.CSV to GRAPH999.CSV all exist");
  }

  // Closing the window ends the program as its Quit command does: the program's
  // body is left by the halt, and the run ends with exit status 0.
  void Close() {
    speaker_.ToneOff();
    RequestHalt(0);
  }

  // Cheap to call often: the view draws nothing when neither the screen, the readout nor the
  // cursor has changed.
  void Present(Machine& machine) { view_->Present(machine, pacer_.CursorOn(Clock::now())); }

  std::unique_ptr<window::WindowView> view_;
  window::KeyTranslator keys_;
  window::Speaker speaker_;
  FramePacer pacer_;
  Machine* machine_ = nullptr;
  std::uint64_t delivered_ = 0;
};

}  // namespace

// Until the front-end exists nobody else shuts SDL down, so each failure does it here, after
// reading SDL_GetError. On success the front-end's destructor takes over that duty.
std::unique_ptr<Frontend> MakeWindowFrontend(const ProgramInfo& info, std::string& why) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    why = std::string("no display for a window: ") + SDL_GetError();
    SDL_Quit();
    return nullptr;
  }
  // Without a display the video system may fall back to drawing into memory; that
  // is no window for a user, unless it was asked for by name.
  const char* driver = SDL_GetCurrentVideoDriver();
  const char* asked = SDL_getenv("SDL_VIDEODRIVER");
  const bool invisible = driver != nullptr && (SDL_strcmp(driver, "offscreen") == 0 || SDL_strcmp(driver, "dummy") == 0 ||
                                               SDL_strcmp(driver, "evdev") == 0);
  // With SDL_VIDEODRIVER set to offscreen, in any letter case, the offscreen driver is accepted;
  // the same driver picked by SDL itself is refused.
  if (invisible && (asked == nullptr || SDL_strcasecmp(asked, driver) != 0)) {
    why = "no display for a window";
    SDL_Quit();
    return nullptr;
  }
  std::unique_ptr<window::WindowView> view =
      window::WindowView::Create(info.title.empty() ? info.name : info.title, why);
  if (!view) {
    SDL_Quit();
    return nullptr;
  }
  return std::make_unique<WindowFrontend>(std::move(view));
}

}  // namespace platform
