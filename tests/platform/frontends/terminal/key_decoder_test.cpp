/*
 * Checks the decoder that turns terminal bytes into PC keys, each a character code or, with code
 * 0, a scan code. A call appends the keys it finds to a vector and returns how many bytes it took,
 * so the caller can drop those and keep an unfinished sequence for the next call. One table covers
 * single calls; the other tests cover input that arrives byte by byte and sequences supplied by
 * the terminal, which go before the built-in ones.
 */
#include "platform/frontends/terminal/key_decoder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace platform::terminal {
namespace {

struct Case {
  const char* name;
  std::string bytes;
  // False means more bytes may follow, so an unfinished sequence is left alone; true means the
  // wait is over and the bytes must be settled as they stand. A lone escape takes 0 bytes in the
  // first case and gives key 27 in the second.
  bool final;
  std::vector<PcKey> keys;
  // Counts dropped bytes too: the device attributes reply yields no key but takes all 11 bytes. It
  // is less than the input's length where a tail has to wait.
  std::size_t used;  // bytes taken
};

PcKey Ch(int c) { return PcKey{static_cast<std::uint8_t>(c), 0}; }
PcKey Ext(int s) { return PcKey{0, static_cast<std::uint8_t>(s)}; }

const std::vector<Case>& Cases() {
  // Characters beyond ASCII are expected as code page 437 values, such as 130 for e acute. The
  // byte 0xed is 'm' (0x6d) with the top bit set; it could also begin a UTF-8 character, and only
  // the 'x' after it, which is no continuation byte, settles it as Alt-m.
  static const std::vector<Case> cases = {
      {"letter", "a", false, {Ch('a')}, 1},
      {"enter", "\r", false, {Ch(13)}, 1},
      {"line feed as enter", "\n", false, {Ch(13)}, 1},
      {"delete as backspace", "\x7f", false, {Ch(8)}, 1},
      {"ctrl-h backspace", "\x08", false, {Ch(8)}, 1},
      {"tab", "\t", false, {Ch(9)}, 1},
      {"nul dropped", std::string(1, '\0'), false, {}, 1},
      {"up csi", "\x1b[A", false, {Ext(72)}, 3},
      {"up ss3", "\x1bOA", false, {Ext(72)}, 3},
      {"down", "\x1b[B", false, {Ext(80)}, 3},
      {"right", "\x1b[C", false, {Ext(77)}, 3},
      {"left", "\x1bOD", false, {Ext(75)}, 3},
      {"ctrl-up reads as up", "\x1b[1;5A", false, {Ext(72)}, 6},
      {"page up", "\x1b[5~", false, {Ext(73)}, 4},
      {"page down", "\x1b[6~", false, {Ext(81)}, 4},
      {"home tilde", "\x1b[1~", false, {Ext(71)}, 4},
      {"home letter", "\x1b[H", false, {Ext(71)}, 3},
      {"home rxvt", "\x1b[7~", false, {Ext(71)}, 4},
      {"end tilde", "\x1b[4~", false, {Ext(79)}, 4},
      {"end ss3", "\x1bOF", false, {Ext(79)}, 3},
      {"insert", "\x1b[2~", false, {Ext(82)}, 4},
      {"delete", "\x1b[3~", false, {Ext(83)}, 4},
      {"f1 ss3", "\x1bOP", false, {Ext(59)}, 3},
      {"f1 tilde", "\x1b[11~", false, {Ext(59)}, 5},
      {"f1 linux console", "\x1b[[A", false, {Ext(59)}, 4},
      {"f4 ss3", "\x1bOS", false, {Ext(62)}, 3},
      {"f5", "\x1b[15~", false, {Ext(63)}, 5},
      {"f6", "\x1b[17~", false, {Ext(64)}, 5},
      {"f10", "\x1b[21~", false, {Ext(68)}, 5},
      {"shift-tab", "\x1b[Z", false, {Ext(15)}, 3},
      {"keypad enter", "\x1bOM", false, {Ch(13)}, 3},
      {"keypad digit", "\x1bOq", false, {Ch('1')}, 3},
      {"alt-m", "\x1bm", false, {Ext(50)}, 2},
      {"alt-o", "\x1bo", false, {Ext(24)}, 2},
      {"alt with shift", "\x1bM", false, {Ext(50)}, 2},
      {"meta bit m, then x", "\xed" "x", false, {Ext(50), Ch('x')}, 2},
      {"meta bit o alone", "\xef", true, {Ext(24)}, 1},
      {"utf-8 e acute", "\xc3\xa9", false, {Ch(130)}, 2},
      {"utf-8 omega", "\xce\xa9", false, {Ch(234)}, 2},
      {"utf-8 micro", "\xc2\xb5", false, {Ch(230)}, 2},
      {"utf-8 box corner", "\xe2\x94\x8c", false, {Ch(218)}, 3},
      {"utf-8 not in the code page", "\xe2\x82\xac", false, {}, 3},
      {"utf-8 unfinished waits", "\xc3", false, {}, 0},
      {"lone esc waits", "\x1b", false, {}, 0},
      {"lone esc after the wait", "\x1b", true, {Ch(27)}, 1},
      {"esc bracket waits", "\x1b[", false, {}, 0},
      {"esc bracket after the wait", "\x1b[", true, {Ch(27), Ch('[')}, 2},
      {"unfinished csi waits", "\x1b[1;", false, {}, 0},
      {"esc O after the wait is alt-o", "\x1bO", true, {Ext(24)}, 2},
      {"esc esc then a key", "\x1b\x1b[A", false, {Ch(27), Ext(72)}, 4},
      {"esc then enter", "\x1b\r", false, {Ch(27), Ch(13)}, 2},
      {"key then a waiting esc", "\x1b[Ax\x1b", false, {Ext(72), Ch('x')}, 4},
      {"device attributes dropped", "\x1b[?62;4;22c", false, {}, 11},
      {"graphics reply dropped", "\x1b_Gi=31;OK\x1b\\", false, {}, 12},
      {"cursor report dropped", "\x1b[12;40R", false, {}, 8},
      {"unknown csi dropped", "\x1b[200~x", false, {Ch('x')}, 7},
      // 2^32 + 3: a number kept in an int would wrap round to 3, the Delete key.
      {"a number beyond every key dropped", "\x1b[4294967299~", false, {}, 13},
  };
  return cases;
}

TEST(KeyDecoder, TranslatesTerminalBytesToPcKeys) {
  for (const Case& c : Cases()) {
    std::vector<PcKey> keys;
    const std::size_t used = DecodeKeys(c.bytes, c.final, {}, keys);
    EXPECT_EQ(used, c.used) << c.name;
    // Stops here on a mismatch, because the loop below indexes both vectors by the same count.
    ASSERT_EQ(keys.size(), c.keys.size()) << c.name;
    for (std::size_t i = 0; i < keys.size(); ++i) {
      EXPECT_EQ(keys[i].code, c.keys[i].code) << c.name << " key " << i;
      EXPECT_EQ(keys[i].scan, c.keys[i].scan) << c.name << " key " << i;
    }
  }
}

TEST(KeyDecoder, BytesArrivingPieceByPieceGiveTheSameKeys) {
  const std::string all = "\x1b[5~q\xc3\xa9\x1bOP\x1bm";
  std::string pending;
  std::vector<PcKey> keys;
  for (char b : all) {
    pending += b;
    // Removes only what was decoded. While a sequence is incomplete the call returns 0 and the
    // bytes stay, so escape and 'O' are still there when 'P' arrives and makes them F1.
    pending.erase(0, DecodeKeys(pending, false, {}, keys));
  }
  EXPECT_TRUE(pending.empty());
  const std::vector<PcKey> want = {Ext(73), Ch('q'), Ch(130), Ext(59), Ext(50)};
  EXPECT_EQ(keys, want);
}

TEST(KeyDecoder, TheTerminalsOwnSequencesComeFirst) {
  // The second entry gives the usual Up sequence the scan code of Down (80, not 72), which shows
  // that the terminal's list wins over the built-in meaning.
  const std::vector<KeySequence> terminal = {{"\x1bq1", Ext(59)}, {"\x1b[A", Ext(80)}};
  std::vector<PcKey> keys;
  EXPECT_EQ(DecodeKeys("\x1bq1", false, terminal, keys), 3u);
  EXPECT_EQ(DecodeKeys("\x1b[A", false, terminal, keys), 3u);
  // A prefix of a terminal sequence waits; after the wait it is Alt with the letter.
  EXPECT_EQ(DecodeKeys("\x1bq", false, terminal, keys), 0u);
  EXPECT_EQ(DecodeKeys("\x1bq", true, terminal, keys), 2u);
  // The keys of all four calls gather in one vector; the waiting call added none, so three remain,
  // the last being Alt-q (scan code 16).
  const std::vector<PcKey> want = {Ext(59), Ext(80), Ext(16)};
  EXPECT_EQ(keys, want);
}

}  // namespace
}  // namespace platform::terminal
