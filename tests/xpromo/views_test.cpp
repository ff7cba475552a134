/*
 * Drives the promotion's views from the demo scene or from the game's home, with taps by widget
 * name, and compares the texts, opened links and analytics events that follow. Widgets of one name
 * are told apart by a number counted across the open views, so what "OnClickGame#2" means depends
 * on what is showing. Events and Opened keep their order and ElementsAre admits nothing extra, so
 * one more tap in a test changes the lists it expects.
 */
#include "core/text/i18n_manager.h"
#include "look/key.h"
#include "platform/device/recording_desktop.h"
#include "xpromo/drawer/velno_cross_promo_main.h"
#include "xpromo/list/velno_cross_promo_more_games.h"
#include "xpromo/promo_test.h"

namespace tests {
namespace {

using namespace testing;
using engine::Screen;
using xpromo::Module;

// The helpers go through Module() at each call and so follow a relaunch, but they need a launched
// game.
class PromoViewsTest : public PromoTest {
 protected:
  // The index counts the rows under the list's root, not the entries of promoGames, and at()
  // throws for a row that was never built.
  static xpromo::VelnoCrossPromo_MoreGames_Template& Row(int index) {
    const auto& rows = Module().moreGamesScreen->gamesRoot->Object().Children();
    return *rows.at(index)->Get<xpromo::VelnoCrossPromo_MoreGames_Template>();
  }

