// Captured console text as a listing file: printer-like control codes, the code
// page as UTF-8, and what each listing makes of a code 0.
#include "console/listing_text.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using console::CapturedTextToFile;
using console::ZeroCode;

struct Case {
  const char* what;
  std::string codes;
  std::string blank;    // the file text with ZeroCode::Blank
  std::string nothing;  // the file text with ZeroCode::Nothing
};

class CapturedText : public testing::TestWithParam<Case> {};

TEST_P(CapturedText, FileText) {
  EXPECT_EQ(CapturedTextToFile(GetParam().codes, ZeroCode::Blank), GetParam().blank) << GetParam().what;
  EXPECT_EQ(CapturedTextToFile(GetParam().codes, ZeroCode::Nothing), GetParam().nothing) << GetParam().what;
}

// 230 is the micro sign (U+00B5, two bytes in UTF-8), 205 the double rule (U+2550, three).
INSTANTIATE_TEST_SUITE_P(
    Listing, CapturedText,
    testing::Values(Case{"carriage returns are dropped", "ab\r\ncd\r\n", "ab\ncd\n", "ab\ncd\n"},
                    Case{"code page as UTF-8", "1 \xE6" "F \xCD", "1 \xC2\xB5" "F \xE2\x95\x90",
                         "1 \xC2\xB5" "F \xE2\x95\x90"},
                    Case{"a backspace takes back one whole character", "x\xE6\by\xCD\b\b", "x", "x"},
                    Case{"a backspace stops at the line start", "ab\n\b\bc", "ab\nc", "ab\nc"},
                    Case{"code 0", std::string("a\0b", 3), "a b", "ab"}));

}  // namespace
