// The stored form of every saved record: its class name and its fields, in stream order.
//
// These tables are the only description of the format. Writing, reading and the JSON view all walk them, as
// `SavedForm<Record>::Fields(record, [](const char* name, auto&& value) { ... })`. Add fields freely (older streams
// leave them at zero), but never rename one or change its type.
//
// Every member of a saved record has its line here, or `// not saved` beside it in the record;
// scripts/check-saved-fields holds both to that. A field that a step of MigrationController fills for older records
// names the step.
#pragma once

#include <string>
#include <string_view>

#include "core/progress/progress.h"
#include "core/save/nrbf_format.h"

namespace core {

// A text or list that is stored as null while it is empty.
template <class T>
struct NullWhenEmpty {
  T& Value;
};
template <class T>
NullWhenEmpty(T&) -> NullWhenEmpty<T>;

// A vector that is stored as an array, null when it is empty, rather than as a list.
template <class Vector>
struct StoredAsArray {
  Vector& Value;
};
template <class Vector>
StoredAsArray(Vector&) -> StoredAsArray<Vector>;

// An optional date on the device's calendar. Every other moment is UTC.
template <class Date>
struct LocalDate {
  Date& Value;
};
template <class Date>
LocalDate(Date&) -> LocalDate<Date>;

// A moment that was never set has no kind.
constexpr NrbfDateKind UtcKindOf(engine::DateTime time) {
  return time == engine::EarliestDateTime ? NrbfDateKind::Unspecified : NrbfDateKind::Utc;
}

template <class T>
concept SavedEnum = std::is_enum_v<T>;

template <class T>
concept SavedRecord = std::is_class_v<T> && requires {
  SavedForm<T>::ClassName;
};

// clang-format off
#define SAVED_ENUM(Enum) \
  template <> struct SavedForm<Enum> { static constexpr std::string_view ClassName = #Enum; }
#define SAVED_RECORD(Record, fields)                        \
  template <> struct SavedForm<Record> {                    \
    static constexpr std::string_view ClassName = #Record;  \
    static void Fields(auto& record, auto&& field) fields   \
  }
#define FIELD(name) field(#name, record.name)
#define FIELD_NAMED(storedName, name) field(storedName, record.name)
#define FIELD_AS(Form, name) field(#name, Form{record.name})

SAVED_ENUM(ShipType);
SAVED_ENUM(CardType);
SAVED_ENUM(CardDeckType);
SAVED_ENUM(CardAttributeType);
SAVED_ENUM(TrainingStep);
SAVED_ENUM(GameTouchMode);
SAVED_ENUM(LootBoxSizeType);
SAVED_ENUM(AchievementsType);
SAVED_ENUM(ChallengeType);
SAVED_ENUM(AwardType);
SAVED_ENUM(DealType);

SAVED_RECORD(CardTypeAttributesStruct, {
  FIELD(Attribute);
  FIELD(Value);
  FIELD(Level);
});

SAVED_RECORD(ShipDeckModel, {
  FIELD(FullDeck);
  FIELD(DeckAttributes);
});

SAVED_RECORD(ShipEnergyModel, {
  FIELD(_maxEnergy);
  FIELD(_currentEnergy);
  FIELD(_lastTimeRestored);
  FIELD(_timeNeededToRestorePointEnergy);
});

SAVED_RECORD(ShipModel, {
  FIELD(Type);
  FIELD(ShipDeck);
  FIELD(Lives);
  FIELD(Experience);
  FIELD(HasBulletTime);
  FIELD(BulletTimeSeconds);
  FIELD(Level);
  FIELD(LevelPercentCompleted);
  FIELD_AS(NullWhenEmpty, Name);
  FIELD(ShipHullsIdList);
  FIELD(SelectedShipHullId);
  FIELD(Energy);
  FIELD(ComboCards);
});

SAVED_RECORD(LootBoxModel, {
  FIELD(placeholder);
  FIELD(tutorial);
  FIELD(totalTime);
  FIELD(TimeStarted);
  FIELD(lootBoxSize);
  FIELD(_discountedTime);
});

SAVED_RECORD(MissionStatusModel, {
  FIELD(MissionNumber);
  FIELD(HorizontalPosition);
  FIELD(FirstObjectiveAccomplished);
  FIELD(SecondObjectiveAccomplished);
  FIELD(ThirdObjectiveAccomplished);
  FIELD(DiamondsCollected);
  FIELD(LootBoxesCollected);
  FIELD(UsedDiamonds);
  FIELD(Ads);
  FIELD(Attempts);
});

SAVED_RECORD(ChallengeModel, {
  FIELD(ChallengeId);
  FIELD(ChallengeStringId);
  FIELD(Achievements);
  FIELD(Challenge);
  FIELD(ChallengeExtra);
  FIELD(ChallengeExtra2);
  FIELD(ChallengeExtraInt);
  FIELD(ChallengeExtra2Int);
  FIELD(Award);
  FIELD(AwardExtra);
  FIELD(Order);
  FIELD(Require);
});

SAVED_RECORD(Challenge, {
  FIELD(ChallengeId);
  FIELD(Model);
  FIELD(Count);
  FIELD(Completion);
  FIELD_AS(NullWhenEmpty, Status);
  FIELD_AS(LocalDate, _dateUpdated);
  FIELD_AS(LocalDate, _dateLastCompleted);
  FIELD_AS(LocalDate, _dateLastClaimed);
  FIELD(_randomCard);
  FIELD(AchievementsEnum);
  FIELD(ChallengeEnum);
  FIELD(AwardEnum);
});

SAVED_RECORD(DailyRewardModel, {
  FIELD(DailyRewardId);
  FIELD(Award);
  FIELD(AwardExtra);
});

SAVED_RECORD(DailyReward, {
  FIELD(Model);
  FIELD(CardType);
});

SAVED_RECORD(DailyRewards, {
  FIELD(DaysRewarded);
  FIELD(LastRefreshed);
  FIELD(_currentYear);
  FIELD(_currentMonth);
  FIELD_AS(NullWhenEmpty, _dailyRewardsCalendar);
});

SAVED_RECORD(DealModel, {
  FIELD(DealType);
  FIELD(CardType);
  FIELD(ShipType);
  FIELD(Cost);
  FIELD(Purchased);
});

SAVED_RECORD(DailyDeals, {
  FIELD(_lastRefreshed);
  FIELD_AS(StoredAsArray, _todayDeals);
});

SAVED_RECORD(ScrambleTimer, {
  FIELD(_final);
});

SAVED_RECORD(Progress, {
  FIELD(MigratedVersion);
  FIELD(AllShips);  // migration step 17 grants the ships of finished chapters
  FIELD(DisposableDeck);
  FIELD(totalDiamondAmount);
  FIELD_NAMED("totalGoldAmount", TotalGoldAmount);
  FIELD(PreviouslyLoggedWithFacebook);
  FIELD(PreviouslyLoggedWithAppleSignIn);
  FIELD_AS(NullWhenEmpty, AppleUserId);
  FIELD_AS(NullWhenEmpty, AppleIdentityToken);
  FIELD(_spendGoldPendingUploadToTapjoy);
  FIELD(_awardGoldPendingUploadToTapjoy);
  FIELD_AS(NullWhenEmpty, OriginalProgressDeviceId);
  FIELD(GDPRConsent);  // migration step 15 moves it to the device's preferences
  FIELD(CurrentTrainingStep);  // read by migration step 16
  FIELD(ArcadeRookieUnlocked);
  FIELD(ArcadeFighterProfessionalUnlocked);
  FIELD(ArcadeRocketProfessionalUnlocked);
  FIELD(ArcadeGoldDroneProfessionalUnlocked);
  FIELD(ArcadeLightningProfessionalUnlocked);
  FIELD(MusicEnabled);
  FIELD(FXEnabled);
  FIELD(HighFrameRate);  // migration step 12
  FIELD(NotificationsDisabled);
  FIELD(Quality);  // migration step 12
  FIELD(TotalAdsAccumulated);
  FIELD(TotalDiamondsUsedAccumulated);
  FIELD(TotalDiamondsUsedToBuyGold);
  FIELD(TotalDiamondsUsedToBuyDailyDeals);
  FIELD(TotalRewardsCollected);
  FIELD(TotalCardsPurchased);
  FIELD(TotalQuestDailyCollected);
  FIELD(TotalQuestCareerCollected);
  FIELD(TotalRewardDailyCollected);
  FIELD(TotalDailyDealsPurchasedGold);
  FIELD(TotalDailyDealsPurchasedDiamonds);
  FIELD(TotalDailyDealsPurchasedAd);
  FIELD(TotalAdsGoldMultiplierAccumulated);
  FIELD(TotalAdsXPMultiplierAccumulated);
  FIELD(TotalAdsOutOfCardsAccumulated);
  FIELD(TotalAdsOutOfShipsAccumulated);
  FIELD(TotalAdsOutOfEnergyAccumulated);
  FIELD(TotalAdsOpenBoxAccumulated);
  FIELD(GameTouchMode);
  FIELD(Challenges);  // migration step 6 empties it
  FIELD(ScrambleTimer);  // migration step 8
  FIELD(_scrambleSlots);  // migration steps 7 and 8
  FIELD(FirstTimeScrambleTutorialDone);
  FIELD(FirsTimeArcadeTutorialDone);
  FIELD(TutorialComboDone);  // migration step 16, from CurrentTrainingStep
  FIELD(AvoidMissionSelectDone);  // migration step 16
  FIELD(FirstLevelsPointersDone);  // migration step 16
  FIELD(GetCardsInfo1Done);  // migration step 16
  FIELD(GetCardsInfo2Done);  // migration step 16
  FIELD(OutOfCardsBuyTutorialDone);
  FIELD(QuestTutorialDone);
  FIELD(OutOfCardsTutorialFreeCardsBought);
  FIELD(EditShipsTipTimesShown);
  FIELD(Language);  // migration step 9
  FIELD(DailyRewards);  // migration step 11 empties it
  FIELD(RateAskedLastTime);
  FIELD_AS(NullWhenEmpty, RateAskedVersion);
  FIELD(FirstBoxCollected);
  FIELD(DailyDeals);  // migration step 13 empties it
  FIELD_AS(NullWhenEmpty, _playFabId);
  FIELD(LastUpdatedOn);
  FIELD(CurrentChapterPercentProgress);
  FIELD(missionStatus);
  FIELD(wareHouse);
});

// clang-format on

#undef SAVED_ENUM
#undef SAVED_RECORD
#undef FIELD
#undef FIELD_NAMED
#undef FIELD_AS

}  // namespace core
