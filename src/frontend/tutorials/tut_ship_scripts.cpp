/*
 * Runs the ship lessons from constant records, one for each script. Start fills in the texts,
 * hands over the gift and then begins the transition that reveals the scene; the button reports
 * the lesson and leaves through the record's Next. Pointers to members let each record name its
 * own progress flag and its own way onward, so the scripts need no code of their own.
 */
#include "frontend/tutorials/tut_ship_scripts.h"

#include "core/cards/cards_controller.h"
#include "core/flow/scene_controller.h"
#include "core/flow/transitions_controller.h"
#include "core/hub/game.h"
#include "core/progress/progress.h"
#include "online/analytics/analytics_controller.h"

namespace frontend {

using core::CardsController;
using core::SceneController;
using enum core::CardType;

const ShipLesson TutShipIncompleteScript::Content{
    .Name = "TutShipIncomplete",
    .TitleKey = "TutShipImplompleteTitle",
    .DescKey = "TutShipImplompleteDesc",
    .Gift = {},
    .Next = &SceneController::Continue,
};

const ShipLesson TutShipNewDiagonalsScript::Content{
    .Name = "TutShipNewDiagonals",
    .TitleKey = "TutShipNewDiagonalsTitle",
    .DescKey = "TutShipNewDiagonalssDesc",
    .Gift = {CardDiagonalLeft2, CardDiagonalLeft2, CardDiagonalRight2, CardDiagonalRight2},
    .GiftGiven = &core::Progress::GetCardsInfo1Done,
    .Next = &SceneController::LoadCurrentMission,
};

const ShipLesson TutShipNew3cardsScript::Content{
    .Name = "TutShipNew3cards",
    .TitleKey = "TutShipNew3cardsTitle",
    .DescKey = "TutShipNew3cardsDesc",
    .Gift = {CardUp3, CardDown3, CardLeft3, CardRight3},
    .GiftGiven = &core::Progress::GetCardsInfo2Done,
    .Next = &SceneController::LoadCurrentMission,
};

void ShipLesson::GiveGift() const {
  core::Progress& progress = core::Record();
  // A null GiftGiven marks a lesson without a gift.
  if (!GiftGiven || progress.*GiftGiven) return;
  core::ShipModel& fighter = *progress.GetShip(core::ShipType::ShipTypeFighter);
  // Repeated entries count: two left and two right diagonals make four additions.
  for (const core::CardType card : Gift) CardsController::AddCard(*CardsController::GetCard(card), fighter);
  // Set before Persist, so that the save includes the flag and reopening the scene adds nothing.
  progress.*GiftGiven = true;
  core::Persist();
}

void TutShipScript::Start() {
  Title->Value = core::Tr(Lesson.TitleKey);
  Desc->Value = core::Tr(Lesson.DescKey);
  Button->Value = core::Tr("ContinueButton");
  Lesson.GiveGift();
  core::Transitions().NewTransitionOut();
}

void TutShipScript::ButtonAction() {
  online::AnalyticsController::SendSimpleCustomEventToBothServices(Lesson.Name);
  // Copies the member pointer instead of capturing the script, so the callback does not need this
  // component to be alive when it runs.
  core::Transitions().NewTransitionIn([next = Lesson.Next] { (core::Scenes().*next)(); });
}

}  // namespace frontend
