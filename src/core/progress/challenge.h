// One quest: its definition and the player's saved progress on it.
//
// A quest is open, then done (its reward waits), then delivered. A daily quest opens again when the local date changes.
#pragma once

#include <optional>
#include <string>

#include "core/cards/card_type.h"
#include "core/progress/progress_enums.h"
#include "core/progress/saved_form_fwd.h"
#include "engine/time/date_time.h"

namespace core {

// Quests of assets/ModelData/Challenges.json that the game looks for by id, all of the kind that finishing a chapter of
// the story completes. The chapters behind the player are the number done from the first to the last, the prologue's
// included.
inline constexpr int PrologueQuestId = 5211;
inline constexpr int Chapter1QuestId = 5200;
inline constexpr int Chapter2QuestId = 5201;
inline constexpr int Chapter3QuestId = 5202;
inline constexpr int Chapter4QuestId = 5203;
inline constexpr int FirstChapterQuestId = 5200;
inline constexpr int LastChapterQuestId = 5298;

// One definition of assets/ModelData/Challenges.json.
struct ChallengeModel {
  int ChallengeId = 0;
  int ChallengeStringId = 0;  // ends the text keys of its title and description
  std::string Achievements;   // an AchievementsType's name
  std::string Challenge;      // a ChallengeType's name
  std::string ChallengeExtra;
  std::string ChallengeExtra2;
  int ChallengeExtraInt = 0;   // the target: a count, a ship type or a chapter
  int ChallengeExtra2Int = 0;  // the second target: a level, a number of cards, a card tier or a chapter
  std::string Award;           // an AwardType's name
  std::string AwardExtra;      // the amount, or for a card its name or "Random"
  int Order = 0;
  int Require = 0;  // what must be done before it is listed
};

class Challenge {
 public:
  int ChallengeId = 0;
  ChallengeModel Model;
  int Count = 0;
  std::optional<float> Completion;  // 0 to 1; unset for a quest without a progress bar
  std::string Status;               // "3/10" or "30%"; empty for a quest without a progress bar
  AchievementsType AchievementsEnum{};
  ChallengeType ChallengeEnum{};
  AwardType AwardEnum{};

  // Local dates.
  std::optional<engine::DateTime> _dateUpdated;
  std::optional<engine::DateTime> _dateLastCompleted;
  std::optional<engine::DateTime> _dateLastClaimed;
  // The prize of a "Random" card award, drawn once.
  std::optional<CardType> _randomCard;

  // Both apply the daily reset first.
  bool IsDone();
  bool IsDelivered();

  void DailyReset();

  // Takes the three enumerations from the model's names. Throws when one is misspelled.
  void ParseEnums();

  // The rules of play (challenge_rules.cpp).

  // Counts one event of this quest's type. False when the quest was done already. Game code reports its events
  // through economy::ChallengeController::Perform.
  bool Perform(std::optional<int> param1, std::optional<int> param2);
  // Brings Completion and Status up to date.
  void CalculateCompletion();

  std::string GetName() const;
  std::string GetDesc() const;
  // For a card award.
  CardType GetPrizeCard();
  // Shows and credits the reward. Does nothing unless the quest is done and not claimed yet.
  void Reclaim();
};

}  // namespace core
