// The rewards of one claim, payment or run as the reward panels show them, each credited to the record as it is
// queued.
//
// A phone's system may end a game in the background at any moment, so whatever was paid for or won is the player's
// before its first panel shows: the panels only present it, and a game stopped among them has lost nothing. Call Save
// once the whole reward is queued. A card is skipped, and so not credited, when no owned ship can take it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/progress/progress_enums.h"

namespace core {

struct CardTemplate;
struct ShipModel;

enum class ModalType {
  Gold,
  Diamond,
  DisposableSpecialCard,
  DisposableMovementCard,
  RaisedLevel,
  NonDisposableSpecialCard,
  // What a NonDisposableSpecialCard is shown as when it is the ship's first copy.
  CardUnlocked,
};

struct ModalStruct {
  ModalType modalType{};
  const CardTemplate* cardScript = nullptr;
  std::shared_ptr<ShipModel> ship;  // that gains the level or the card
  std::string shipLevel;
  std::int64_t amount = 0;
  int copies = 0;         // of a special card in its ship's deck once this one had joined it
  bool heldBack = false;  // from the counters of the balance until it shows (unshown_rewards.h)
};

struct RewardQueue {
  std::vector<ModalStruct> Modals;
  bool LootBoxTutorial = false;  // the panels show the first box's contents
  bool AlreadyCredited = false;  // gold and diamonds were paid when their claim was answered, and are only shown

  void AddGold(std::int64_t amount);
  void AddDiamonds(std::int64_t amount);
  // An amount written as a whole number, of gold or diamonds; nothing for any other award.
  void AddAmount(AwardType award, const std::string& amount);
  // One-use cards belong to every ship; a special card goes to the owned ship of that type.
  void AddCard(const CardTemplate* card, ShipType shipType = {});
  void AddRaisedLevel(std::shared_ptr<ShipModel> ship, std::string level);
  // Persists the record at once.
  RewardQueue& Save();
};

// The panel of a credited one-use card sells it: the copy leaves the deck and its price is paid.
void SellCreditedCard(const ModalStruct& modal);

}  // namespace core
