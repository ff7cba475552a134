/*
 * Turns rewards into changes of the record and panels in Modals, in the order they were added.
 * AddAmount parses text and passes it to AddGold or AddDiamonds, so their checks apply to it too.
 * AlreadyCredited has to be set before gold or diamonds are added, because it is read on each
 * call.
 */
#include "core/progress/reward_queue.h"

#include <cstdlib>

#include "core/cards/cards_controller.h"
#include "core/hub/game.h"
#include "core/progress/player_status.h"
#include "core/progress/progress.h"

namespace core {

void RewardQueue::AddGold(std::int64_t amount) {
  if (amount <= 0) return;
  if (!AlreadyCredited) Record().TotalGoldAmount += amount;
  Modals.push_back({.modalType = ModalType::Gold, .amount = amount});
}

void RewardQueue::AddDiamonds(std::int64_t amount) {
  if (amount <= 0) return;
  if (!AlreadyCredited) Record().totalDiamondAmount += amount;
  Modals.push_back({.modalType = ModalType::Diamond, .amount = amount});
}

void RewardQueue::AddAmount(AwardType award, const std::string& amount) {
  // Text that does not start with a number gives 0, which AddGold and AddDiamonds ignore.
  const std::int64_t number = std::strtoll(amount.c_str(), nullptr, 10);
  if (award == AwardType::Gold) AddGold(number);
  if (award == AwardType::Diamond) AddDiamonds(number);
}

void RewardQueue::AddCard(const CardTemplate* card, ShipType shipType) {
  if (!card) return;
  if (card->Disposable) {
    const auto type = card->IsSpecial() ? ModalType::DisposableSpecialCard : ModalType::DisposableMovementCard;
    const auto& ship = Status().CurrentShip();
    // The deck is shared, so the current ship stands in and shipType plays no part.
    CardsController::AddCard(*card, *ship);
    Modals.push_back({type, card, ship});
    return;
  }
  const auto ship = Status().GetShip(shipType);
  if (!ship || !card->IsSpecial()) return;
  CardsController::AddCard(*card, *ship);
  // Counted after the card was added, so a first copy gives 1 and shows as unlocked.
  const int copies = CardsController::GetCardsInDeck(*card, *ship);
  const auto type = copies == 1 ? ModalType::CardUnlocked : ModalType::NonDisposableSpecialCard;
  Modals.push_back({.modalType = type, .cardScript = card, .ship = ship, .copies = copies});
}

// Queues the panel only; the ship's level is not changed here.
void RewardQueue::AddRaisedLevel(std::shared_ptr<ShipModel> ship, std::string level) {
  Modals.push_back({.modalType = ModalType::RaisedLevel, .ship = std::move(ship), .shipLevel = std::move(level)});
}

RewardQueue& RewardQueue::Save() {
  PersistNow();
  return *this;
}

void SellCreditedCard(const ModalStruct& modal) {
  CardsController::RemoveDisposableCard(*modal.cardScript);
  Record().TotalGoldAmount += CardsController::GetSellPriceForCard(*modal.cardScript);
}

}  // namespace core
