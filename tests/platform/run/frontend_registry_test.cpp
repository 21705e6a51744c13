// The registry of front-ends is the one list --display, the help text and the auto
// choice read: every entry is a --display value whether this build has it or not,
// and the help names each entry as built or as missing.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "platform/run/frontend_registry.h"
#include "platform/run/runner.h"

namespace {

TEST(FrontendRegistry, EveryEntryIsADisplayChoice) {
  ASSERT_FALSE(platform::Frontends().empty());
  std::set<std::string> names;
  for (const platform::FrontendEntry* entry : platform::Frontends()) {
    EXPECT_TRUE(names.insert(entry->name).second) << entry->name << " twice";
    EXPECT_NE(std::string(platform::Display::Auto), entry->name);
    EXPECT_NE(std::string(platform::Display::Headless), entry->name);
    EXPECT_EQ(entry, platform::FindFrontend(entry->name));
    platform::RunOptions options;
    std::string error;
    EXPECT_TRUE(platform::ParseRunOptions({std::string("--display=") + entry->name}, options, error)) << error;
    EXPECT_EQ(entry->name, options.display);
  }
  EXPECT_EQ(nullptr, platform::FindFrontend("tv"));
}

TEST(FrontendRegistry, HelpNamesEachEntryBuiltOrMissing) {
  const platform::ProgramInfo info{"prog", "Prog", "1.0"};
  const std::string help = platform::UsageText(info);
  const std::size_t built = help.find("front-ends in this build: headless");
  ASSERT_NE(std::string::npos, built) << help;
  const std::string builtLine = help.substr(built, help.find('\n', built) - built);
  for (const platform::FrontendEntry* entry : platform::Frontends()) {
    const std::string missing = std::string("(the ") + entry->name + " front-end was not built";
    EXPECT_EQ(entry->Built(), builtLine.find(std::string(", ") + entry->name) != std::string::npos) << builtLine;
    EXPECT_EQ(!entry->Built(), help.find(missing) != std::string::npos) << help;
    EXPECT_NE(std::string::npos, help.find(std::string("|") + entry->name + "|")) << help;
  }
}

}  // namespace
