/*
 * Launches the game at its home screen and checks the moves between stations, what earned progress
 * puts on show, and how the layout takes tall screens and other languages. Tests change the
 * player's record through the controllers and then reload or refresh the home, which is expected
 * to take the change in. Stations are told by where the camera rests and not by what the
 * controller says.
 */
#include "core/cards/cards_controller.h"
#include "economy/quests/challenge_controller.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "frontend/home/new_home_controller.h"
#include "frontend/home/ship_interior_script.h"
#include "frontend/story/chapter_controller.h"
#include "look/kit.h"
#include "support/game_test.h"

namespace tests {
namespace {

using core::Record;
using core::Tr;
using economy::ChallengeController;
using frontend::NewHomeController;
using testing::Contains;

class HomeTest : public GameTest {
 protected:
  // Looked up at each call, since a reload may bring a new controller and leave a kept reference
  // dangling.
  static NewHomeController& Home() { return *NewHomeController::Find(); }

  // The station that the camera has come to rest at.
  int Station() {
    // The camera glides between stations, so its position tells nothing until it has had time to
    // settle.
    Game->Wait(0.6);
    const float x = engine::Camera::Main()->Object().Position().x;
    // The Hangar lies to the left and the Warehouse to the right. All between -8 and 8 counts as
    // Fight, so a camera stuck at 5 would pass for it too.
    return x < -8 ? NewHomeController::Hangar : x > 8 ? NewHomeController::Warehouse : NewHomeController::Fight;
  }

  void Swipe(engine::Vec2 way, double seconds = 0.1) {
    const engine::Vec2 middle(270, 330);
    // The drag is centred on a fixed point: a way of 200 to the right runs from x = 170 to 370.
    Game->Drag(middle - way / 2.f, middle + way / 2.f, seconds);
  }

