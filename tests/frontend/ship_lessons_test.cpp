/*
 * Plays the story's ship lessons and the ship editor's tip on the screens of StoryScreensTest,
 * then reads the outcome from the record and the current widgets. Both tests enter through a
 * briefing, so the game's own flow opens the lesson or the editor. Each then repeats the visit
 * directly, to see what a second one changes.
 */
#include "core/cards/cards_controller.h"
#include "frontend/story_screens_fixture.h"
#include "frontend/tutorials/edit_ships_tutorial_script.h"

namespace tests {
namespace {

using core::CardsController;
using core::CardType;

using ShipLessons = StoryScreensTest;

TEST_F(ShipLessons, AGiftGoesToTheFighterOnceWhicheverShipIsChosen) {
  core::ShipModel::BuyShip(core::ShipType::ShipTypeBomber);
  const core::ShipModel& fighter = *core::Record().AllShips.front();
  const struct {
    int Mission;
    std::string Scene;
    CardType Card;
    int Copies;
  } lessons[] = {{44, "TutShipNewDiagonals", CardType::CardDiagonalRight2, 2},
                 {48, "TutShipNew3cards", CardType::CardDown3, 1}};

  for (const auto& [mission, scene, card, copies] : lessons) {
    OpenBriefing(mission);
    core::Scenes().LoadCurrentMission();
    Game->Until(scene);
    Game->Tap("ButtonAction");
    Game->Until(MissionTemplate(mission).SceneName);

    // A second visit to the lesson must leave the count as it was: mission 44 still gives 2
    // copies, not 4. The count is read from the first ship, though a bomber has been bought too.
    core::Scenes().LoadScene(scene);
    Game->Until(scene);
    EXPECT_EQ(CardsController::GetCardsInDeck(*CardsController::GetCard(card), fighter), copies);
  }
}

TEST_F(ShipLessons, TheEditorsTipStopsAfterTenVisitsUnlessItIsForced) {
  using Tutorial = frontend::EditShipsTutorialScript;
  const auto tipIsShown = [] { return Tutorial::GetInstance()->Reminder->Object().IsActive(); };
  core::Record().EditShipsTipTimesShown = 9;
  OpenBriefing(101);
  Game->Tap("ManageButtonAction");
  Game->Until("EditShips");
  EXPECT_TRUE(tipIsShown());

  Tutorial::SetupReminderBuyCards(false);
  EXPECT_FALSE(tipIsShown());
  Tutorial::SetupReminderBuyCards(true);
  EXPECT_TRUE(tipIsShown());
  // Two are added to the 9 over the opening and both calls, matching the two times the tip was
  // seen.
  EXPECT_EQ(core::Record().EditShipsTipTimesShown, 11);
}

}  // namespace
}  // namespace tests
