// The keyboard of the window: SDL key presses and typed text turned into the codes a
// PC keyboard delivers.  Typed text comes through the text-input events, so the
// desktop's keyboard layout decides what a key types; characters the programs' code
// page lacks are dropped.  Keys that type nothing arrive as extended codes (0 and a
// scan code) or as control codes, as the PC's keyboard service gives them; their
// codes come from the shared table of platform/machine/pc_keyboard.h.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <functional>

#include "platform/machine/pc_keyboard.h"

namespace platform::window {

using platform::PcKey;

class KeyTranslator {
 public:
  using Sink = std::function<void(PcKey)>;
  explicit KeyTranslator(Sink sink) : sink_(std::move(sink)) {}

  // A key press or an auto-repeat of one.
  void KeyDown(const SDL_Keysym& key);
  // Text typed, in UTF-8.
  void TextInput(const char* utf8);
  // The end of a batch of events: an Alt combination whose text never came is
  // delivered now.
  void Flush();

 private:
  void Emit(std::uint8_t code, std::uint8_t scan = 0) { sink_(PcKey{code, scan}); }

  Sink sink_;
  // Alt with a letter or digit waits for the text the key may still type: when the
  // text is the key's own character (or none comes) it is the Alt combination; other
  // text means the key was a third-level shift (AltGr) and the text is what counts.
  std::uint8_t pendingAltScan_ = 0;
  char pendingChar_ = 0;
};

}  // namespace platform::window
