/*
 * Plays combos of cards one after another. EnqueueCardsActions puts a combo in the queue,
 * ContinueQueue takes out the next when nothing is playing, and PerformCardsActions turns its
 * cards into one tween sequence that closes with FinishCombo. `playerSequence` is also the sign
 * that the ship is busy, so the wait of a revive or the final flight, kept in the same handle,
 * holds the queue back too.
 */
#include "action/ship/player_controller.h"

#include "action/collisions/hit_controller.h"
#include "action/pad/canvas_cards_controller.h"
#include "action/pad/card_script.h"
#include "action/ship/player_movement_effects_script.h"
#include "action/ship/ship_hulls_controller.h"
#include "action/ship/special_cards.h"
#include "action/stage/stage_controller.h"
#include "core/cards/card_template.h"
#include "core/clock/time_controller.h"
#include "core/hub/game.h"
#include "core/progress/player_status.h"
#include "engine/physics/physics.h"
#include "engine/tween/tweens.h"
#include "frontend/story/mission.h"

namespace action {

using namespace engine;
using core::Constants;
using core::Hub;

void PlayerController::Start() {
  InstantiatePlayerShipHull();
  Object().SetPosition(initialPlayerPosition);
  ShieldSeconds(Constants::PLAYER_SHIELD_TIME_RESPAWN);
}

void PlayerController::InstantiatePlayerShipHull() {
  // The id must be in the catalogue. For an unknown one GetShipHull gives an empty template, and
  // HidePlayer and ShowPlayer use the hull script without a check.
  const Template hull = Hub().ShipHullsController->GetShipHull(core::CurrentShip().SelectedShipHullId);
  currentShipHullScript = Instantiate(hull, *HullHolder).Get<ShipHullScript>();
}

bool PlayerController::IsTargetable() const { return PlayerVisible && !Hub().StageController()->playerReachedStageEnd; }

int PlayerController::ComboMultiplier() const { return CarriedMultiplier(*PlayerCollider); }

void PlayerController::SetComboMultiplier(int multiplier) { CarriedMultiplier(*PlayerCollider) = multiplier; }

void PlayerController::EnqueueCardsActions(Combo cards) {
  // No sequence will run for a dead ship, so the cards that it would have destroyed one by one are
  // destroyed here.
  if (PlayerDead) {
    for (const Ref<CardScript>& card : cards) card->DestroyCard(true);
    return;
  }
  _playerQueue.push_back(std::move(cards));
  ContinueQueue();
}

void PlayerController::ContinueQueue() {
  // Does nothing while a sequence plays, so it may be called at any time; the sequence's own
  // OnKill calls it again.
  if (IsQueueEmpty() || PlayerIsTweening()) return;
  const Combo cards = std::move(_playerQueue.front());
  _playerQueue.pop_front();
  PerformCardsActions(cards);
}

void PlayerController::PerformCardsActions(const Combo& cards) {
  ++core::Status().CurrentActionLoopActions;
  if (frontend::Mission* mission = Hub().CurrentMission()) mission->GoalAction(frontend::GoalType::totalUsedActions);
  // Bullet time belongs to the gap between combos: it stops here, and FinishCombo starts it anew.
  core::GameClock().StopBulletTime();
  SetComboMultiplier(static_cast<int>(cards.size()));
  Hub().CanvasCardsController()->EnableMultiplierIndicator("x" + std::to_string(cards.size()));

  Tween sequence;
  // The corners are worked out in advance from where the ship stands now: from z 10, two cards of
  // +2 and +3 aim at 12 and 15. This holds only because ContinueQueue lets no combo start while
  // another moves the ship.
  Vec3 target = CurrentPlayerPosition();
  for (const Ref<CardScript>& view : cards) {
    sequence.Call([view] {
      // The card may be gone by the time its turn comes, so the reference is tested then, not now.
      if (view) view->DestroyCard(true);
    });
    const core::CardTemplate& card = *view->Card;
    target += card.vector;
    if (card.IsSpecial()) {
      AppendSpecial(sequence, card);
    } else {
      AppendMove(sequence, card, target);
    }
  }
  // FinishCombo is a step of the sequence, so a combo that is killed skips it. OnKill is not a
  // step, and still gives the next combo in the queue its turn.
  playerSequence = Play(sequence.Call([this] { FinishCombo(); }).OnKill([this] { ContinueQueue(); }));
}

void PlayerController::AppendMove(Tween& sequence, const core::CardTemplate& card, Vec3 target) {
  sequence.Call([this, pad = card.CardDeckPad] { Object().Get<PlayerMovementEffectsScript>()->TiltShip(pad); })
      .Then(MoveTo(Object(), target, Constants::PLAYER_BASE_MOVEMENT_SPEED, Constants::EASE_PLAYER_MOVEMENT_DEFAULT))
      // Settled here, or a long frame would cut the corner, or report a ram when the ship is at rest again.
      .Call(Physics::Step);
}

// The template is kept by reference and read when the card's turn comes, after DestroyCard has
// been called on its view. Templates must therefore outlive the views that show them.
void PlayerController::AppendSpecial(Tween& sequence, const core::CardTemplate& card) {
  sequence
      .Call([this, &card] {
        PlaySpecialCard(*this, card.cardType, card.Attributes(core::CurrentShip()).Value);
        Object().Get<PlayerMovementEffectsScript>()->UnTiltShip();
      })
      .Wait(Constants::PLAYER_SPECIAL_CARD_COMBO_INTERVAL);
}

void PlayerController::FinishCombo() {
  Object().Get<PlayerMovementEffectsScript>()->UnTiltShip();
  core::GameClock().StartBulletTimeWithDuration(core::CurrentShip().BulletTimeSeconds);
  SetComboMultiplier(1);
  Hub().CanvasCardsController()->DisableMultiplierIndicator(false);
  CheckIfPlayerReachedEndOfStage();
}

void PlayerController::CheckIfPlayerReachedEndOfStage() {
  StageController& stage = *Hub().StageController();
  // The end of the stage is checked first: a ship that has reached it needs no more cards, so the
  // check for running out is skipped.
  if (stage.EndOfStageChunkZ() <= CurrentPlayerPosition().z) {
    stage.PlayerReachedStageEnd();
    return;
  }
  Hub().CanvasCardsController()->CheckShowOutOfCards();
}

void PlayerController::StopPlayer() {
  // The indicator goes even when no combo is playing; the rest is for a ship under way.
  Hub().CanvasCardsController()->DisableMultiplierIndicator(true);
  if (!PlayerIsTweening()) return;
  playerSequence.Kill();
  Object().Get<PlayerMovementEffectsScript>()->UnTiltShip();
}

}  // namespace action
