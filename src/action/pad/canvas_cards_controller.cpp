/*
 * Runs the card interface of a run. Start deals the stacks and opens the screen, and BeginRun then
 * brings in the pad, the tutorials and the enemies. The keys' handlers refuse to touch the combo
 * while the ship is busy, and otherwise pass the work to the combo row. The pad, the cinematic
 * panels and the multiplier each have one tween handle, which is killed before a new animation
 * starts, so that the last call wins. Whatever opens a screen over the run stops the game clock
 * first.
 */
#include "action/pad/canvas_cards_controller.h"

#include <algorithm>

#include "action/combo/combo_cards_controller.h"
#include "action/overlays/points_container_script.h"
#include "action/overlays/run_hud.h"
#include "action/pad/card_canvas_view.h"
#include "action/pad/card_gesture_handler.h"
#include "action/pad/card_script.h"
#include "action/pad/hold_controller.h"
#include "action/ship/player_controller.h"
#include "action/stage/stage_controller.h"
#include "action/tutorials/info_tutorials.h"
#include "action/tutorials/pause_tutorial_script.h"
#include "action/tutorials/tutorial_combo_script.h"
#include "action/tutorials/tutorial_discard_script.h"
#include "core/cards/cards_controller.h"
#include "core/clock/time_controller.h"
#include "core/flow/scene_controller.h"
#include "core/flow/transitions_controller.h"
#include "core/hub/game.h"
#include "core/progress/player_status.h"
#include "engine/render/camera.h"
#include "engine/ui/widget_tweens.h"
#include "frontend/story/mission.h"
#include "frontend/tutorials/tutorial_info.h"
#include "online/video/monetization_controller.h"

