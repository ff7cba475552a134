/*
 * Steps between two panels, or to none. GoTo records the new step at once, reports the one it
 * leaves, and plays a sequence that clears the active panels before it shows the next. The step
 * change and the pointer fade have separate handles, so that restarting one leaves the other
 * running. ReorderDeck touches no panel; it rearranges the cards of the upward deck.
 */
#include "action/tutorials/tutorial_discard_script.h"

#include "action/pad/canvas_cards_controller.h"
#include "action/pad/card_script.h"
#include "core/helpers/utils.h"
#include "engine/ui/widget_tweens.h"
#include "online/analytics/analytics_controller.h"

namespace action {

using namespace engine;

namespace {

constexpr float DiscardFadeSeconds = 0.3f;

}  // namespace

void TutorialDiscardScript::Start() {
  core::Utils::TutorialObjectInitialConfig(TutStep1Object.Get());
  core::Utils::TutorialObjectInitialConfig(TutStep2Object.Get());
}

TutorialDiscardStep TutorialDiscardScript::GetCurrentStep() {
  const TutorialDiscardScript* script = GetScript();
  return script ? script->_currentStep : TutorialDiscardStep::Disabled;
}

void TutorialDiscardScript::SetupStep(TutorialDiscardStep step) {
  if (TutorialDiscardScript* script = GetScript()) script->GoTo(step);
}

void TutorialDiscardScript::GoTo(TutorialDiscardStep step) {
  const TutorialDiscardStep left = std::exchange(_currentStep, step);
  if (left != TutorialDiscardStep::Disabled) {
    online::AnalyticsController::SendSimpleCustomEventToBothServices(
        left == TutorialDiscardStep::TutStep1 ? "DiscardTutStep1" : "DiscardTutStep2");
  }

  // Whatever shows goes first, also when the last change was cut short.
  Tween change = Sequence();
  for (Widget* panel : {TutStep1Object.Get(), TutStep2Object.Get()}) {
    // Asks the panel itself and not the step that was left. If a change from 1 to 2 is killed
    // during its first fade, panel 1 is still active and panel 2 not yet, so just panel 1 is faded
    // out.
    if (panel->Object().IsActive())
      change.Then(FadeTo(*panel, 0, DiscardFadeSeconds)).Call([panel] { panel->SetActive(false); });
  }
  if (step != TutorialDiscardStep::Disabled) {
    Widget& panel = step == TutorialDiscardStep::TutStep1 ? *TutStep1Object : *TutStep2Object;
    change.Call([&panel] { panel.SetActive(true); }).Then(FadeTo(panel, 1, DiscardFadeSeconds));
  }
  // The old change has to end first, or its remaining fades and calls would work against the new
  // ones on the same panels.
  _stepSequence.Kill();
  _stepSequence = Play(change);
}

void TutorialDiscardScript::FadeStep1Pointer(float alpha) {
  TutorialDiscardScript* script = GetScript();
  if (!script) return;
  script->_pointerSequence.Kill();
  script->_pointerSequence = script->Play(FadeTo(*script->TutStep1PointerCanvasGroup, alpha, DiscardFadeSeconds));
}

void TutorialDiscardScript::ReorderDeck() {
  if (!GetScript()) return;
  const auto& cards = CardCanvas().CardsContainer(core::CardDeckPadType::verticalUpDeck).Object().Children();
  // The order matters: the card moved second ends up last. Up2, Up3, Up1 becomes Up2, Up1, Up3 and
  // then Up1, Up3, Up2.
  for (const core::CardType kind : {core::CardType::CardUp3, core::CardType::CardUp2}) {
    const auto last = std::find_if(cards.rbegin(), cards.rend(), [kind](GameObject* card) {
      // Each child here must have a CardScript with a card, as neither is checked.
      return card->Get<CardScript>()->Card->cardType == kind;
    });
    // Of several cards of a kind, the reverse search moves the one nearest the end; a kind that
    // isn't in the deck is passed over.
    if (last != cards.rend()) (*last)->SetAsLastSibling();
  }
}

}  // namespace action
