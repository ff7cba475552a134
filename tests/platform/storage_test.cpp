/*
 * Checks that the data folder keeps its files private, whole and within bounds, and that
 * preferences and the analytics log build on it reliably. Restarts of the platform show what has
 * really reached the disk. Some tests place files there by hand, as a stopped or interrupted
 * program would leave them.
 */
#include <gmock/gmock.h>
#include <sys/resource.h>

#include <csignal>

#include "platform/analytics/analytics_log.h"
#include "platform/device/device.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/preference_store.h"
#include "support/platform_test.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using StorageTest = tests::PlatformTest;

TEST_F(StorageTest, FilesArePrivateAndStayInsideTheFolder) {
  const std::string bytes("a\0b", 3);
  ASSERT_TRUE(Data().Write("cache/file", bytes));
  EXPECT_EQ(Data().Read("cache/file"), bytes);
  EXPECT_EQ(fs::status(Data().Path()).permissions(), fs::perms::owner_all);
  EXPECT_EQ(fs::status(Data().PathOf("cache/file")).permissions(), fs::perms::owner_read | fs::perms::owner_write);

  const fs::path outside = Scratch.Write("outside", "kept");
  // Tries climbing out directly and through a subfolder, an absolute path, which would replace the
  // folder when joined to it, the folder's own lock file and an empty name.
  for (const std::string name : {"../outside", "cache/../../outside", outside.c_str(), ".lock", ""}) {
    EXPECT_FALSE(Data().Read(name) || Data().Write(name, "x") || Data().Remove(name)) << name;
  }
  EXPECT_EQ(tests::ReadFile(outside), "kept");
}

TEST_F(StorageTest, AWriteThatIsCutShortKeepsTheOldFile) {
  ASSERT_TRUE(Data().Write("save", "old"));
  rlimit usual;
  getrlimit(RLIMIT_FSIZE, &usual);
  // Files may now grow to 16 bytes, so the write of 100 is cut short. The hard limit keeps its
  // value, because an ordinary process could not raise it again.
  const rlimit fullDisk{16, usual.rlim_max};
  // Exceeding the limit raises this signal, which would end the process; ignored, it leaves the
  // write to fail with an error.
  const auto handler = std::signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &fullDisk);
  const bool written = Data().Write("save", std::string(100, 'n'));
  // Lifted before the checks, so that the limit cannot cut off other output of the test.
  setrlimit(RLIMIT_FSIZE, &usual);
  std::signal(SIGXFSZ, handler);

  EXPECT_FALSE(written);
  EXPECT_EQ(Data().Read("save"), "old");
}

TEST_F(StorageTest, AWriteSoonReachesItsFileAndAStoppedProgramsDraftsAreFoundNewestFirst) {
  // No Flush follows, yet the newest of the three must be what is read back.
  for (const char* bytes : {"one", "two", "three"}) ASSERT_TRUE(Data().WriteSoon("save", bytes));
  EXPECT_THAT(Data().Unfinished("save", 100), testing::IsEmpty());
  EXPECT_EQ(Data().Read("save"), "three");

  // As a program stopped before its drafts reached the file leaves them.
  for (const auto& [number, bytes] : {std::pair(9, "nine"), std::pair(10, "ten"), std::pair(11, "eleven")}) {
    Scratch.Write(fmt::format("data/.save.{}.draft", number), bytes);
  }
  RestartPlatform();
  // The limit of 4 bytes leaves out "eleven" with its 6. Drafts are ordered by number, as sorting
  // their names as text would put 9 ahead of 10.
  EXPECT_THAT(Data().Unfinished("save", 4), testing::ElementsAre("ten", "nine"));
  ASSERT_TRUE(Data().WriteSoon("save", "twelve"));
  Data().Flush();
  EXPECT_EQ(Data().Read("save"), "twelve");
  // A finished write also clears away the older drafts, which could otherwise pass for newer
  // progress.
  EXPECT_THAT(Data().Unfinished("save", 100), testing::IsEmpty());

  ASSERT_TRUE(Data().WriteSoon("save", "thirteen"));
  // Must take the pending draft along, or the removed save could come back from it.
  EXPECT_TRUE(Data().Remove("save"));
  EXPECT_FALSE(Data().Exists("save"));
  EXPECT_THAT(Data().Unfinished("save", 100), testing::IsEmpty());
}

TEST_F(StorageTest, PreferencesAndTheDeviceIdOutliveARestart) {
  Preferences().SetInt("Hint", 3);
  Preferences().SetString("SaveType", "Local");
  const std::string id = DeviceId();
  EXPECT_THAT(id, testing::MatchesRegex("[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}"));
  RestartPlatform();
  EXPECT_EQ(Preferences().GetInt("Hint"), 3);
  EXPECT_EQ(Preferences().GetString("SaveType"), "Local");
  // A value of another type counts as absent and gives the fallback.
  EXPECT_EQ(Preferences().GetInt("SaveType", -1), -1);
  EXPECT_EQ(DeviceId(), id);

  // A file cut off in the middle. The next start sets it aside under another name and begins with
  // fresh preferences, hence a new device id.
  Data().Write("preferences.json", "{\"Hint\": 3,");
  RestartPlatform();
  EXPECT_NE(DeviceId(), id);
  EXPECT_EQ(Data().Read("preferences.damaged.json"), "{\"Hint\": 3,");
}

TEST_F(StorageTest, TheAnalyticsLogDropsItsOldestEvents) {
  constexpr size_t Limit = 1000;
  AnalyticsLog log(Data(), Limit);
  // The line break and the empty value have to survive being stored, since whole events are
  // compared below.
  const auto event = [](int n) { return AnalyticsEvent{"app", "Buy", {{"n", n}, {"name", "a\nb"}, {"cleared", {}}}}; };
  for (int n = 1; n <= 100; ++n) log.Record(event(n));

  const auto kept = log.Read();
  ASSERT_GT(kept.size(), 5u);
  // The kept events are the last ones without a gap: with 30 kept, the first would be number 101 -
  // 30 = 71.
  EXPECT_EQ(kept.front(), event(101 - static_cast<int>(kept.size())));
  EXPECT_EQ(kept.back(), event(100));
  size_t bytes = 0;
  for (const auto& file : fs::directory_iterator(Data().Path())) bytes += file.file_size();
  EXPECT_LE(bytes, 2 * Limit);
}

}  // namespace
}  // namespace platform