namespace action {

using namespace engine;
using core::CardDeckPadType;
using core::Constants;
using core::Hub;

namespace {

constexpr float ReloadNoticeSeconds = 0.4f;
constexpr float PadSlideSeconds = 0.3f;
// Far enough to take along what stands on the pad's upper edge.
constexpr float PadHiddenOffset = PadHeight + 200;
// The bullet-time bar stands this far above the pad.
constexpr float PadTopReach = 40;
// The counters and keys along the top; the goals may reach lower.
constexpr float ReadoutsHeight = 150;

// Each child must carry a CardScript with its Card set, since both are followed unchecked. An
// empty container gives false.
bool AnyNonDeletedForwardCardInContainer(const Widget& container) {
  return std::ranges::any_of(container.Object().Children(),
                             [](const GameObject* card) { return card->Get<CardScript>()->Card->IsForward(); });
}

}  // namespace

CanvasCardsController& CardCanvas() { return *Hub().CanvasCardsController(); }

// Both are asked, because the ship can stand still between two moves while the queue still holds
// the next one.
bool CanvasCardsController::ShipIsBusy() {
  const PlayerController& ship = *Hub().PlayerController();
  return ship.PlayerIsTweening() || !ship.IsQueueEmpty();
}

bool CanvasCardsController::RunIsHalted() {
  return Hub().StageController()->playerReachedStageEnd || Hub().PlayerController()->PlayerDead;
}

bool CanvasCardsController::RunIsInPlay() {
  return !RunIsHalted() && !core::Scenes().AnyActionLoopAdditiveSceneLoaded();
}

void CanvasCardsController::Start() {
  Hub().EnableTimeAutoPause = true;
  Hub().MonetizationController->PrepareVideo();
  core::GameClock().StartActionLoopTime();

  // There may be no current mission, in which case the ordinary decks are dealt.
  const frontend::Mission* mission = Hub().CurrentMission();
  const bool tutorial = mission && mission->MissionId == frontend::TutorialInfo::TutorialComboMissionId;
  if (tutorial) {
    BuildDecksTutorial();
  } else {
    BuildDecks();
  }
  DisableMultiplierIndicator(true);
  // Foes and tutorials wait for this callback, so nothing starts while the transition still covers
  // the lane.
  core::Transitions().NewTransitionOut(Owned([this] { BeginRun(); }));
}

void CanvasCardsController::BeginRun() {
  DisableCinematicMode();
  TutorialComboScript::SetupStep(TutorialComboStep::TutStep1);
  TutorialReminderComboScript::SetupReminder();
  CanvasTutorialResetScript::SetupTutInfo();
  CanvasTutorialMinesScript::SetupTutInfo();
  PauseTutorialScript::ShowHoldTutorial();
  TutorialDiscardScript::SetupStep(TutorialDiscardStep::TutStep1);
  Hub().StageController()->StartAllFoe();
}

void CanvasCardsController::BuildDecks() {
  for (int i = 0; i < PadCount; ++i)
    CreateCards(CardDeckPadType{i}, core::CardsController::DealPad(core::CurrentShip(), CardDeckPadType{i}));
  // Comes after the loop, when all the stacks hold their new cards. A reload passes through here
  // too, while the tutorial's own decks do not.
  TutorialDiscardScript::ReorderDeck();
}

void CanvasCardsController::BuildDecksTutorial() {
  for (int i = 0; i < PadCount; ++i)
    CreateCards(CardDeckPadType{i}, core::CardsController::BuildDeckTutorial(CardDeckPadType{i}));
}

// Replaces the container's cards instead of adding to them. Cards are added in list order and the
// last child is the top one, so the last entry of the list ends up on top.
void CanvasCardsController::CreateCards(CardDeckPadType pad, const core::CardList& cards) {
  Widget& container = CardsContainer(pad);
  DestroyChildren(container);
  for (const core::CardTemplate* kind : cards) {
    CardScript& card = AddCard(container, Item(Constants::CANVAS_CARDS_ITEM_W, Constants::CANVAS_CARDS_ITEM_H), *kind);
    card.CatchesTouches = card.Playable = true;
    card.Object().Add<CardGestureHandler>();
  }
  // The new stack flips into view.
  container.Object().SetLocalScale({0.3f, 1, 1});
  // Only the width starts small, at 0.3 of full size, so the stack seems to turn about its upright
  // axis.
  container.Play(ScaleTo(container, 1.f, 0.3f, Ease::OutBack).RealTime());
}

void CanvasCardsController::DeckReloadAction() {
  ReloadingDeckAnimation->SetActive(true);
  BuildDecks();
  Hold->ClearHold();
  Invoke(ReloadNoticeSeconds, [this] { ReloadingDeckAnimation->SetActive(false); });
}

void CanvasCardsController::DeleteAllCardsFromCombo() {
  ComboCardsController->DeleteAllCardsFromCombo();
  core::Status().ResetComboMultiplier();
}

// Looks at the three upper stacks and the combo row, but not at the hold, which EnoughForwardCards
// adds.
bool CanvasCardsController::EnoughVisibleForwardCards() const {
  using enum CardDeckPadType;
  for (const CardDeckPadType pad : {diagonalLeftDeck, verticalUpDeck, diagonalRightDeck}) {
    if (AnyNonDeletedForwardCardInContainer(CardsContainer(pad))) return true;
  }
  // Any card in the row counts here, whatever its direction. One sideways card in the row
  // therefore keeps the offer closed until the row is emptied.
  return ComboCardsController->GetCardsCount() > 0;
}

bool CanvasCardsController::EnoughForwardCards() const {
  return EnoughVisibleForwardCards() || AnyNonDeletedForwardCardInContainer(*Hold->CardsContainer);
}

void CanvasCardsController::CheckShowOutOfCards() {
  // RunIsInPlay is false while another screen covers the run, so a call made while the offer is
  // open does not open it again.
  if (EnoughForwardCards() || !RunIsInPlay()) return;
  core::GameClock().StopTime(true);
  core::Scenes().LoadOutOfCards();
}

bool CanvasCardsController::CheckHiddenForwardCards() const { return !EnoughVisibleForwardCards() && RunIsInPlay(); }

void CanvasCardsController::UpdateCanvasCardsUI() { Hud->Refresh(); }

// The text starts in the middle of the screen and has to be filled and then placed by the caller.
// It is removed by real time, so it also goes away while the game clock stands still.
PointsContainerScript& CanvasCardsController::NewPoints() {
  auto& points = AddWidget<PointsContainerScript>(*Effects, Centered({200, 48}));
  DestroyAfter(points, Constants::GENERIC_TEXT_DESTROY_TIME, Clock::Real);
  return points;
}

// Between the run's read-outs and the pad (or the screen's foot, while the pad is away), clear of the texts that
// rise already, so that a volley of kills stays readable.
void CanvasCardsController::PlacePoints(PointsContainerScript& points, Vec3 worldPosition) {
  const Rect screen = Effects->Box();
  // A goals panel with many lines can reach below ReadoutsHeight, hence the larger of the two.
  // With the hud's top at 0 and the panel's foot at 190, the texts start at 190; with the panel
  // hidden, at 150.
  Widget& goals = *Hud->GoalsContainer;
  const float readouts =
      std::max(Hud->Box().Min.y + ReadoutsHeight, goals.Object().IsActive() ? goals.Box().Max.y : screen.Min.y);
  // Read-outs that have been moved out of sight leave the whole screen.
  const float top = std::clamp(readouts, screen.Min.y, screen.Max.y) < screen.Max.y ? readouts : screen.Min.y;
  // A pad whose top is at 900 gives 860. A hidden pad lies below the screen, and the clamp then
  // gives the screen's foot. Using `top` as the lower bound keeps the area from turning upside
  // down when the pad and the read-outs come close.
  const float bottom = std::clamp(Pad->Box().Min.y - PadTopReach, top, screen.Max.y);
  const Vec2 wanted = Hub().PlayerController()->PlayerCamera->WorldToCanvas(worldPosition);
  points.SetCenter(_risingTexts.Place(wanted, points.LabelSize(), points.Drift(),
                                      {{screen.Min.x, top}, {screen.Max.x, bottom}}, Time::Now(Clock::Real)));
}

// The amount is set before the placing, because PlacePoints reads the size of the label.
void CanvasCardsController::ShowXPPoints(Vec3 worldPosition, std::int64_t xp) {
  PointsContainerScript& points = NewPoints();
  points.SetXp(xp);
  PlacePoints(points, worldPosition);
}

void CanvasCardsController::ShowGoldPoints(Vec3 worldPosition, std::int64_t coins) {
  PointsContainerScript& points = NewPoints();
  points.SetGold(coins);
  PlacePoints(points, worldPosition);
  // Comes last, once the label has been moved to its final place.
  points.FlyCoins(coins, Hud->GoldCounterCenter());
}

void CanvasCardsController::EnableMultiplierIndicator(const std::string& text) {
  // Hiding it first has it pop in again.
  DisableMultiplierIndicator(true);
  ComboMultiplierNumber->Value = text;
  ComboMultiplier->SetActive(true);
}

void CanvasCardsController::DisableMultiplierIndicator(bool force) {
  // Drops a hide that is still waiting, which would otherwise fall on a number shown since.
  _multiplierIndicatorSequence.Kill();
  const auto hide = [this] { ComboMultiplier->SetActive(false); };
  if (force) {
    hide();
    return;
  }
  _multiplierIndicatorSequence = Play(Sequence().Wait(Constants::MULTIPLIER_INDICATOR_DELAY).Call(hide).RealTime());
}

// The panels start at the FADE_IN alpha and fade to the FADE_OUT one. They take touches from the
// first moment, but the hint to tap appears only after the fade, and only when `end` is set.
void CanvasCardsController::EnableCinematicMode(bool end) {
  HideCards();
  CinematicPanels->Alpha = Constants::CANVAS_UI_CINEMATIC_PANELS_FADE_IN;
  CinematicPanels->Touchable = true;
  CinematicPanels->SetActive(true);
  TapToSkipText->SetActive(false);
  FadeCinematicPanels(Constants::CANVAS_UI_CINEMATIC_PANELS_FADE_OUT, [this, end] { TapToSkipText->SetActive(end); });
}

void CanvasCardsController::DisableCinematicMode() {
  ShowCards();
  // Touches pass through at once, while the panels are still fading; the object is switched off
  // when they are gone.
  CinematicPanels->Touchable = false;
  FadeCinematicPanels(0, [this] { CinematicPanels->SetActive(false); });
}

// The hud fades against the panels: an alpha of 0.8 leaves it at 0.2, and 0 brings it back fully.
// Killing the running fade also drops its `done`, so the end of an earlier DisableCinematicMode
// cannot switch off panels that have just been enabled.
void CanvasCardsController::FadeCinematicPanels(float alpha, std::function<void()> done) {
  constexpr float Seconds = Constants::CANVAS_UI_CINEMATIC_PANELS_FADE_SPEED;
  _cinematicSequence.Kill();
  _cinematicSequence = Play(FadeTo(*CinematicPanels, alpha, Seconds)
                                .With(FadeTo(*Hud, 1 - alpha, Seconds))
                                .Call(std::move(done))
                                .RealTime()
                                .Late());
}

void CanvasCardsController::HideCards() { SlidePad(false); }

// Asked a moment later, since a revive calls this just before the ship counts as alive.
void CanvasCardsController::ShowCards() {
  // The waiting call shares the handle with the slide itself, so a HideCards that comes before it
  // runs cancels it.
  _padSlide.Kill();
  _padSlide = Play(Sequence().Call([this] { SlidePad(!RunIsHalted()); }).RealTime().Late());
}

void CanvasCardsController::SlidePad(bool shown) {
  // Changed before the slide, so that no card can be picked up from a pad on its way out.
  Pad->Touchable = shown;
  _padSlide.Kill();
  _padSlide = Play(SlideTo(*Pad, {0, shown ? 0 : PadHiddenOffset}, PadSlideSeconds, Ease::OutCubic).RealTime());
}

void CanvasCardsController::StartComboActions() {
  if (ShipIsBusy()) return;
  TutorialComboScript::Advance(TutorialComboTrigger::ComboButton);
  ComboCardsController->StartCombo();
}

void CanvasCardsController::ComboPlaceAction() {
  if (ShipIsBusy()) return;
  ComboCardsController->RefuseCrashedCombo();
}

// Takes back one card for each tap. With three cards in the row, the first two taps return early
// and keep the multiplier; the third empties the row, resets it and looks whether any forward card
// is left.
void CanvasCardsController::ClearComboAction() {
  if (ShipIsBusy()) return;
  ComboCardsController->ReturnLastCardFromCombo();
  if (ComboCardsController->GetCardsCount() > 0) return;
  core::Status().ResetComboMultiplier();
  CheckShowOutOfCards();
}

void CanvasCardsController::PauseButtonAction() {
  core::GameClock().StopTime(true);
  core::Scenes().LoadGamePaused();
}

void CanvasCardsController::HelpAction() {
  core::GameClock().StopTime(true);
  core::Scenes().LoadInGameHelp();
}

// The panels also catch taps in the opening scene, where this does nothing.
void CanvasCardsController::TapToSkip() {
  StageController& stage = *Hub().StageController();
  if (stage.playerReachedStageEnd) stage.TransportOutOfScreen();
}

}  // namespace action
