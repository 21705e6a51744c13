/*
 * Checks the parser that takes terminal replies out of the input bytes and records in a set of
 * flags what they say. It edits the string in place, so that what remains is key input or a reply
 * still lacking its end.
 */
#include "platform/frontends/terminal/reply_parser.h"

#include <gtest/gtest.h>

namespace platform::terminal {
namespace {

TEST(ReplyParser, SixelFromTheDeviceAttributes) {
  struct Case {
    std::string bytes;
    bool sixel;
  };
  // Sixel support is a parameter equal to 4, wherever it stands in the list; 64 and 44 merely
  // contain the digit and must not count.
  const Case cases[] = {{"\x1b[?62;4;22c", true}, {"\x1b[?4c", true}, {"\x1b[?1;2c", false}, {"\x1b[?64;44c", false}};
  for (const Case& c : cases) {
    std::string bytes = c.bytes;
    TerminalReplies replies;
    TakeReplies(bytes, replies);
    EXPECT_TRUE(replies.attributesSeen) << c.bytes.substr(1);
    EXPECT_EQ(replies.sixel, c.sixel) << c.bytes.substr(1);
    EXPECT_TRUE(bytes.empty());
  }
}

TEST(ReplyParser, GraphicsProtocolOnlyWhenTheQueryIsAnsweredOk) {
  std::string bytes = "\x1b_Gi=31;OK\x1b\\\x1b[?62;c";
  TerminalReplies replies;
  TakeReplies(bytes, replies);
  EXPECT_TRUE(replies.kitty);
  EXPECT_TRUE(replies.attributesSeen);
  EXPECT_TRUE(bytes.empty());

  bytes = "\x1b_Gi=31;ENOTSUPPORTED:no\x1b\\";
  // A fresh set of flags, since those of the first reply are already true.
  TerminalReplies refused;
  TakeReplies(bytes, refused);
  EXPECT_FALSE(refused.kitty);
  EXPECT_FALSE(refused.attributesSeen);
}

TEST(ReplyParser, KeysAroundRepliesStayAndUnfinishedRepliesWait) {
  std::string bytes = "ab\x1b[?64;4cq";
  TerminalReplies replies;
  TakeReplies(bytes, replies);
  EXPECT_EQ(bytes, "abq");
  EXPECT_TRUE(replies.sixel);

  std::string partial = "\x1b[?62;4";
  TerminalReplies none;
  TakeReplies(partial, none);
  EXPECT_EQ(partial, "\x1b[?62;4");
  EXPECT_FALSE(none.attributesSeen);
}

}  // namespace
}  // namespace platform::terminal
