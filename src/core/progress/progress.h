// The player's whole persistent state: one record, saved as one stream.
//
// PlayerStatus owns the loaded record. Change it in place, then call PlayerStatus::PersistCurrentProgress; nothing
// here saves by itself. The names of the fields, here and in the nested records, are written into the saved stream
// (core/save/saved_form.h), so they never change, whatever their spelling.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/progress/challenge.h"
#include "core/progress/daily_deals.h"
#include "core/progress/daily_rewards.h"
#include "core/progress/loot_box_model.h"
#include "core/progress/mission_status_model.h"
#include "core/progress/scramble_timer.h"
#include "core/progress/ship_model.h"
#include "core/tuning/constants.h"
#include "engine/time/date_time.h"

namespace core {

class Progress {
 public:
  int MigratedVersion = 0;
  engine::DateTime LastUpdatedOn = engine::EarliestDateTime;  // stamped by every save

  // What the player owns.
  std::vector<std::shared_ptr<ShipModel>> AllShips;  // in the order acquired; never empty
  CardDeck DisposableDeck;                           // the one-use cards, shared by all ships
  int64_t totalDiamondAmount = 0;
  int64_t TotalGoldAmount = 0;
  std::array<std::shared_ptr<LootBoxModel>, Constants::LOOTBOX_MAX> wareHouse;  // an empty slot holds a placeholder

  // How far they have come.
  std::vector<std::shared_ptr<MissionStatusModel>> missionStatus;
  float CurrentChapterPercentProgress = 0;  // 0 to 1
  std::vector<std::shared_ptr<Challenge>> Challenges;
  core::DailyRewards DailyRewards;
  core::DailyDeals DailyDeals;
  core::ScrambleTimer ScrambleTimer;
  bool ArcadeRookieUnlocked = false;
  bool ArcadeFighterProfessionalUnlocked = false;
  bool ArcadeRocketProfessionalUnlocked = false;     // bomber
  bool ArcadeGoldDroneProfessionalUnlocked = false;  // harvester
  bool ArcadeLightningProfessionalUnlocked = false;  // scout

  // Settings.
  bool MusicEnabled = false;
  bool FXEnabled = false;
  bool HighFrameRate = false;
  bool NotificationsDisabled = false;
  int Quality = 0;       // index into Constants::QUALITY_NAMES
  std::string Language;  // one of Constants::LANGUAGES_CODE
  core::GameTouchMode GameTouchMode{};

  // Sign-in.
  bool PreviouslyLoggedWithFacebook = false;
  bool PreviouslyLoggedWithAppleSignIn = false;
  std::string AppleUserId;
  std::string AppleIdentityToken;  // a secret: kept empty, and cleared in records that still carry one

  // Tutorials and first times.
  bool FirstTimeScrambleTutorialDone = false;
  bool FirsTimeArcadeTutorialDone = false;
  bool TutorialComboDone = false;
  bool AvoidMissionSelectDone = false;
  bool FirstLevelsPointersDone = false;
  bool GetCardsInfo1Done = false;
  bool GetCardsInfo2Done = false;
  bool OutOfCardsBuyTutorialDone = false;
  bool QuestTutorialDone = false;
  bool FirstBoxCollected = false;
  int OutOfCardsTutorialFreeCardsBought = 0;
  int EditShipsTipTimesShown = 0;
  std::optional<engine::DateTime> RateAskedLastTime;
  std::string RateAskedVersion;

  // Lifetime counters, reported to analytics.
  int64_t TotalAdsAccumulated = 0;
  int64_t TotalDiamondsUsedAccumulated = 0;
  int64_t TotalDiamondsUsedToBuyGold = 0;
  int64_t TotalDiamondsUsedToBuyDailyDeals = 0;
  int64_t TotalRewardsCollected = 0;
  int64_t TotalCardsPurchased = 0;
  int64_t TotalQuestDailyCollected = 0;
  int64_t TotalQuestCareerCollected = 0;
  int64_t TotalRewardDailyCollected = 0;
  int64_t TotalDailyDealsPurchasedGold = 0;
  int64_t TotalDailyDealsPurchasedDiamonds = 0;
  int64_t TotalDailyDealsPurchasedAd = 0;
  int64_t TotalAdsGoldMultiplierAccumulated = 0;
  int64_t TotalAdsXPMultiplierAccumulated = 0;
  int64_t TotalAdsOutOfCardsAccumulated = 0;
  int64_t TotalAdsOutOfShipsAccumulated = 0;
  int64_t TotalAdsOutOfEnergyAccumulated = 0;
  int64_t TotalAdsOpenBoxAccumulated = 0;

  // Read only by the migration of older records.
  bool GDPRConsent = false;
  TrainingStep CurrentTrainingStep{};

  // Fills a fresh record for a new player.
  void LoadDefaults();

  // The locale code for the device's language; English when the game does not speak it.
  static std::string GetSystemLanguage();

  // The first owned ship of that type, or null.
  std::shared_ptr<ShipModel> GetShip(ShipType type) const;

  // Scramble runs used. Reaching the maximum starts the cooldown; the first read after its end gives 0 again.
  int ScrambleSlots();
  void SetScrambleSlots(int used);

  // The id under which the backend knows this player: the device's, unless the record came with one.
  const std::string& PlayFabId();
  void ResetPlayFabId();

  bool Chapter0Completed() const { return IsQuestDone(PrologueQuestId); }
  bool Chapter1Completed() const { return IsQuestDone(Chapter1QuestId); }
  bool Chapter2Completed() const { return IsQuestDone(Chapter2QuestId); }
  bool Chapter3Completed() const { return IsQuestDone(Chapter3QuestId); }
  bool Chapter4Completed() const { return IsQuestDone(Chapter4QuestId); }
  bool ArcadeUnlocked() const { return Chapter1Completed(); }
  bool InstantActionUnlocked() const { return Chapter0Completed(); }
  bool QuestTutorialUnlocked() const { return Chapter0Completed(); }
  bool RateUnlocked() const { return Chapter0Completed(); }

  // Null for a mission without a record.
  std::shared_ptr<MissionStatusModel> GetMissionStatus(int missionNumber) const;
  // Replaces the record of the same mission.
  void SetMissionStatus(std::shared_ptr<MissionStatusModel> status);

  // Null for an empty slot.
  std::shared_ptr<LootBoxModel> GetWareHouse(int slot) const;
  // Takes the first empty slot; false when there is none.
  bool AddLootBoxToWareHouse(std::shared_ptr<LootBoxModel> box);
  void RemoveLootBoxFromWareHouse(const LootBoxModel& box);
  void RemoveAllLootBoxes();
  bool IsWareHouseFull() const;
  // The box whose unlock is running, or null.
  std::shared_ptr<LootBoxModel> LootBoxInProgress() const;
  // A box waits to be started and nothing is unlocking.
  bool WithLootboxAndNoneInProgress() const;
  // Every slot is taken and nothing is unlocking.
  bool WithLootboxFull() const;
  bool WithLootboxReadyToOpen() const;

 private:
  friend struct SavedForm<Progress>;

  bool IsQuestDone(int challengeId) const;

  int _scrambleSlots = 0;
  std::string _playFabId;

  // No longer used, but part of the stored format.
  int64_t _spendGoldPendingUploadToTapjoy = 0;
  int64_t _awardGoldPendingUploadToTapjoy = 0;
  std::string OriginalProgressDeviceId;
};

}  // namespace core
