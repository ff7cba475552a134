// The quests as a whole: merges their definitions into the record, counts game events and answers the quest screens.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "core/progress/challenge.h"

namespace core {
class Progress;
}

namespace economy {

using ChallengePtr = std::shared_ptr<core::Challenge>;

class ChallengeController {
 public:
  // The definitions of assets/ModelData/Challenges.json, read once.
  static const std::vector<core::ChallengeModel>& ChallengeModels();

  // Brings the record's quests in line with the definitions. A quest that lost its definition stays only if it is done.
  static void RefreshArchievements(const std::vector<core::ChallengeModel>& models = ChallengeModels());

  // The one entry for game events. `param1` is a ship type or a chapter, `param2` a level or a number of cards.
  static void Perform(core::ChallengeType type, std::optional<int> param1 = {}, std::optional<int> param2 = {});
  // The same for a record that is not the current one yet.
  static void PerformMigrationEdition(core::ChallengeType type, std::optional<int> param1, std::optional<int> param2,
                                      core::Progress& progress);

  // Null when the record has no such quest.
  static ChallengePtr GetAchievement(int id);
  // The quests of a tab that are open or wait to be claimed, the most advanced first.
  static std::vector<ChallengePtr> GetAchievements(core::AchievementsType type);
  // Whether a reward waits on that tab, or on any. That of a quest which has left the list for good does not.
  static bool IsThereAnyNotificationOfType(std::optional<core::AchievementsType> type = {});
};

}  // namespace economy
