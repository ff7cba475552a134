/*
 * Works through the settings screen key by key and checks the setting, the record or the scene
 * that each one changes. Every test starts at home with the settings open, and taps by widget name
 * through Tap or by label through Choose. What should last is checked after RestartAtHome or
 * Launch, which bring the game up again from its save. The hidden tool box is reached by a long
 * press on the version label, which UseTool does when the box is not open.
 */
#include "core/save/save_controller.h"
#include "economy/daily/daily_reward_controller.h"
#include "engine/engine.h"
#include "engine/render/quality.h"
#include "engine/ui/text.h"
#include "frontend/settings/version_script.h"
#include "frontend/story/chapter_controller.h"
#include "platform/device/recording_desktop.h"
#include "support/game_test.h"

namespace tests {
namespace {

using core::Record;
using core::SaveType;
using core::Tr;
using testing::Contains;
using testing::ElementsAre;

class SettingsTest : public GameTest {
 protected:
  SettingsTest() {
    LaunchAtHome();
    OpenSettings();
  }

  void OpenSettings() {
    Tap("SettingsAction");
    Game->Until("Configuration");
  }

  void Tap(std::string_view name) {
    Game->Tap(name);
    Game->Wait(1);
  }

  // By the text on its key.
  void Choose(std::string_view label) {
    for (engine::Widget* key : Game->ReachableButtons()) {
      const auto* text = key->Object().GetInChildren<engine::Text>();
      if (!text || text->Value != label) continue;
      Game->Tap(*key);
      Game->Wait(1);
      return;
    }
    FAIL() << "no key reads " << label;
  }

  // A drift moves the finger off the label before it lets go.
  void HoldVersion(double seconds, engine::Vec2 drift = {}) {
    Game->Tap("Version");
    // Both results are dereferenced, so the label has to be on screen and not covered.
    const engine::Vec2 label = *Game->ReachablePixel(*Game->FindWidget("Version"));
    Game->Press(label);
    Game->Wait(seconds);
    if (drift != engine::Vec2()) Game->Move(label + drift);
    Game->Release();
    Game->Wait(0.5);
  }

  // Opens only what is missing, so calls can follow one another whether or not the last tool
  // closed the box or the settings. The extra 0.1 seconds put the hold clearly past the limit.
  void UseTool(std::string_view label) {
    if (!Game->HasScene("Configuration")) OpenSettings();
    if (!engine::Find("ToolBox")) HoldVersion(frontend::VersionScript::HoldSeconds + 0.1);
    Choose(label);
  }

