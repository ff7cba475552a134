/*
 * Plays the module against PromoTest's loopback server and checks what it accepts, what it leaves
 * in the data folder and when it tries again. A test edits the JSON or the served files first,
 * calls PublishConfigurations to serve edited JSON, and then launches the demo. The data folder
 * outlives a relaunch, so a second LaunchDemo meets what the first one stored. The last test needs
 * no server and parses text directly.
 */
#include "platform/storage/data_folder.h"
#include "xpromo/promo_test.h"

namespace tests {
namespace {

using namespace testing;
using platform::Data;
using platform::Preferences;
using xpromo::Module;

using PromoLoadingTest = PromoTest;

// Bytes wait where a plain join of the path would fetch them: "../up.jpg" from egg/image leads to
// egg/up.jpg, and the folder "moon/.." leads to image/moon-icon.jpg. saveGame.gd and
// inner/kept.jpg lie in the data folder already, so a mere check that the file exists would take
// them for downloaded pictures.
TEST_F(PromoLoadingTest, NamesFromTheServerCannotReachOtherFiles) {
  Folder.Write("data/saveGame.gd", "progress");
  Folder.Write("data/inner/kept.jpg", ReadFile(Fixture("xpromo/icon.jpg")));
  for (const char* path : {"egg/image/evil.gd", "egg/up.jpg", "egg/video/still.jpg", "image/moon-icon.jpg"}) {
    Serve(path, "evil");
  }
  // Two odd names must still work: " E gg" has to come down to the folder egg, and "egg #1?
  // preview.jpg" has to be escaped in its address, where # or ? would end the path.
  GameEntry(0).update({{"iconImage", "saveGame.gd"},
                       {"bannerImage", "evil.gd"},
                       {"screenshot1", "../up.jpg"},
                       {"screenshot2", "inner/kept.jpg"},
                       {"videoClip", "still.jpg"},
                       {"folderName", " E gg"},
                       {"videoPreviewImage", Publish("egg", "image", "preview.jpg", " #1? ")}});
  GameEntry(1)["folderName"] = "moon/..";
  PublishConfigurations();
  LaunchDemo();

  EXPECT_EQ(Data().Read("saveGame.gd"), "progress");
  for (const char* name : {"evil.gd", "still.jpg", "up.jpg", "moon-icon.jpg"})
    EXPECT_FALSE(Data().Exists(name)) << name;
  // Where "../up.jpg" would land, one step above data.
  EXPECT_FALSE(std::filesystem::exists(Folder.Path() / "up.jpg"));
  const xpromo::PromoGame& egg = *Module().promoGames[0];
  EXPECT_FALSE(egg.iconImageAvailable || egg.screenshotAvailable[1]);
  EXPECT_FALSE(Module().GetImage("inner/kept.jpg"));
  EXPECT_TRUE(egg.previewImageAvailable);
}

TEST_F(PromoLoadingTest, AFaultyDownloadLeavesTheStoredConfiguration) {
  LaunchDemo();
  const std::string good = Configuration.dump();
  // Cut off, not JSON, JSON of the wrong shape, and the right shape with wrong types.
  for (const std::string& bad : {good.substr(0, good.size() / 2), std::string("<html>"), std::string("[]"),
                                 std::string(R"({"promoGameData": [{"appName": 7}], "folderName": 7})")}) {
    Serve("starhand/starhand.json", bad);
    Serve("global.json", bad);
    LaunchDemo();
    EXPECT_THAT(Module().promoGames, SizeIs(2)) << bad;
    EXPECT_EQ(Data().Read("starhand.json"), good);
    EXPECT_EQ(Data().Read("global.json"), Global.dump());
    EXPECT_EQ(Preferences().GetInt("vcp_jsonHasChanged"), 0);
  }
}

TEST_F(PromoLoadingTest, ADownloadIsTriedThreeTimesHalfAMinuteApart) {
  GameEntry(0)["iconImage"] = "late.jpg";
  GameEntry(0)["bannerImage"] = "too-late.jpg";
  PublishConfigurations();
  // Outlives the test's body, as the game does.
  const auto log = std::make_shared<std::vector<std::string>>();
  Options.Log = [log](engine::LogLevel, std::string_view line) {
    if (line.starts_with("VCP: ")) log->emplace_back(line);
  };
  LaunchDemo([](auto& promo) { promo.showLog = true; });
  const auto& egg = *Module().promoGames[0];

  // Tries fall at about 0, 30 and 60 seconds. The icon is served at 35, still missing at 55 and
  // there by 65. The banner is served only then, after its last try, and the wait to 105 passes
  // the 90 at which a fourth would fall.
  Game->Wait(35);
  Serve("egg/image/late.jpg", "bytes");
  Game->Wait(20);
  EXPECT_FALSE(egg.iconImageAvailable);
  Game->Wait(10);
  EXPECT_TRUE(egg.iconImageAvailable);

  Serve("egg/image/too-late.jpg", "bytes");
  Game->Wait(40);
  EXPECT_FALSE(egg.bannerImageAvailable);
  EXPECT_THAT(
      *log, IsSupersetOf({"VCP: Downloading bannerImage, too-late.jpg", "VCP: Retrying asset download in 30 seconds"}));
  // Two for the icon, three for the banner.
  EXPECT_THAT(*log, Contains(AllOf(StartsWith("VCP: Asset download error: "),
                                   EndsWith(" : Is the server config file updated?")))
                        .Times(5));
}

TEST_F(PromoLoadingTest, TheGlobalGameShowsOnceAndNeverPromotesItsHost) {
  const auto shows = [&] {
    LaunchDemo();
    Module().ShowFullscreenPromo(false);
    return Game->FindWidget("OnClickDownload") != nullptr;
  };
  EXPECT_TRUE(shows());
  EXPECT_FALSE(shows());

  // Only the folder changes, to the host's own once case and spaces are ignored.
  Global["folderName"] = "Star Hand";
  PublishConfigurations();
  EXPECT_FALSE(shows());
  TapAndWait("FullPromoAction");
  EXPECT_THAT(Game->Texts(), Contains("Comet Cup"));
}

TEST_F(PromoLoadingTest, TestModesAndTheSwitchChooseTheSource) {
  LaunchDemo([](auto& promo) { promo.pluginDisabled = true; });
  for (const char* key : {"DrawerAction", "SingleAction", "MoreGamesAction", "FullPromoAction"}) TapAndWait(key);
  EXPECT_THAT(Events(), IsEmpty());
  EXPECT_THAT(Game->Texts(), Contains(StartsWith("Single not shown.")));

  LaunchDemo([](auto& promo) { promo.testLocally = true; });
  EXPECT_EQ(Module().globalPromoGame.value().appName, "Starhand");
  // The launch before used the same data folder, so this shows that neither stored a download.
  EXPECT_FALSE(Data().Exists("starhand.json"));

  Serve("test/test.json", R"({"promoGameData": [{"appName": "Trial"}]})");
  Serve("testglobal.json", R"({"appName": "Global trial"})");
  LaunchDemo([](auto& promo) { promo.testCrossPromo = true; });
  TapAndWait("MoreGamesAction");
  EXPECT_THAT(Game->Texts(), IsSupersetOf({"Trial", "2.0.1", " TEST-MODE"}));
  EXPECT_EQ(Module().globalPromoGame.value().appName, "Global trial");
}

TEST(PromoConfigurationTest, ACountBeyondRangeStopsAtItsEnd) {
  const auto days = [](std::string_view number) {
    return xpromo::ParseCollection(fmt::format(R"({{"remoteDaysBetweenNotifications": {}}})", number))
        .remoteDaysBetweenNotifications;
  };
  // Cut to 32 bits, 4294967297 would become 1.
  for (const char* huge : {"2147483648", "4294967297", "1e30"}) EXPECT_EQ(days(huge), INT_MAX) << huge;
  EXPECT_EQ(days("-1e30"), INT_MIN);
  EXPECT_EQ(days("3.5"), 3);
}

}  // namespace
}  // namespace tests