  static bool ShowsSlideshow(int row) { return Row(row).screenshotSlideshowRect->Object().IsActive(); }
  static xpromo::VelnoCrossPromo_Main& Drawer() { return *Module().mainScreen; }
  // Exactly one, so a mark drawn twice fails as well.
  bool ShowsMark() { return std::ranges::count(Game->Texts(), "!") == 1; }
};

TEST_F(PromoViewsTest, TheListOpensFromHomeAndFromSettingsAndOutlivesItsServer) {
  Configuration["velnoInstagramUrl"] = "https://photos.example/crew";
  Configuration["remoteMoreGamesTopBanner"] = Publish("starhand", "image", "preview.jpg");
  // The tap on this game is reported to analytics like the other, but its link must not be opened:
  // Opened starts with the second game's page.
  GameEntry(0)["androidUrl"] = "file:///etc/passwd";
  PublishConfigurations();
  LaunchAtHome();
  for (const char* key : {"MoreGamesAction", "OnClickGame", "OnClickGame#2", "OnClickInstagram", "OnClickClose"}) {
    TapAndWait(key);
  }
  EXPECT_THAT(Opened(), ElementsAre("https://store.example/moon", "https://photos.example/crew"));
  EXPECT_THAT(Game->Texts(), Not(Contains(core::Tr("LinkNotOpenedText"))));
  EXPECT_THAT(Events(), ElementsAre("moregames_shown", "moregames_clicked org.example.egg",
                                    "moregames_clicked org.example.moon", "moregames_closed"));

  // From here on the names, pictures and screenshots can only come from what the first run stored.
  Server.Stop(SIGTERM);
  RestartAtHome();
  TapAndWait("SettingsAction");
  TapAndWait("MoreGamesAction");
  EXPECT_FALSE(Game->HasScene("Configuration"));
  EXPECT_THAT(Game->Texts(), IsSupersetOf({"Egg Run", "Moon Hop"}));
  EXPECT_EQ(Row(1).banner->Source.Size(), engine::Vec2(480, 220));
  EXPECT_EQ(Module().moreGamesScreen->topBar->Source.Size(), engine::Vec2(320, 180));
  EXPECT_TRUE(ShowsSlideshow(1));
}

TEST_F(PromoViewsTest, WithoutAServerTheListSaysSoInThePlayersLanguage) {
  Options.Platform.Server.clear();
  LaunchAtHome();
  TapAndWait("MoreGamesAction");
  EXPECT_THAT(Game->Texts(), Contains("No signal"));
  EXPECT_EQ(Game->FindWidget("OnClickGame"), nullptr);
  // Closed before the language changes, so that the next tap opens the list anew and has to pick
  // up the new language.
  TapAndWait("OnClickClose");

  core::I18nManager::Instance().SetLocale("de-DE");
  TapAndWait("MoreGamesAction");
  EXPECT_THAT(Game->Texts(), Contains("Kein Signal"));
  EXPECT_THAT(Game->OverflowingTexts(), IsEmpty());

  // And a page that nothing opens.
  platform::Recorded().OpensLinks = false;
  Game->Tap("OnClickFacebook");
  EXPECT_THAT(Game->Texts(), Contains(core::Tr("LinkNotOpenedText")));
  EXPECT_THAT(Game->OverflowingTexts(), IsEmpty());
  // This is shared by the whole process and no member of the fixture, so it is put back.
  platform::Recorded().OpensLinks = true;
}

TEST_F(PromoViewsTest, EveryCallbackReachesAnalytics) {
  // Without a clip moon gets no slot in the drawer, which leaves egg alone there.
  GameEntry(1)["videoClip"] = "";
  PublishConfigurations();
  LaunchDemo();
  // The drawer has one slot filled, so the third game key is the second row of the list.
  for (const char* key : {"FullPromoAction", "OnClickDownload", "OnClickClose",          //
                          "SingleAction", "OnClickGame", "OnClickGame", "SingleAction",  //
                          "DrawerAction", "OnClickGame", "OnClickFoldOut", "OnClickMore", "OnClickGame#3",
                          "OnClickClose", "DrawerAction"}) {
    TapAndWait(key);
  }
  EXPECT_THAT(Events(),
              ElementsAre("interstitial_available", "interstitial_shown", "interstitial_clicked", "interstitial_closed",
                          "single_requested", "single_shown", "single_clicked", "single_closed", "drawer_requested",
                          "drawer_shown", "drawer_clicked org.example.egg", "moregames_requested", "moregames_shown",
                          "drawer_moregamesclicked", "moregames_clicked org.example.moon", "moregames_closed",
                          "drawer_closed"));
  // Egg stands here three times, for two taps on the single and one in the drawer, while Events
  // has single_clicked once: the second tap opens the page again but is not reported again.
  EXPECT_THAT(Opened(),
              ElementsAre(EndsWith("cup"), EndsWith("egg"), EndsWith("egg"), EndsWith("egg"), EndsWith("moon")));
  EXPECT_THAT(Game->Buttons(), Not(Contains(StartsWith("OnClick"))));
}

TEST_F(PromoViewsTest, RowsOfGamesThatAreGoneAreHidden) {
  LaunchDemo();
  TapAndWait("MoreGamesAction");
  TapAndWait("OnClickClose");
  // The list has built two rows by now. Opened again with one game, it must hide the second row
  // and give the first to moon.
  Module().promoGames.erase(Module().promoGames.begin());
  TapAndWait("MoreGamesAction");
  EXPECT_EQ(Game->FindWidget("OnClickGame#2"), nullptr);
  TapAndWait("OnClickGame");
  EXPECT_THAT(Opened(), ElementsAre(EndsWith("moon")));
}

TEST_F(PromoViewsTest, BadPicturesAndVideosLeaveWhatWasThere) {
  // These replace the good files that the fixture served under the same names, so the entries
  // still point at them. The picture begins with the two bytes of a real JPEG. The clip is a
  // playlist, which ffmpeg can recognize by its content despite the .mp4, and it names the other
  // game's clip.
  Serve("egg/image/egg-banner.jpg", "\xFF\xD8 rubbish");
  Serve("egg/video/egg-clip.mp4", "ffconcat version 1.0\nfile moon-clip.mp4\n");
  // With three screenshots of four, the row must show no slideshow.
  GameEntry(0).erase("screenshot4");
  // Sound, but too wide to be worth its memory.
  GameEntry(0)["iconImage"] = Publish("egg", "image", "oversized.png");
  PublishConfigurations();
  LaunchDemo();

  TapAndWait("DrawerAction");
  const auto& slots = Drawer().mainWindows[static_cast<int>(Drawer().position)].games->games;
  // A transparent player leaves the preview picture in view.
  EXPECT_EQ(slots[0].video->videoPlayer->Alpha, 0);
  EXPECT_EQ(slots[0].video->preview->Source.Size(), engine::Vec2(320, 180));
  EXPECT_EQ(slots[1].video->videoPlayer->Alpha, 1);

  TapAndWait("OnClickMore");
  EXPECT_EQ(Row(0).banner->Source, engine::Picture(xpromo::DefaultBanner));
  EXPECT_EQ(Row(0).icon->Source, engine::Picture(xpromo::DefaultIcon));
  EXPECT_FALSE(ShowsSlideshow(0));
  Game->Wait(2.5);
  EXPECT_EQ(Row(1).screenshotSlideshowRect->ChildWidgets().back(), Row(1).screenshots[1].Get());
}

TEST_F(PromoViewsTest, TheDrawerFoldsInByItselfOrAtTheNextRelease) {
  LaunchDemo();
  // Looks one second early and again at the end. TapAndWait has used up 0.8 seconds before, so
  // staysOutFor(5) looks 4.8 and 5.8 seconds after the tap, and the drawer must fold in between
  // the two.
  const auto staysOutFor = [&](double seconds) {
    Game->Wait(seconds - 1);
    const bool wasOut = Drawer().IsFoldedOut();
    Game->Wait(1);
    return wasOut && !Drawer().IsFoldedOut();
  };
  TapAndWait("DrawerAction");
  EXPECT_TRUE(staysOutFor(5));
  TapAndWait("OnClickFoldOut");
  EXPECT_TRUE(staysOutFor(10));
  TapAndWait("OnClickFoldOut");
  // A tap elsewhere folds it in, long before its ten seconds are over.
  TapAndWait("FontAction");
  EXPECT_FALSE(Drawer().IsFoldedOut());
  EXPECT_THROW(Game->Tap("OnClickMore"), driver::DriveError);

  TapAndWait("SingleAction");
  Module().disablePlugin(true);
  Game->Frame();
  EXPECT_THAT(Game->Buttons(), Not(Contains(StartsWith("OnClick"))));
}

TEST_F(PromoViewsTest, TheDrawersMarkRestsForDaysUnlessTheConfigurationChanges) {
  Configuration["remoteDaysBetweenNotifications"] = 5;
  PublishConfigurations();
  // Leaves the drawer open, as the taps on OnClickMore need it. The days add up over the calls:
  // the mark is put to rest on day 0, still rests on day 4 and is back on day 5, so opening the
  // drawer on day 4 does not start the count again.
  const auto markShowsAfter = [&](int days) {
    Quit();
    Options.Now += std::chrono::days(days);
    LaunchDemo();
    TapAndWait("DrawerAction");
    return ShowsMark();
  };
  EXPECT_TRUE(markShowsAfter(0));
  TapAndWait("OnClickMore");
  EXPECT_FALSE(markShowsAfter(4));
  EXPECT_TRUE(markShowsAfter(1));
  TapAndWait("OnClickMore");

  // No day passes after the last rest began, so only the changed configuration can bring the mark
  // back.
  GameEntry(0)["appName"] = "Egg Run 2";
  PublishConfigurations();
  EXPECT_TRUE(markShowsAfter(0));
}

TEST_F(PromoViewsTest, TheDrawerPushesTheHostsMenuAsideFromEitherEnd) {
  LaunchDemo();
  // Two levels up from the key, so this depends on how the demo scene nests its menu.
  engine::Widget& menu = *Game->FindWidget("DrawerAction")->ParentWidget()->ParentWidget();
  const engine::Rect whole = menu.Box();
  Module().SetDrawerOverrideRect(menu);
  for (const auto position : {xpromo::Position::bottomRight, xpromo::Position::topLeft}) {
    // The drawer is closed whenever its position changes, since the second tap of each round
    // closes it.
    Drawer().position = position;
    TapAndWait("DrawerAction");
    EXPECT_TRUE(menu.Box().Intersection(Game->FindWidget("OnClickFoldOut")->Bounds()).IsEmpty());
    EXPECT_GT(menu.Box().Height(), whole.Height() * 0.8f);
    TapAndWait("DrawerAction");
    EXPECT_EQ(menu.Box().Size(), whole.Size());
  }
}

TEST_F(PromoViewsTest, TheListFollowsTheSafeAreaTheWindowAndTheHostsTheme) {
  LaunchDemo();
  // Left, top, right and bottom, as the four checks below read them.
  Screen::SetSafeArea({24, 100, 8, 30});
  TapAndWait("MoreGamesAction");
  const engine::Rect safe = Game->FindWidget("OnClickClose")->ParentWidget()->Bounds();
  EXPECT_NEAR(safe.Min.x, 24, 0.1);
  EXPECT_NEAR(safe.Min.y, 100, 0.1);
  EXPECT_NEAR(safe.Max.x, Screen::Size().x - 8, 0.1);
  EXPECT_NEAR(safe.Max.y, Screen::Size().y - 30, 0.1);

  // A wide window keeps the game, and so the list, a portrait column of one row a game.
  EXPECT_LT(Row(0).rootRect->Center().y, Row(1).rootRect->Center().y);
  Screen::SetWindowSize({1280, 720});
  Game->Frame();
  EXPECT_LT(Row(0).rootRect->Center().y, Row(1).rootRect->Center().y);

  using namespace look;
  Module().SetColorConfiguration(xpromo::ViewType::moreGames, Teal, Ink, Ink, Pink, Ink);
  Module().SetCustomFont(xpromo::ViewType::moreGames, Body().Face);
  // Set last and all in Ink: the drawer's colors must not reach the list, which is checked next.
  Module().SetColorConfiguration(xpromo::ViewType::drawer, Ink, Ink, Ink, Ink, Ink);
  EXPECT_EQ(dynamic_cast<look::Key&>(*Game->FindWidget("OnClickGame")).Style.Face, Teal);
  EXPECT_EQ(Row(0).label->Style.Ink, Pink);
  EXPECT_EQ(Row(0).label->Style.Face, Body().Face);

  // Just outside the key, inside its hit zone.
  Game->Press(Screen::ToPixels(Game->FindWidget("OnClickClose")->Bounds().Max + 10.f));
  Game->Release();
  EXPECT_FALSE(Module().moreGamesScreen->IsActive());
}

}  // namespace
}  // namespace tests
