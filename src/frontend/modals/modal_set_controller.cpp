#include "frontend/modals/modal_set_controller.h"

#include <cstdlib>

#include "core/cards/cards_controller.h"
#include "core/flow/scene_controller.h"
#include "core/hub/game.h"
#include "core/progress/player_status.h"
#include "economy/raffles/loot_box_content_model.h"
#include "economy/raffles/raffle_loot_box_script.h"
#include "economy/raffles/raised_level_content.h"
#include "engine/ui/canvas.h"
#include "frontend/intro/loading_screen_script.h"
#include "frontend/modals/confirm_script.h"
#include "frontend/modals/modal_script.h"
#include "online/backend/arcade_records.h"

namespace frontend {
namespace {

using core::CardsController;

// The panels whose card is not the player's until they have answered.
bool OffersCard(ModalType type) {
  return type == ModalType::DisposableSpecialCard || type == ModalType::DisposableMovementCard ||
         type == ModalType::CardUnlocked;
}

}  // namespace

void ModalSetController::ShowLootBoxContentModals(const economy::LootBoxContentModel& content) {
  ClearQueue();
  _lootBoxTutorial = content.Model && content.Model->tutorial;
  QueueDiamonds(content.DiamondAmount);
  QueueGold(content.GoldAmount);
  for (const core::CardTemplate* card : content.DisposableSpecialCardArray) QueueCard(card);
  for (size_t i = 0; i < content.SpecialCardArray.size(); ++i) {
    QueueCard(content.SpecialCardArray[i], content.SpecialCardShipTypeArray.at(i));
  }
  ModalShowLoop();
}

void ModalSetController::ShowRaisedLevelModals(const std::string& level, std::shared_ptr<core::ShipModel> ship) {
  ClearQueue();
  _modalsToShow.push_back({.modalType = ModalType::RaisedLevel, .ship = ship, .shipLevel = level});
  const auto content = economy::RaisedLevelContent::RaffleContent(ship->Type, level);
  for (const core::CardTemplate* card : content.SpecialCardArray) QueueCard(card, ship->Type);
  QueueDiamonds(content.DiamondAmount);
  QueueGold(content.GoldAmount);
  ModalShowLoop();
}

void ModalSetController::ShowLeaderboardRewards(const online::Rewards& rewards) {
  ClearQueue();
  QueueDiamonds(rewards.diamonds);
  QueueGold(rewards.gold);
  ModalShowLoop();
}

void ModalSetController::ShowChallengeRewards(core::Challenge& challenge) {
  ClearQueue();
  if (challenge.AwardEnum == core::AwardType::Card) {
    QueueCard(CardsController::GetCard(challenge.GetPrizeCard()), core::ShipType{challenge.Model.ChallengeExtraInt});
  }
  QueueAmount(challenge.AwardEnum, challenge.Model.AwardExtra);
  ModalShowLoop();
}

void ModalSetController::ShowDailyReward(const core::DailyReward& reward) {
  ClearQueue();
  const auto award = reward.Model.AwardType();
  if (award == core::AwardType::Card && reward.CardType && core::IsDisposable(*reward.CardType)) {
    QueueCard(CardsController::GetCard(*reward.CardType));
  }
  if (award) QueueAmount(*award, reward.Model.AwardExtra);
  ModalShowLoop();
}

void ModalSetController::ShowDailyDeal(const core::DealModel& dealModel) {
  ClearQueue();
  QueueCard(CardsController::GetCard(dealModel.CardType), dealModel.ShipType);
  ModalShowLoop();
}

void ModalSetController::HideCurrentModal(bool hidden) {
  if (_currentModal) _currentModal->SetActive(!hidden);
}

void ModalSetController::ClearQueue() {
  _modalsToShow.clear();
  _modalsToShowIndex = 0;
  _lootBoxTutorial = false;
}

void ModalSetController::QueueGold(int64_t amount) {
  if (amount <= 0) return;
  core::Record().TotalGoldAmount += amount;
  _modalsToShow.push_back({.modalType = ModalType::Gold, .amount = amount});
}

void ModalSetController::QueueDiamonds(int64_t amount) {
  if (amount <= 0) return;
  core::Record().totalDiamondAmount += amount;
  _modalsToShow.push_back({.modalType = ModalType::Diamond, .amount = amount});
}

void ModalSetController::QueueAmount(core::AwardType award, const std::string& amount) {
  const int64_t number = std::strtoll(amount.c_str(), nullptr, 10);
  if (award == core::AwardType::Gold) QueueGold(number);
  if (award == core::AwardType::Diamond) QueueDiamonds(number);
}

// One-use cards belong to every ship. Any other card is skipped when its ship is not owned.
void ModalSetController::QueueCard(const core::CardTemplate* card, core::ShipType shipType) {
  if (!card) return;
  if (card->Disposable) {
    const auto type = card->IsSpecial() ? ModalType::DisposableSpecialCard : ModalType::DisposableMovementCard;
    _modalsToShow.push_back({type, card, core::Status().CurrentShip()});
  } else if (const auto ship = core::Status().GetShip(shipType); ship && card->IsSpecial()) {
    _modalsToShow.push_back({ModalType::NonDisposableSpecialCard, card, ship});
  }
}

void ModalSetController::ModalMainAction(ModalScript& modalScript) {
  const ModalStruct& modal = modalScript.Modal;
  if (OffersCard(modal.modalType)) CardsController::AddCard(*modal.cardScript, *modal.ship);
  ModalShowLoop();
}

void ModalSetController::ModalSecondaryAction(ModalScript& modalScript) {
  const ModalStruct& modal = modalScript.Modal;
  if (OffersCard(modal.modalType))
    core::Record().TotalGoldAmount += CardsController::GetSellPriceForCard(*modal.cardScript);
  ModalShowLoop();
}

void ModalSetController::ModalShowLoop() {
  core::Persist();
  engine::Destroy(_currentModal);
  if (_modalsToShowIndex == _modalsToShow.size()) return EndQueue();

  ModalStruct modal = _modalsToShow[_modalsToShowIndex++];
  if (modal.modalType == ModalType::NonDisposableSpecialCard &&
      CardsController::GetCardsInDeck(*modal.cardScript, *modal.ship) == 0) {
    modal.modalType = ModalType::CardUnlocked;
  }
  Cover(true);
  _currentModal = ShowOnTop([&](engine::GameObject& object) { BuildModal(object, *this, modal); });
  _currentModal->Get<ModalScript>()->UpdateView();
}

void ModalSetController::EndQueue() {
  Cover(false);
  if (RunningFromModalSetAdditiveScene) core::Scenes().UnloadModalSetAdditive();
  auto* raffle = engine::Find<economy::RaffleLootBoxScript>(economy::RaffleLootBoxScript::HomeObjectName);
  if (raffle && _lootBoxTutorial) raffle->TutPointer->SetActive(true);
  // Last, and through a copy: it may start the next queue and set itself anew.
  if (const auto waiting = OnQueueEnd) waiting();
}

void ModalSetController::Cover(bool covered) {
  BlockRaycastImage->SetActive(covered);
  CanvasModalContainer->Opaque = covered;
}

void ModalSetController::ShowConfirm(const std::string& title, const std::string& body, const std::string& buttonText,
                                     const std::string& secondButtonText, std::function<void(int)> buttonTappedCallback,
                                     bool whiteConfirm, const std::string& body2) {
  ShowOnTop([&](engine::GameObject& object) {
    BuildConfirm(object, {title, body, body2, buttonText, secondButtonText, whiteConfirm}).TappedButtonCallback =
        std::move(buttonTappedCallback);
  });
}

void ModalSetController::ShowLoadingScreen() { _currentLoadingScreen = ShowOnTop(BuildLoadingScreen); }

void ModalSetController::CloseLoadingScreen() {
  if (_currentLoadingScreen) _currentLoadingScreen->Get<LoadingScreenScript>()->Close();
}

engine::GameObject& ModalSetController::ShowOnTop(const engine::Template& build) {
  CanvasModalContainer->BringToFront();
  return engine::Instantiate(build, *CanvasModalContainer);
}

}  // namespace frontend
