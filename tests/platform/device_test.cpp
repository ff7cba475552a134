/*
 * Checks what the device layer passes on to the desktop: links, pages, notifications and haptics.
 * Most tests read what a recording desktop noted instead of touching the real one, and move a
 * clock by hand to make notifications due. One test uses the real system desktop, with a script
 * standing in for the program that opens links.
 */
#include <gmock/gmock.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <thread>

#include "platform/device/haptic_feedback.h"
#include "platform/device/link_opener.h"
#include "platform/device/recording_desktop.h"
#include "platform/device/system_desktop.h"
#include "support/files.h"
#include "support/platform_test.h"

namespace platform {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::Field;
using DeviceTest = tests::PlatformTest;

TEST_F(DeviceTest, OnlyWebAndStoreLinksOpen) {
  // Besides foreign schemes this tries a word that an opener would take for an option, an address
  // without a host and one with a space in it.
  for (const char* url : {"file:///etc/passwd", "javascript:go('http://a')", "--help", "https://", "http://a b", ""}) {
    EXPECT_FALSE(Links().Open(url)) << url;
  }
  // The scheme is matched regardless of case, yet the link is handed on as it was written.
  Links().Open("HTTPS://a.example/?b=c");
  Links().Open("market://details?id=a");
  EXPECT_THAT(Recorded().OpenedUrls, ElementsAre("HTTPS://a.example/?b=c", "market://details?id=a"));
}

TEST_F(DeviceTest, PagesComeFromTheSettingsOrShipWithTheGame) {
  for (const Page page : {Page::PrivacyPolicy, Page::TermsOfService, Page::Store}) {
    Links().Open(page);
    const std::string& url = Recorded().OpenedUrls.back();
    // Takes the part from "pages/" on as the asset's name, so that ".../pages/a.html" is looked up
    // as "pages/a.html", and proves that the page really ships.
    EXPECT_TRUE(url.starts_with("file:///") && engine::AssetExists(url.substr(url.rfind("pages/")))) << url;
  }
  RestartPlatform(R"({"SiteUrl": "https://a.example/", "StoreUrl": "https://b.example/app", "StoreId": "42",
                      "YoutubeUrl": "https://c.example/us"})");
  // The restart began a new recording, so the three earlier pages are not in the list. The
  // settings are completed on the way: a path for the policy, the id for the store and a query for
  // the channel.
  for (const Page page : {Page::PrivacyPolicy, Page::Store, Page::Youtube}) Links().Open(page);
  EXPECT_THAT(Recorded().OpenedUrls, ElementsAre("https://a.example/privacy-policy/", "https://b.example/app/42",
                                                 "https://c.example/us?sub_confirmation=1"));
}

// A desktop without the program that opens links says so, so that the player can be told; with one, the link goes
// to it.
TEST(SystemDesktopTest, OpensALinkOnlyWhereSomethingCanShowIt) {
  const tests::ScratchFolder folder;
  // Copied at once, since setenv may overwrite the text that getenv points to.
  const std::string path = std::getenv("PATH") ? std::getenv("PATH") : "";
  SystemDesktop desktop;
  // The folder is still empty, so no program can be found through PATH.
  setenv("PATH", folder.Path().c_str(), 1);
  EXPECT_FALSE(desktop.OpenUrl("https://a.example/"));

  // Writes to a second file and renames it, so that the polling loop cannot see the result half
  // written.
  const auto opener = folder.Write("xdg-open", "#!/bin/sh\necho \"$1\" > \"$0.new\" && mv \"$0.new\" \"$0.opened\"\n");
  std::filesystem::permissions(opener, std::filesystem::perms::owner_all);
  // The old PATH stays behind the folder because the script itself needs mv.
  setenv("PATH", (folder.Path().string() + ":" + path).c_str(), 1);
  EXPECT_TRUE(desktop.OpenUrl("https://a.example/"));
  setenv("PATH", path.c_str(), 1);
  const auto opened = folder.Path() / "xdg-open.opened";
  // OpenUrl does not wait for the program to finish, so the test polls, for ten seconds at most.
  for (const auto until = std::chrono::steady_clock::now() + 10s;
       !std::filesystem::exists(opened) && std::chrono::steady_clock::now() < until;) {
    std::this_thread::sleep_for(10ms);
  }
  std::string url;
  std::ifstream(opened) >> url;
  EXPECT_EQ(url, "https://a.example/");
}

TEST_F(DeviceTest, NotificationsShowOnceWhenDueUnlessCancelled) {
  Notifications().RegisterChannel({.Id = "box"});
  // Planned out of order and titled by their hours, so that the result shows sorting by due time:
  // "1" comes before "2".
  for (const auto delay : {2h, 1h, 9h}) {
    Notifications().Schedule({"box", std::to_string(delay.count()), "", Clock.UtcNow() + delay});
  }
  Notifications().ShowDue();
  EXPECT_TRUE(Recorded().Shown.empty());
  Clock.SetUtcNow(Clock.UtcNow() + 2h);
  Notifications().ShowDue();
  // The second call finds the same two due and must not show them again.
  Notifications().ShowDue();
  Notifications().CancelAll();
  // Passes the time of the 9 hour notice, which would now appear had CancelAll not removed it.
  Clock.SetUtcNow(Clock.UtcNow() + 24h);
  Notifications().ShowDue();
  EXPECT_THAT(Recorded().Shown, ElementsAre(Field(&Notification::Title, "1"), Field(&Notification::Title, "2")));
}

TEST_F(DeviceTest, TheHapticsSwitchSilencesFeedback) {
  Haptics().Trigger(HapticKind::Failure);
  Haptics().Enabled = false;
  Haptics().Trigger(HapticKind::Success);
  EXPECT_THAT(Recorded().Rumbles, ElementsAre(RumbleOf(HapticKind::Failure)));
}

}  // namespace
}  // namespace platform
