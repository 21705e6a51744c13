// The page's table of uploadable files (web/file_kinds.js) gives each circuit file
// kind the size of its record, as the programs read and write it.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <regex>
#include <string>

#include "ac_record/circuit_record.h"
#include "kwel_record/circuit_record.h"

namespace {

int PageSize(const std::string& kind) {
  std::ifstream f(SUITE_SOURCE_DIR "/web/file_kinds.js");
  const std::string text((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
  std::smatch m;
  if (!std::regex_search(text, m, std::regex(kind + R"(:\s*\{\s*bytes:\s*(\d+))"))) return -1;
  return std::stoi(m[1]);
}

TEST(WebFileKinds, CircuitFilesHaveTheirRecordSizes) {
  EXPECT_EQ(kwel_record::RecordSize, PageSize("KWE"));
  EXPECT_EQ(ac_record::kRecordSize, PageSize("PUX"));
}

}  // namespace
