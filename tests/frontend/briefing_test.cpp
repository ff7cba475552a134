/*
 * Opens the mission briefing and checks its ship pages, goal marks, energy cost and the run that
 * the fight button starts. A test sets up progress or ships, opens the screen, taps as a player
 * would and waits for the mission's scene, then compares the run's state with what the screen
 * promised. The last test goes through the languages to see that names and goals fit.
 */
#include "core/cards/cards_controller.h"
#include "driver/tiles.h"
#include "frontend/results/mission_end_script.h"
#include "frontend/ships/buy_more_item_script.h"
#include "frontend/story/level_begin_script.h"
#include "frontend/story_screens_fixture.h"

namespace tests {
namespace {

using core::ShipType;
using frontend::LevelBeginScript;
using testing::HasSubstr;

class Briefing : public StoryScreensTest {
 protected:
  // Looked up at each call, so it follows a screen that was opened again. The result is
  // dereferenced, so the briefing must be open.
  static LevelBeginScript& Screen() { return *engine::Find<LevelBeginScript>(LevelBeginScript::ObjectName); }
  static engine::GameObject& Page(int index) { return *Screen().HorizontalScrollSnap->Object().Children().at(index); }

  // An owned ship's name, or what an empty slot says.
  static std::vector<std::string> Pages() {
    std::vector<std::string> pages;
    for (const engine::GameObject* page : Screen().HorizontalScrollSnap->Object().Children()) {
      // A page holds either a ship or an offer, so one without the first is read as the second.
      const auto* ship = page->Get<frontend::ShipItemScript>();
      pages.push_back(ship ? ship->ShipType->Value : page->Get<frontend::BuyMoreItemScript>()->UnlockedInfoText->Value);
    }
    return pages;
  }
};

TEST_F(Briefing, AGoalMetBeforeIsMarkedAndStaysCommittedInTheRun) {
  SaveGoals(205, false, true);
  OpenBriefing(205);
  // The hundreds of a mission's number are its chapter and the rest its place there, so 205 shows
  // as 2 - 5.
  EXPECT_THAT(SettledTexts(),
              testing::IsSupersetOf({std::string("2 - 5"), MissionTemplate(205).firstGoal.DescriptionConstructor()}));
  EXPECT_FALSE(Screen().Objectives[0].Done->Object().IsActive());
  EXPECT_TRUE(Screen().Objectives[1].Done->Object().IsActive());

  Game->Tap("FightButton");
  Game->Until("Mission205");
  // The committed mark belongs to the run's own copy of the mission; the template has to stay
  // unmarked.
  EXPECT_TRUE(core::Hub().CurrentMission()->secondGoal.accomplishedAndCommitted);
  EXPECT_FALSE(MissionTemplate(205).secondGoal.accomplishedAndCommitted);
}

TEST_F(Briefing, ShipsGrantedOutOfOrderKeepTheirSlotsAndTheirBonus) {
  core::ShipModel::BuyShip(ShipType::ShipTypeScout);
  // Mission 101 is the first of chapter 1, so the briefing opened next has a goal that names the
  // Scout. That is why it opens at page 1 and the run gets a multiplier of 2.
  core::Story().Chapters[1].Missions[0].thirdGoal.goalType = frontend::GoalType::shipTypeScout;
  OpenBriefing(101);
  EXPECT_THAT(Pages(), testing::ElementsAre("Fighter", "Scout", HasSubstr("2"), HasSubstr("3")));
  EXPECT_EQ(Screen().HorizontalScrollSnap->CurrentPage(), 1);

  Game->Tap(driver::tiles::SecondShipFight);
  Game->Until("Mission101");
  EXPECT_EQ(core::CurrentShip().Type, ShipType::ShipTypeScout);
  EXPECT_EQ(core::Status().CurrentActionLoopBonusShipMultiplier(), 2);
}

TEST_F(Briefing, AFightTappedWhileTheCoverOpensStartsTheRunItPaidFor) {
  core::Scenes().LoadMissionBegin(MissionTemplate(101));
  // Short enough that the tap comes while the cover is still opening.
  Game->Wait(0.05);
  Game->Tap("FightButton");
  Game->Until("Mission101");
  // From a store of 50, one cost less shows that the early tap was charged, and charged once.
  EXPECT_EQ(core::CurrentShip().Energy->CurrentEnergy(), 50 - MissionTemplate(101).EnergyCost);
}

TEST_F(Briefing, AFightTakesExactlyItsEnergyOrOpensTheOffer) {
  core::ShipEnergyModel& energy = *core::CurrentShip().Energy;
  // Leaves a full store one short of the cost: max - (max - cost + 1) = cost - 1. With a cost of 5
  // that is 4, so the tap has to open the offer.
  energy.SpentEnergy(energy.MaxEnergy() - MissionTemplate(205).EnergyCost + 1);
  OpenBriefing(205);
  Game->Tap("FightButton");
  Game->Until("outOfEnergy");
  core::Scenes().UnloadOutOfEnergy();
  Game->Wait(0.5);

  // Now the store holds exactly the cost, the least that must do, and the run leaves 0.
  energy.AddEnergy(1);
  Game->Tap("FightButton");
  Game->Until("Mission205");
  EXPECT_EQ(energy.CurrentEnergy(), 0);
}

TEST_F(Briefing, NewCardsRefreshTheShipsBadges) {
  OpenBriefing(101);
  const auto& laser = *core::CardsController::GetCard(core::CardType::CardSimpleLaser);
  // Added while the briefing is open, so the badge has to appear without loading the screen again.
  for (int copy = 0; copy < 2; ++copy) core::CardsController::AddCard(laser, core::CurrentShip());
  // Refreshing must rebuild the pages and not append to them, so there are still four.
  EXPECT_EQ(Pages().size(), 4u);
  EXPECT_TRUE(Page(0).Get<frontend::ShipItemScript>()->UpgradableCards->IsActive());
}

TEST_F(Briefing, EveryMissionsNameAndGoalsFitInEveryLanguage) {
  PlayUpTo(1210);
  for (const char* language : core::Constants::LANGUAGES_CODE) {
    core::I18nManager::Instance().SetLocale(language);
    // Loaded after the language is set, so that the screen makes its texts in the new one.
    core::Scenes().LoadMissionSelection();
    Game->Wait(0.5);
    EXPECT_THAT(Game->OverflowingTexts(), testing::IsEmpty());

    // The result screen leaves the least room for a goal, beside its points.
    FlyMission(1210, {true, true, true}, {});
    Game->Wait(2);
    EXPECT_THAT(Game->OverflowingTexts(), testing::IsEmpty());
    SaveGoals(1210, false);
    // One row of the open result screen measures every mission's goals in turn, which saves flying
    // them all. It is held by reference, so the screen has to stay loaded through the loops.
    const frontend::GoalRow& row = engine::Find<frontend::MissionEndScript>("MissionEnd")->Objectives[0].Goal;
    for (const frontend::Chapter& chapter : core::Story().Chapters) {
      for (const frontend::Mission& mission : chapter.Missions) {
        for (const frontend::GoalStruct* goal : mission.Goals()) {
          row.Show(*goal, "MissionEndMain");
          EXPECT_FALSE(row.Text->Overflows()) << row.Text->Value;
        }
      }
    }
  }
}

}  // namespace
}  // namespace tests
