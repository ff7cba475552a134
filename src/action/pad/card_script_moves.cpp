// The half of CardScript that only a mission uses: its ghost, its flights and its end.
#include "action/combo/combo_cards_controller.h"
#include "action/pad/canvas_cards_controller.h"
#include "action/pad/card_script.h"
#include "action/pad/ghost_card_script.h"
#include "action/pad/hold_controller.h"
#include "core/audio/sound_fx_manager.h"
#include "core/cards/cards_controller.h"
#include "look/motion.h"

namespace action {

using namespace engine;
using core::Constants;

namespace {

ParticleStyle ActionEffect(bool disposable) {
  return {.Source = "glyphs/sparkle",
          .Burst = disposable ? 22 : 9,
          .Life = {0.35f, 0.7f},
          .Speed = {220, 460},
          .Size = {20, 38},
          .From = disposable ? look::Gold : look::Lime,
          .To = look::Paper,
          .Direction = {0, -0.6f, 0},
          .Drag = 3,
          .Spin = 240};
}

}  // namespace

void CardScript::TapFeedback(bool enable) {
  const Vec3 pressed =
      CardIsInComboContainer() ? Constants::CARDS_SCALE_TAP_COMBO_FEEDBACK : Constants::CARDS_SCALE_TAP_DECK_FEEDBACK;
  const Vec3 released = CardIsInComboContainer() ? Constants::CARDS_SCALE_COMBO : Constants::CARDS_SCALE_DECK;
  // Press and release share one handle, so a quick release does not leave two tweens pulling at
  // the same scale.
  _tapFeedbackSequence.Kill();
  _tapFeedbackSequence =
      Play(ScaleTo(*this, enable ? pressed : released, Constants::CARDS_SCALE_TAP_FEEDBACK_TIME).RealTime());
}

// The ghost copies the card's scale and centre, so the swap does not show. Alpha 0 then also tells
// CardStack and IsCovered that the card is away, and DestroyGhost must set it back.
void CardScript::CreateGhost() {
  if (ghost) return;
  Widget& layer = *CardCanvas().Effects;
  ghost = AddWidget<GhostCardScript>(layer, Centered(CardSize), *this);
  ghost->Object().SetTag(Constants::TAG_GHOST_CARD_OBJECT);
  ghost->Object().SetLocalScale(Object().LocalScale());
  ghost->SetCenter(Center());
  ghost->MoveUnder(layer);
  Alpha = 0;
  Touchable = false;
}

void CardScript::DestroyGhost() {
  Alpha = 1;
  Touchable = true;
  Destroy(ghost);
}

void CardScript::Fly(Tween flight) {
  _movementSequence.Kill();
  _movementSequence = Play(flight.RealTime());
}

// Ends a flight to a stack, to the hold or back to the old place. A flight to the combo row does
// not land: there the card stays invisible and its ghost goes on standing for it.
void CardScript::Land() {
  DestroyGhost();
  Object().SetLocalScale(Constants::CARDS_SCALE_DECK);
  CardCanvas().Hold->UpdateHoldResetButton();
}

void CardScript::GhostGoToPrevPosition() {
  // A tap that a tutorial refuses comes here without a ghost.
  if (!ghost) return;
  constexpr float Seconds = Constants::CARDS_MOVE_TO_COMBO_SPEED;
  Fly(ghost->FlyToCard(Seconds).With(ScaleTo(*ghost, Constants::CARDS_SCALE_DECK, Seconds)).Call([this] { Land(); }));
}

// Needs a ghost. The invisible card takes its final scale at once, and the tap tween is killed
// first because it would go on changing that scale. The ghost flies first and is scaled only on
// arrival.
void CardScript::MoveGhostToCombo() {
  _tapFeedbackSequence.Kill();
  Object().SetLocalScale(Constants::CARDS_SCALE_COMBO);
  Fly(ghost->FlyToCard(Constants::CARDS_MOVE_TO_COMBO_SPEED)
          .Then(ScaleTo(*ghost, Constants::CARDS_SCALE_COMBO, Constants::CARDS_SCALE_COMBO_TIME)));
}

void CardScript::MoveGhostToStack() {
  ghost->MoveUnder(*CardCanvas().Effects);
  // Undoes any narrower width, so that the ghost arrives as a whole card.
  ghost->WantedWidth = CardSize.x;
  Fly(ghost->FlyToCard(Constants::CARDS_MOVE_TO_HOLD_SPEED)
          .With(ScaleTo(*ghost, Constants::CARDS_SCALE_DECK, Constants::CARDS_SCALE_TAP_FEEDBACK_TIME))
          .Call([this] {
            Land();
            core::SoundFxManager::MoveCard();
          }));
}

void CardScript::ReturnToOriginalDeck() {
  // The ghost must be made before the parent changes, as it takes its starting point from where
  // the card is now. A card from the combo row already has one and keeps it.
  CreateGhost();
  Object().SetParent(CardCanvas().CardsContainer(Card->CardDeckPad));
  CardCanvas().Hold->UpdateHoldResetButton();
  MoveGhostToStack();
}

// Whichever of the two is visible, so that effects and fades start where the player sees the card.
CardView& CardScript::Seen() { return ghost ? static_cast<CardView&>(*ghost) : *this; }

void CardScript::DestroyCard(bool withActionEffect) {
  constexpr float Seconds = Constants::CARDS_SCALE_DESTROY_ANIMATION_TIME;
  if (withActionEffect) CreateActionEffect();
  if (withActionEffect && Card->Disposable) core::CardsController::RemoveDisposableCard(*Card);
  // The new parent is what makes CardIsDeleted true, so the card has left its old container before
  // the fade begins. Card and ghost are destroyed only when the fade is over.
  Object().SetParent(*CardCanvas().ComboCardsController->ClearCardsContainer);
  Fly(ScaleTo(Seen(), Constants::CARDS_SCALE_DESTROY_ANIMATION, Seconds).With(FadeTo(Seen(), 0, Seconds)).Call([this] {
    Destroy(ghost);
    Destroy(*this);
  }));
}

void CardScript::CreateActionEffect() {
  // The effect hangs on the effects layer and not on the card, so it can outlast the card's fade.
  auto& effect = AddWidget<ParticleView>(*CardCanvas().Effects, Centered(CardSize), ActionEffect(Card->Disposable));
  effect.SetCenter(Seen().Center());
  DestroyAfter(effect, Constants::PLAYER_CARDS_EFFECTS_DESTROY_TIME, Clock::Real);
}

void CardScript::DeleteAllGhostsAndHisCardScript() {
  for (GameObject* object : FindAllWithTag(Constants::TAG_GHOST_CARD_OBJECT)) {
    // The card is reached through its ghost, so it has to go first. Cards without a ghost are left
    // alone.
    Destroy(object->Get<GhostCardScript>()->CardScript);
    Destroy(*object);
  }
}

}  // namespace action
