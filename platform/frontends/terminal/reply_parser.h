// The terminal's answers to the start-up questions: its primary device attributes
// (which list sixel graphics as feature 4) and the graphics protocol's query reply.
#pragma once

#include <string>

namespace platform::terminal {

struct TerminalReplies {
  bool attributesSeen = false;  // the device attributes came: every answer is in
  bool sixel = false;
  bool kitty = false;
};

// The question that asks for both: a graphics query (answered only by terminals that
// know the protocol) followed by the device-attribute request every terminal answers.
std::string ReplyQuestion();

// Takes the complete replies out of `bytes` and notes what they say; everything else
// (keys typed meanwhile, an unfinished reply) stays in `bytes`.
void TakeReplies(std::string& bytes, TerminalReplies& replies);

}  // namespace platform::terminal
