/*
 * Pays rewards out first and presents them afterwards, one panel at a time. The Credit functions
 * turn a reward into a RewardQueue, and ShowRewards hands that queue to ModalShowLoop. An answer
 * on a panel comes back through ModalMainAction or ModalSecondaryAction, which call the loop again
 * until the index reaches the end of the queue. EndQueue then lifts the cover and runs the waiting
 * callback. Confirm dialogs and the loading screen go onto the same canvas but stay outside the
 * queue, so they never move it on.
 */
#include "frontend/modals/modal_set_controller.h"

#include "core/cards/cards_controller.h"
#include "core/flow/scene_controller.h"
#include "core/hub/game.h"
#include "core/progress/player_status.h"
#include "core/progress/unshown_rewards.h"
#include "economy/raffles/loot_box_content_model.h"
#include "economy/raffles/raffle_loot_box_script.h"
#include "economy/raffles/raised_level_content.h"
#include "engine/ui/canvas.h"
#include "frontend/intro/loading_screen_script.h"
#include "frontend/modals/confirm_script.h"
#include "frontend/modals/modal_script.h"
#include "online/backend/arcade_records.h"

namespace frontend {

using core::CardsController;

core::RewardQueue CreditLootBoxContent(const economy::LootBoxContentModel& content) {
  core::RewardQueue rewards{.LootBoxTutorial = content.Model && content.Model->tutorial};
  rewards.AddDiamonds(content.DiamondAmount);
  rewards.AddGold(content.GoldAmount);
  for (const core::CardTemplate* card : content.DisposableSpecialCardArray) rewards.AddCard(card);
  // Both arrays are read with the same index: card i is credited to the ship type at i, so there
  // must be at least as many ship types as cards.
  for (size_t i = 0; i < content.SpecialCardArray.size(); ++i) {
    rewards.AddCard(content.SpecialCardArray[i], content.SpecialCardShipTypeArray.at(i));
  }
  return std::move(rewards.Save());
}

// The ship must not be null, as its type picks the raffle content and the deck of each card drawn.
core::RewardQueue CreditRaisedLevel(const std::string& level, std::shared_ptr<core::ShipModel> ship) {
  core::RewardQueue rewards;
  rewards.AddRaisedLevel(ship, level);
  const auto content = economy::RaisedLevelContent::RaffleContent(ship->Type, level);
  for (const core::CardTemplate* card : content.SpecialCardArray) rewards.AddCard(card, ship->Type);
  rewards.AddDiamonds(content.DiamondAmount);
  rewards.AddGold(content.GoldAmount);
  return rewards;
}

namespace {

// One builder serves both halves of the award. With false the queue is there to be paid and saved;
// with true it is marked as already credited, so its panels can be shown without a second payment.
core::RewardQueue LeaderboardRewards(const online::Rewards& rewards, bool credited) {
  core::RewardQueue queue{.AlreadyCredited = credited};
  queue.AddDiamonds(rewards.diamonds);
  queue.AddGold(rewards.gold);
  return queue;
}

}  // namespace

void CreditLeaderboardRewards(const online::Rewards& rewards) { LeaderboardRewards(rewards, false).Save(); }

core::RewardQueue LeaderboardRewardPanels(const online::Rewards& rewards) { return LeaderboardRewards(rewards, true); }

core::RewardQueue CreditChallengeRewards(core::Challenge& challenge) {
  core::RewardQueue rewards;
  // For a card prize, ChallengeExtraInt is read as the ship type that receives the card.
  if (challenge.AwardEnum == core::AwardType::Card) {
    rewards.AddCard(CardsController::GetCard(challenge.GetPrizeCard()),
                    core::ShipType{challenge.Model.ChallengeExtraInt});
  }
  rewards.AddAmount(challenge.AwardEnum, challenge.Model.AwardExtra);
  return std::move(rewards.Save());
}

core::RewardQueue CreditDailyReward(const core::DailyReward& reward) {
  core::RewardQueue rewards;
  const auto award = reward.Model.AwardType();
  // The award type and the card may each be absent. A card award that names no card, or one that
  // is not disposable, adds no card here.
  if (award == core::AwardType::Card && reward.CardType && core::IsDisposable(*reward.CardType)) {
    rewards.AddCard(CardsController::GetCard(*reward.CardType));
  }
  if (award) rewards.AddAmount(*award, reward.Model.AwardExtra);
  return std::move(rewards.Save());
}

core::RewardQueue CreditDailyDeal(const core::DealModel& dealModel) {
  core::RewardQueue rewards;
  rewards.AddCard(CardsController::GetCard(dealModel.CardType), dealModel.ShipType);
  return std::move(rewards.Save());
}

void ModalSetController::ShowRewards(core::RewardQueue rewards) {
  _modalsToShow = std::move(rewards);
  // The index counts into the queue that was just moved in, so it has to restart with it.
  _modalsToShowIndex = 0;
  ModalShowLoop();
}

void ModalSetController::ShowLootBoxContentModals(const economy::LootBoxContentModel& content) {
  ShowRewards(CreditLootBoxContent(content));
}

void ModalSetController::ShowRaisedLevelModals(const std::string& level, std::shared_ptr<core::ShipModel> ship) {
  // CreditRaisedLevel returns its queue unsaved, so this one-step form calls Save itself before
  // the panels open.
  ShowRewards(std::move(CreditRaisedLevel(level, std::move(ship)).Save()));
}

void ModalSetController::ShowChallengeRewards(core::Challenge& challenge) {
  ShowRewards(CreditChallengeRewards(challenge));
}

void ModalSetController::ShowDailyReward(const core::DailyReward& reward) { ShowRewards(CreditDailyReward(reward)); }

void ModalSetController::ShowDailyDeal(const core::DealModel& dealModel) { ShowRewards(CreditDailyDeal(dealModel)); }

void ModalSetController::HideCurrentModal(bool hidden) {
  if (_currentModal) _currentModal->SetActive(!hidden);
}

// Keeping a card needs nothing more: it joined its deck when it was queued.
void ModalSetController::ModalMainAction(ModalScript&) { ModalShowLoop(); }

void ModalSetController::ModalSecondaryAction(ModalScript& modalScript) {
  // The sale takes back a card that was credited beforehand. It has to come before ModalShowLoop,
  // which destroys the panel this reference points into. For other modal types this key just moves
  // the queue on.
  const ModalStruct& modal = modalScript.Modal;
  if (modal.modalType == ModalType::DisposableSpecialCard || modal.modalType == ModalType::DisposableMovementCard) {
    core::SellCreditedCard(modal);
  }
  ModalShowLoop();
}

void ModalSetController::ModalShowLoop() {
  // Writes what the last answer changed, such as a sale, before the next panel opens or the queue
  // ends.
  core::Persist();
  engine::Destroy(_currentModal);
  if (_modalsToShowIndex == _modalsToShow.Modals.size()) {
    EndQueue();
    return;
  }

  // The index moves on before the panel is built, so the next answer finds the following entry.
  // With two panels it goes 0, 1, 2, and the third call sees 2 == size and ends the queue.
  ModalStruct& modal = _modalsToShow.Modals[_modalsToShowIndex++];
  core::MarkShown(modal);
  Cover(true);
  _currentModal = ShowOnTop([&](engine::GameObject& object) { BuildModal(object, *this, modal); });
  _currentModal->Get<ModalScript>()->UpdateView();
}

void ModalSetController::EndQueue() {
  Cover(false);
  if (RunningFromModalSetAdditiveScene) core::Scenes().UnloadModalSetAdditive();
  auto* raffle = engine::Find<economy::RaffleLootBoxScript>(economy::RaffleLootBoxScript::HomeObjectName);
  if (raffle && _modalsToShow.LootBoxTutorial) raffle->TutPointer->SetActive(true);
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
  // The builder captures the arguments by reference and moves the callback out, so Instantiate has
  // to run it once, before this method returns.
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
  // The whole canvas is raised, so an open panel comes forward together with whatever is put over
  // it.
  CanvasModalContainer->BringToFront();
  return engine::Instantiate(build, *CanvasModalContainer);
}

}  // namespace frontend
