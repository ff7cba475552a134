/*
 * Moves cards into and out of the combo row and keeps the preview path in step, with one path node
 * for each card. A card's logical parent decides whether it counts, so the count, the buttons and
 * the ghosts' widths are refreshed after cards have moved. Refusals leave the row alone and shake
 * the hint instead. Starting a combo clears the path and hands the cards to the ship, and Update
 * brings the hint back when the visual container is empty.
 */
#include "action/combo/combo_cards_controller.h"

#include "action/combo/combo_line_controller.h"
#include "action/pad/blink.h"
#include "action/pad/canvas_cards_controller.h"
#include "action/pad/card_script.h"
#include "action/pad/ghost_card_script.h"
#include "action/pad/hold_controller.h"
#include "action/ship/player_controller.h"
#include "core/audio/sound_fx_manager.h"
#include "core/hub/game.h"
#include "core/progress/ship_model.h"
#include "frontend/story/chapter_controller.h"
#include "look/theme.h"

namespace action {

using namespace engine;
using core::Constants;
using core::SoundFxManager;

namespace {

// A full row covers its hint, which then shakes up here instead.
const Vec2 RaisedHelpText{0, -112};

// In the two missions after the tutorial a hand still points at the blinking combo button.
bool MissionPointsAtComboButton() {
  const frontend::Mission* mission = core::Hub().CurrentMission();
  // Stays 0 without a mission, which matches neither number below.
  const int number = mission ? core::Story().GetMissionNumber(core::Story().Chapters.front(), *mission) : 0;
  return number == 2 || number == 3;
}

}  // namespace

void ComboCardsController::Start() {
  NumActiveSlots = Constants::DEFAULT_SHIP_OPTIONS.at(core::CurrentShip().Type).ComboCards;
  ComboCardsLogicalContainer->Layout.Gap =
      NumActiveSlots == 8 ? Constants::COMBO_HLG_SPACING_8_CARDS : Constants::COMBO_HLG_SPACING_6_CARDS;
  _hint = core::Tr("ComboDragZoneHelpText", NumActiveSlots);
  UpdateButtons();
}

// Returns a separate list, so callers can move or destroy cards while going through it. Every
// child of the container must have a CardScript.
std::vector<Ref<CardScript>> ComboCardsController::GetCards() const {
  std::vector<Ref<CardScript>> cards;
  for (const GameObject* card : ComboCardsLogicalContainer->Object().Children())
    cards.emplace_back(card->Get<CardScript>());
  return cards;
}

void ComboCardsController::AddCard(CardScript& card) {
  if (!core::CurrentShip().ComboEnabled() || GetCardsCount() >= NumActiveSlots) {
    card.GhostGoToPrevPosition();
    HelpTextAnimation();
    SoundFxManager::ComboFull();
    return;
  }
  // As a full row does, the hint says why, since a tapped card has no ghost to fly back.
  if (ComboLineController->ComboCrash() || ComboLineController->EndStage()) {
    card.GhostGoToPrevPosition();
    RefuseOnPath();
    return;
  }

  // The checks above must come first: from here on the card is accepted, and its node is added to
  // the path.
  ComboLineController->DrawMovementPreview(*card.Card);
  SoundFxManager::MoveCard();
  // The next line and TuckCards both use the ghost, so it has to exist by now.
  card.CreateGhost();
  card.ghost->MoveUnder(*ComboCardsVisualContainer);
  // From here the card is counted, which the refreshes below rely on.
  card.Object().SetParent(*ComboCardsLogicalContainer);
  card.MoveGhostToCombo();
  CardCanvas().Hold->UpdateHoldResetButton();
  TuckCards();
  UpdateButtons();
  if (GetCardsCount() >= NumActiveSlots) AnimateComboButton();
}

void ComboCardsController::ReturnLastCardFromCombo() {
  if (GetCardsCount() == 0) return;
  // Nodes are added in the order of the cards, so the last node belongs to the last card.
  ComboLineController->DeleteLastNodeAdded();
  DisableAnimateComboButton();
  GetCards().back()->ReturnToOriginalDeck();
  // Deleting the last node leaves the line with its starting point. An empty row drops the line
  // too, so that the next path starts from where the ship is then.
  if (GetCardsCount() == 0) ComboLineController->ClearMovementPreview();
  TuckCards();
  UpdateButtons();
}

void ComboCardsController::DeleteAllCardsFromCombo() {
  ComboLineController->ClearMovementPreview();
  DisableAnimateComboButton();
  for (const Ref<CardScript>& card : GetCards()) card->DestroyCard(false);
  UpdateButtons();
}

// The cards are still in the row, so UpdateButtons would show the buttons again; they are hidden
// directly instead.
void ComboCardsController::StartCombo() {
  CardCanvas().ComboButton->SetActive(false);
  CardCanvas().ClearComboButton->SetActive(false);
  ShowHelpText(false);
  ComboLineController->ClearMovementPreview();
  core::Hub().PlayerController()->EnqueueCardsActions(GetCards());
  SoundFxManager::StartCombo();
  DisableAnimateComboButton();
}

void ComboCardsController::RefuseCrashedCombo() {
  if (GetCardsCount() > 0 && ComboLineController->ComboCrash()) RefuseOnPath();
}

void ComboCardsController::RefuseOnPath() {
  // A path can only have crashed or ended through one of its nodes, so there is a last node here.
  ComboLineController->LastNode()->Appear();
  HelpTextAnimation(
      core::Tr(ComboLineController->ComboCrash() ? "ComboPathCrashedHelpText" : "ComboPathEndedHelpText"));
  SoundFxManager::ComboCrash();
}

// The hint comes back once the last played card has faded.
void ComboCardsController::Update() {
  // Also catches a refusal on an empty row: its hint fades to 0 and is then restored in its usual
  // look.
  if (HelpText->Alpha == 0 && ComboCardsVisualContainer->Object().ChildCount() == 0) {
    ShowHelpText(true);
    CardCanvas().Hold->UpdateHoldResetButton();
  }
}

void ComboCardsController::TuckCards() {
  // The distance from one card to the next, enlarged to make up for the row's scale. With a width
  // of 100, a gap of -70 and a scale of 0.5 it would be 60. The last card has nothing over it and
  // keeps its full width.
  const float strip = (CardSize.x + ComboCardsLogicalContainer->Layout.Gap) / Constants::CARDS_SCALE_COMBO.x;
  for (const Ref<CardScript>& card : GetCards()) card->ghost->WantedWidth = card->CardIsLastOne() ? CardSize.x : strip;
}

void ComboCardsController::UpdateButtons() {
  const CanvasCardsController& canvas = CardCanvas();
  const int count = GetCardsCount();
  canvas.currentMultiplierText->Value = "x" + std::to_string(count);
  canvas.ComboText->Value = core::Tr(count < NumActiveSlots ? "CanvasCardsComboText" : "CanvasCardsMaxCombo");
  // A crash hides only the combo button. The clear button stays, as taking cards back is the way
  // out.
  canvas.ComboButton->SetActive(count > 0 && !ComboLineController->ComboCrash());
  canvas.ClearComboButton->SetActive(count > 0);
  ShowHelpText(count == 0);
}

void ComboCardsController::ShowHelpText(bool shown) {
  // A refusal may still be running, so it is stopped before everything it changes is put back.
  _helpTextSequence.Kill();
  HelpText->Value = _hint;
  HelpText->Object().SetScale(1);
  HelpText->Place.Offset = {};
  HelpText->Style.Ink = look::Mist;
  HelpText->Alpha = shown ? 1 : 0;
}

void ComboCardsController::HelpTextAnimation(std::string reason) {
  // Has to come first, because it resets the text, offset and ink set below.
  ShowHelpText(true);
  if (!reason.empty()) HelpText->Value = std::move(reason);
  HelpText->Place.Offset = RaisedHelpText;
  HelpText->Style.Ink = look::Gold;
  _helpTextSequence = Play(PunchScale(*HelpText, 0.2f, 1).Then(FadeTo(*HelpText, 0, 0.2f)));
}

void ComboCardsController::AnimateComboButton() {
  // Ends an earlier blink, so that two never run on the button at once.
  DisableAnimateComboButton();
  _comboButtonSequence = Play(Blink(*CardCanvas().ComboButton));
  CardCanvas().TutorialPointer->SetActive(MissionPointsAtComboButton());
}

void ComboCardsController::DisableAnimateComboButton() {
  _comboButtonSequence.Kill();
  // The blink may have been stopped half faded.
  CardCanvas().ComboButton->Alpha = 1;
  CardCanvas().TutorialPointer->SetActive(false);
}

}  // namespace action