  void ReloadHome() {
    core::Scenes().LoadHome();
    Game->Wait(1);
  }
};

TEST_F(HomeTest, TabsAndSwipesMoveBetweenTheStationsAndStopAtTheEnds) {
  LaunchAtHome();
  // A swipe to the right brings the station on the left. The second and the last push on past an
  // end and must change nothing.
  const std::pair<float, int> swipes[] = {{200, NewHomeController::Hangar},
                                          {200, NewHomeController::Hangar},
                                          {-200, NewHomeController::Fight},
                                          {-200, NewHomeController::Warehouse},
                                          {-200, NewHomeController::Warehouse}};
  for (const auto& [way, station] : swipes) {
    Swipe({way, 0});
    EXPECT_EQ(Station(), station);
  }
  // The swipes end at the Warehouse, where the mission key is out of reach, so the driver throws
  // instead of tapping.
  EXPECT_THROW(Game->Tap("SelectMissionAction"), driver::DriveError);

  Game->Tap("FightAction");
  EXPECT_EQ(Station(), NewHomeController::Fight);
  Game->Tap("SelectMissionAction");
  Game->Until("MissionSelection");
}

TEST_F(HomeTest, ShortSlowSlantedAndCoveredDragsAreNoSwipes) {
  LaunchAtHome();
  // Each drag fails in one way: the first covers just 40 units, the second takes 2 seconds, and
  // the third goes as far down as across.
  const std::pair<engine::Vec2, double> drags[] = {{{40, 0}, 0.05}, {{300, 0}, 2}, {{150, 150}, 0.1}};
  for (const auto& [way, seconds] : drags) {
    Swipe(way, seconds);
    EXPECT_EQ(Station(), NewHomeController::Fight);
  }
  Game->Tap("SettingsAction");
  Game->Until("Configuration");
  // This way and time moved the station in the test before; here the settings lie over the home
  // and must keep it from moving.
  Swipe({200, 0});
  EXPECT_EQ(Station(), NewHomeController::Fight);
}

TEST_F(HomeTest, ShowsTheOwnedShipsTheirPilotsAndWhatCanBeUpgraded) {
  LaunchAtHome();
  core::ShipModel::BuyShip(core::ShipType::ShipTypeScout);
  ReloadHome();
  const auto& interior = *engine::Find<frontend::ShipInteriorScript>("ShipInterior");
  // Two ships are owned, so two of the four pilots are aboard.
  EXPECT_TRUE(interior.Pigeon->IsActive() && interior.Lizard->IsActive());
  EXPECT_FALSE(interior.Owl->IsActive() || interior.Chicken->IsActive());
  EXPECT_FALSE(Home().UpgradableCards->IsActive());

  const auto& laser = *core::CardsController::GetCard(core::CardType::CardSimpleLaser);
  // All four copies are of one card for one ship, so the label has to read 1: it counts cards that
  // can be upgraded, not copies.
  for (int copy = 0; copy < 4; ++copy) core::CardsController::AddCard(laser, *Record().AllShips.front());
  core::CardsController::UpdateUpgradableCardsNotifications();
  EXPECT_TRUE(Home().UpgradableCards->IsActive());
  EXPECT_EQ(Home().UpgradableCardsLabel->Value, "1");
  // Two ends, two ships and the way to more, however often the list is rebuilt.
  EXPECT_EQ(Home().SelectShipScrollContent->ChildCount(), 5);
}

// The quest lesson's hand reaches down over the daily key, whose dot must stay in sight all through its swing.
TEST_F(HomeTest, TheDailyDotShowsOverTheQuestLessonsHand) {
  LaunchAtHome();
  ChallengeController::Perform(core::ChallengeType::FinishChapter, 0);
  ReloadHome();
  // Asserted because the loop proves nothing unless the hand and the dot are both on show.
  ASSERT_TRUE(Home().QuestTutorialPointer->IsActive() && Home().DailyRewardNotification->IsActive());
  engine::Widget& dot = *Home().DailyRewardNotification->Get<engine::Widget>();
  // Twenty looks 0.05 s apart follow the hand through a second of its swing.
  for (int frame = 0; frame < 20; ++frame) {
    Game->Wait(0.05);
    const engine::Bitmap seen = Game->Draw().Capture();
    // Taken a little off the dot's centre, then turned from canvas units into pixels of the
    // capture.
    const engine::Vec2 pixel = engine::Screen::ToPixels(dot.Center() + engine::Vec2(0, -10));
    // Rows follow one another with four bytes a pixel: in a capture 540 wide, pixel (3, 2) starts
    // at 4 * (2 * 540 + 3) = 4332.
    const std::uint8_t* rgba = &seen.Pixels[4 * (static_cast<int>(pixel.y) * seen.Width + static_cast<int>(pixel.x))];
    // Strong red with weak green and blue means that the dot is on top. The unary plus prints the
    // bytes as numbers and not as characters.
    EXPECT_TRUE(rgba[0] > 180 && rgba[1] < 120 && rgba[2] < 120)
        << "frame " << frame << ": " << +rgba[0] << " " << +rgba[1] << " " << +rgba[2];
  }
}

TEST_F(HomeTest, TheFirstChaptersUnlockTheScrambleAndTheArcade) {
  LaunchAtHome();
  EXPECT_FALSE(Game->FindWidget("FlashEventAction") || Home().QuestTutorialPointer->IsActive());

  // The second argument tells which chapter was finished: 0 brings the quest lesson and the
  // arcade's requirements, and 1 later takes the arcade's lock away.
  ChallengeController::Perform(core::ChallengeType::FinishChapter, 0);
  ReloadHome();
  EXPECT_TRUE(Home().InfoContainer->IsActive() && Home().QuestTutorialPointer->IsActive());
  EXPECT_THAT(Game->Texts(), Contains(Tr("HomeArcadeInitialRequirements")));
  // A locked arcade key is dimmed and not hidden.
  EXPECT_FLOAT_EQ(Home().ArcadeButton->Alpha, 0.65f);

  ChallengeController::Perform(core::ChallengeType::FinishChapter, 1);
  ReloadHome();
  EXPECT_FALSE(Home().ArcadeLock->IsActive());
  EXPECT_THAT(Game->Texts(), Contains("Chapter 2"));
}

TEST_F(HomeTest, TheHuntForTheEmperorIsFeaturedFromThePrologueUntilItIsDone) {
  LaunchAtHome();
  EXPECT_FALSE(Home().QuestContainer->IsActive());

  ChallengeController::Perform(core::ChallengeType::FinishChapter, 0);
  // Points to the controller's own achievement, so setting its count changes what the home shows
  // after a reload.
  const auto quest = ChallengeController::GetAchievement(core::Constants::QUEST_EMPEROR);
  // Half of the 110 needed, hence a bar filled to 0.5.
  quest->Count = 55;
  ReloadHome();
  EXPECT_THAT(Game->Texts(), Contains("55 / 110 - Find the Emperor"));
  EXPECT_FLOAT_EQ(Home().QuestProgressBar->FillAmount, 0.5f);
  EXPECT_TRUE(Home().ContinueButtonAnimator->IsEnabled());

  // One short of the goal, so the single Perform below takes the count from 109 to 110 and
  // finishes the quest.
  quest->Count = 109;
  ChallengeController::Perform(quest->ChallengeEnum);
  // Refreshes the open home without a reload; the quest and the key's animation must both go at
  // once.
  Home().RefreshRewardsNotifications();
  EXPECT_FALSE(Home().QuestContainer->IsActive() || Home().ContinueButtonAnimator->IsEnabled());
}

TEST_F(HomeTest, OnlyATallScreenGetsInsetsAndAWiderView) {
  LaunchAtHome();
  // Gives the field of view and the settings key's upper edge, which stand for the view and the
  // inset.
  const auto fitTo = [this](engine::Vec2 pixels) {
    engine::Screen::SetWindowSize(pixels);
    Game->Wait(0.1);
    return std::pair(engine::Camera::Main()->FieldOfView, Game->FindWidget("SettingsAction")->Box().Min.y);
  };
  const auto normal = fitTo({540, 960});
  EXPECT_EQ(normal.first, 50);
  // At 1170 / 540 = 2.17 the screen is taller than the 1.78 of the first size, so the view widens
  // from 50 to 60 and the key moves by 50.
  EXPECT_EQ(fitTo({540, 1170}), std::pair(60.f, normal.second + 50));
  // Coming straight from the tall size, this also shows that neither the inset nor the wider view
  // sticks.
  EXPECT_EQ(fitTo({768, 1024}), normal);
}

TEST_F(HomeTest, HomeAndSettingsFitTheirTextsInEveryLanguage) {
  LaunchAtHome("version-17.gd");
  for (const char* code : core::Constants::LANGUAGES_CODE) {
    core::I18nManager::Instance().SetLocale(code);
    // Follows the change of language, so that the home makes its texts anew, and leaves the
    // settings that the round before opened.
    ReloadHome();
    EXPECT_THAT(Game->OverflowingTexts(), testing::IsEmpty()) << code;
    Game->Tap("SettingsAction");
    Game->Wait(1);
    EXPECT_THAT(Game->OverflowingTexts(), testing::IsEmpty()) << code;
  }
}

}  // namespace
}  // namespace tests
