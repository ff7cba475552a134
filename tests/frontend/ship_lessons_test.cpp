#include "core/cards/cards_controller.h"
#include "frontend/story_screens_fixture.h"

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

    core::Scenes().LoadScene(scene);
    Game->Until(scene);
    EXPECT_EQ(CardsController::GetCardsInDeck(*CardsController::GetCard(card), fighter), copies);
  }
}

}  // namespace
}  // namespace tests
