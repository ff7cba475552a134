/*
 * Checks how the program starts: reading the command line, merging it with the settings file and
 * claiming the data folder. Errors are expected as exceptions with a message of one line that
 * names the cause. The fixture's Options play the command line, and RestartPlatform takes the
 * contents of the settings file.
 */
#include <gmock/gmock.h>

#include "platform/launch/settings.h"
#include "platform/storage/data_folder.h"
#include "support/platform_test.h"

namespace platform {
namespace {

using LaunchTest = tests::PlatformTest;

// Matches a call that throws a runtime_error whose message holds the subject and no line break.
auto FailsWithOneLineAbout(const std::string& subject) {
  using namespace testing;
  return ThrowsMessage<std::runtime_error>(AllOf(HasSubstr(subject), Not(HasSubstr("\n"))));
}

std::optional<Options> Parse(std::vector<const char*> words) {
  // Puts a program name in front, since the first word of a command line is not read as a flag.
  words.insert(words.begin(), "starhand");
  return ParseOptions(static_cast<int>(words.size()), words.data());
}

TEST(CommandLine, ReadsTheFlags) {
  const auto options = Parse({"--data", "my saves", "--size", "768x1024", "--server", "http://host:1"}).value();
  EXPECT_EQ(options.DataFolder, "my saves");
  EXPECT_EQ(std::pair(options.Width, options.Height), std::pair(768, 1024));
  EXPECT_EQ(options.Server, "http://host:1");

  testing::internal::CaptureStdout();
  // Help prints the flags and gives no options, which tells the caller to stop without an error.
  EXPECT_FALSE(Parse({"--help"}));
  EXPECT_THAT(testing::internal::GetCapturedStdout(), testing::HasSubstr("--server"));
}

TEST(CommandLine, NamesWhatIsWrong) {
  EXPECT_THAT([] { Parse({"--fly"}); }, FailsWithOneLineAbout("--fly"));
  EXPECT_THAT([] { Parse({"--data"}); }, FailsWithOneLineAbout("--data"));
  // Missing, wrong or extra parts come first, then a width of zero and a height beyond the limit.
  for (const char* size : {"540", "540x", "540*960", "540x960x2", "0x960", "540x99999"}) {
    EXPECT_THAT([&] { Parse({"--size", size}); }, FailsWithOneLineAbout(size));
  }
}

TEST_F(LaunchTest, TheServerFlagReplacesTheSetting) {
  constexpr auto File = R"({"Server": "https://a.example/", "PlatformSignIn": true})";
  RestartPlatform(File);
  // The closing slash is removed, so that paths can be appended to the address.
  EXPECT_EQ(Settings().Server, "https://a.example");
  EXPECT_TRUE(Settings().PlatformSignIn);
  // Options outlive the restart and win over the file, which is the same as before.
  Options.Server = "http://b.example:80";
  RestartPlatform(File);
  EXPECT_EQ(Settings().Server, "http://b.example:80");
  Options.Server = "b.example";
  EXPECT_THAT([&] { RestartPlatform(); }, FailsWithOneLineAbout("--server"));
}

TEST_F(LaunchTest, FaultySettingsAreNamed) {
  // The first text breaks off after a line break, and its message must still fit on one line. A
  // misspelled key is reported by name instead of being ignored.
  const std::pair<const char*, const char*> cases[] = {{"{\n\"Server\": ", "settings.json"},
                                                       {"[]", "one JSON object"},
                                                       {R"({"Sever": "x"})", "Sever"},
                                                       {R"({"StoreId": 7})", "StoreId"},
                                                       {R"({"PlatformSignIn": "yes"})", "PlatformSignIn"},
                                                       {R"({"SiteUrl": "file:///etc"})", "SiteUrl"}};
  for (const auto& faulty : cases) {
    EXPECT_THAT([&] { RestartPlatform(faulty.first); }, FailsWithOneLineAbout(faulty.second));
  }
}

TEST_F(LaunchTest, TheDataFolderMustBeWritableAndFree) {
  // Gives up the fixture's own hold on the folder, so that otherCopy can take it. The inner scope
  // then frees it again for the restart that has to succeed.
  Platform.reset();
  {
    const DataFolder otherCopy(Options.DataFolder);
    EXPECT_THAT([&] { RestartPlatform(); }, FailsWithOneLineAbout("in use"));
  }
  RestartPlatform();
  // A folder cannot be made beneath a plain file, so this fails whatever rights the user running
  // the test has.
  Options.DataFolder = Scratch.Write("file", "") / "data";
  EXPECT_THAT([&] { RestartPlatform(); }, FailsWithOneLineAbout("cannot write"));
}

}  // namespace
}  // namespace platform