  static SaveType SavesTo() { return core::Hub().SaveController->CurrentSaveType(); }
};

TEST_F(SettingsTest, EachSwitchFlipsItsSettingAndSurvivesARestart) {
  const auto switches = [] {
    return std::array{Record().MusicEnabled, Record().FXEnabled, Record().HighFrameRate,
                      Record().NotificationsDisabled};
  };
  auto expected = switches();
  // Walks through the expected values in step with the actions, so both lists must keep the same
  // order. Comparing all four each time also shows that a key changes no setting but its own.
  bool* next = expected.data();
  for (const char* action : {"MusicAction", "SoundsAction", "FrameRateAction", "NotificationsAction"}) {
    Tap(action);
    *next = !*next;
    ++next;
    EXPECT_EQ(switches(), expected) << action;
  }
  EXPECT_EQ(engine::Engine::TargetFrameRate(), Record().HighFrameRate ? 60 : 30);
  // As a battery saver, the row says yes to the low rate.
  EXPECT_EQ(Game->FindWidget("FrameRateAction")->Object().GetInChildren<engine::Text>()->Value,
            Record().HighFrameRate ? "No" : "Yes");
  RestartAtHome();
  EXPECT_EQ(switches(), expected);
}

TEST_F(SettingsTest, QualityGoesRoundItsThreeLevels) {
  // Level 0 is the low one, so three taps pass through middle and high and come back to low.
  Record().Quality = 0;
  for (const char* level : {"PLTMID", "PLTHIGH", "PLTLOW"}) {
    Tap("QualityAction");
    EXPECT_EQ(engine::Quality::Current().Name, level);
    EXPECT_THAT(Game->Texts(), Contains(Tr(level)));
  }
}

TEST_F(SettingsTest, AnotherLanguageRebuildsHomeAndTheSameOneDoesNothing) {
  Tap("LanguageAction");
  // English is already in use, so the settings stay open. Deutsch rebuilds the scenes, which
  // leaves home alone on screen.
  Choose("English");
  EXPECT_TRUE(Game->HasScene("Configuration"));
  Choose("Deutsch");
  EXPECT_THAT(Game->Scenes(), ElementsAre("NewHome"));
  EXPECT_THAT(Game->Texts(), Contains("Lager"));
  RestartAtHome();
  EXPECT_THAT(Game->Texts(), Contains("Lager"));
}

TEST_F(SettingsTest, ReplacingACloudCopyNeedsAYes) {
  ASSERT_EQ(SavesTo(), SaveType::PlayGames);
  // Saves first, so that there is a cloud copy to ask about. Switching the cloud off needs no
  // answer; switching it on again does, and No leaves the saves local.
  core::Status().PersistCurrentProgress(true);
  Tap("PlayGamesAction");
  EXPECT_EQ(SavesTo(), SaveType::Local);

  Tap("PlayGamesAction");
  EXPECT_THAT(Game->Texts(), Contains(testing::HasSubstr("saved on 2026-03-14")));
  Choose("No");
  EXPECT_EQ(SavesTo(), SaveType::Local);

  Tap("PlayGamesAction");
  Choose("Yes");
  EXPECT_EQ(SavesTo(), SaveType::PlayGames);
}

TEST_F(SettingsTest, AConfirmedResetStartsANewPlayerForGood) {
  Record().TotalGoldAmount = 777;
  // Puts 777 into the save itself. If the reset cleared only the running game, the second Launch
  // would bring the amount back.
  core::Status().PersistCurrentProgress(true);
  Tap("ResetProgressAction");
  Choose("No");
  EXPECT_EQ(Record().TotalGoldAmount, 777);

  Tap("ResetProgressAction");
  Choose("Yes");
  Game->Until("WelcomeFirstTime");
  Launch();
  Game->Until("WelcomeFirstTime");
  EXPECT_NE(Record().TotalGoldAmount, 777);
}

TEST_F(SettingsTest, LinksOpenTheirPagesAndTheIntroCanBeWatchedAgain) {
  Tap("PrivacyPolicyAction");
  Tap("TermsOfServiceAction");
  // ElementsAre wants exactly these two pages, in the order they were tapped.
  EXPECT_THAT(platform::Recorded().OpenedUrls, ElementsAre(testing::HasSubstr("privacy"), testing::HasSubstr("terms")));
  Tap("ShowIntro");
  Game->Until("IntroAnimation");
}

// On a machine with nothing to show a page, each link says so instead of doing nothing.
TEST_F(SettingsTest, ALinkThatOpensNothingSaysSo) {
  platform::Recorded().OpensLinks = false;
  for (const char* link : {"PrivacyPolicyAction", "FacebookAction"}) {
    Tap(link);
    EXPECT_THAT(Game->Texts(), testing::Contains(core::Tr("LinkNotOpenedText"))) << link;
    // The notice has to go away by itself, and must be gone before the next link is tried, or its
    // text would pass for the next one's.
    Game->Wait(5);
    EXPECT_THAT(Game->Texts(), testing::Not(testing::Contains(core::Tr("LinkNotOpenedText")))) << link;
  }
  platform::Recorded().OpensLinks = true;
  Tap("TermsOfServiceAction");
  EXPECT_THAT(Game->Texts(), testing::Not(testing::Contains(core::Tr("LinkNotOpenedText"))));
}

TEST_F(SettingsTest, OnlyALongPressOnTheVersionOpensTheToolBox) {
  // Just under the limit nothing may open, and just over it the box must.
  HoldVersion(frontend::VersionScript::HoldSeconds - 0.08);
  EXPECT_FALSE(engine::Find("ToolBox"));
  HoldVersion(frontend::VersionScript::HoldSeconds + 0.1);
  EXPECT_TRUE(engine::Find("ToolBox"));
  Choose("Exit");
  EXPECT_FALSE(engine::Find("ToolBox"));
  // The finger leaves the label only after the full hold, so letting go elsewhere does not cancel
  // the opening.
  HoldVersion(frontend::VersionScript::HoldSeconds + 0.1, {-300, -200});
  EXPECT_TRUE(engine::Find("ToolBox"));
}

TEST_F(SettingsTest, TheToolBoxGrantsWhatItsLabelsSay) {
  const auto gold = Record().TotalGoldAmount;
  UseTool("Surprise");
  EXPECT_EQ(Record().TotalGoldAmount, gold + 1000);
  EXPECT_TRUE(Record().GetWareHouse(0));

  UseTool("Claim All Daily Rewards Except Last One");
  // One day less than a month of 31.
  EXPECT_EQ(economy::DailyRewardController::DaysRewardedThisMonth(), 30);

  UseTool("Buy All Ships");
  // Bought twice on purpose: the count must stay at four, with no ship owned double.
  UseTool("Buy All Ships");
  UseTool("Level Up all Ships (25)");
  ASSERT_EQ(Record().AllShips.size(), 4u);
  EXPECT_EQ(Record().AllShips.back()->Level, 25);

  // A copy rather than a reference, so it keeps the deck as it was before the tool ran.
  const auto deck = Record().AllShips.back()->ShipDeck.FullDeck;
  UseTool("Unlock All Cards");
  EXPECT_NE(Record().AllShips.back()->ShipDeck.FullDeck, deck);

  // The slots count energy already used, so a full refill brings 5 down to 0.
  Record().SetScrambleSlots(5);
  UseTool("Refill Scramble Energy");
  EXPECT_EQ(Record().ScrambleSlots(), 0);

  UseTool("Unlock All Missions");
  EXPECT_TRUE(core::Story().GetChapter(11)->CheckIfChapterIsFinished());
  // Chapter 11 ends up finished, while the tool takes chapter 12 to only 0.6.
  EXPECT_FLOAT_EQ(core::Story().GetChapter(12)->GetChapterFinishedProgress(), 0.6f);
  EXPECT_TRUE(Record().ArcadeUnlocked());
}

}  // namespace
}  // namespace tests
