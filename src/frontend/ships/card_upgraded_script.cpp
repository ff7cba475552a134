/*
 * Upgrades a card and then plays the merge that shows it. MergeCard changes the ship first and
 * loads the overlay only on success; SetupCard fills the containers and starts PlayMerge, which
 * ends in RevealResult.
 */
#include "frontend/ships/card_upgraded_script.h"

#include "core/audio/haptic_controller.h"
#include "core/audio/sound_fx_manager.h"
#include "core/cards/cards_controller.h"
#include "core/flow/scene_controller.h"
#include "core/hub/game.h"
#include "economy/quests/challenge_controller.h"
#include "engine/ui/widget_tweens.h"

namespace frontend {
namespace {

constexpr float CopyScale = 1.35f;
constexpr float ResultScale = 2.5f;
constexpr float LookSeconds = 0.55f;
constexpr float FlightSeconds = 0.4f;

}  // namespace

// On failure neither the overlay nor onContinue is used, so the caller goes by the returned false.
bool MergeCard(const core::CardTemplate& card, const ShipPtr& ship, std::function<void()> onContinue) {
  if (!core::CardsController::UpgradeCard(card, *ship)) {
    core::CardsController::OpenStoreForGold();
    return false;
  }
  // The card is captured by reference and must still exist when the scene has loaded; the ship
  // pointer and onContinue are copied.
  core::Scenes().LoadCardUpgraded([&card, ship, onContinue](CardUpgradedScript& screen) {
    screen.OnContinue = onContinue;
    screen.SetupCard(card, ship);
  });
  return true;
}

void CardUpgradedScript::SetupCard(const core::CardTemplate& card, const ShipPtr& ship) {
  for (const auto& container : CardContainers) AddCardCopy(*container, card, ship, CopyScale, true);
  AddCardCopy(*CardContainerFinal, card, ship, ResultScale);
  // Read after the upgrade, so it is worked out from the ship's new level.
  const int gain = core::CardsController::UpgradableValueCard(card.Attributes(*ship));
  TitleText->Value = core::Tr("CardUpgradedTitle");
  AttributeText->Value = card.AttributeName() + " +" + std::to_string(gain);
  ContinueButtonText->Value = core::Tr("ContinueButton");
  economy::ChallengeController::Perform(core::ChallengeType::LevelUpSpecialCard);
  PlayMerge();
}

void CardUpgradedScript::PlayMerge() {
  engine::Tween merge = engine::Sequence();
  for (const auto& copy : CardContainers) {
    // Slide and turn start together after 0.55 seconds and last 0.4, so the copies meet, upright,
    // at 0.95.
    merge.At(LookSeconds, engine::SlideTo(*copy, {}, FlightSeconds, engine::Ease::InBack));
    merge.At(LookSeconds, engine::TurnTo(*copy, 0, FlightSeconds, engine::Ease::InBack));
  }
  Play(merge.Call([this] { RevealResult(); }).RealTime());
}

void CardUpgradedScript::RevealResult() {
  for (const auto& copy : CardContainers) copy->SetActive(false);
  Result->SetActive(true);
  core::HapticController::Success();
  core::SoundFxManager::PlayClip("sounds/FX/LevelUp");
}

void CardUpgradedScript::ContinueButtonAction() {
  // Emptied before it is called, so a second press cannot run it again.
  if (const auto goOn = std::exchange(OnContinue, nullptr)) goOn();
  core::Scenes().UnloadCardUpgraded();
}

}  // namespace frontend
