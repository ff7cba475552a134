/*
 * Keeps the quests in the player's record in step with the models read from JSON, and answers what
 * the quest screen asks about them. RefreshArchievements merges the models into the record,
 * Perform passes game events on to the matching quests, and GetAchievements picks and sorts what a
 * tab lists. The quests are shared pointers held by the record, so a change made through any of
 * these results is a change to the record.
 */
#include "economy/quests/challenge_controller.h"

#include <algorithm>

#include "core/helpers/json_helper.h"
#include "core/hub/game.h"
#include "core/progress/progress.h"
#include "engine/base/assets.h"
#include "engine/base/log.h"
#include "frontend/story/chapter_controller.h"

namespace core {
// Has to stand in the namespace of ChallengeModel, where the JSON library looks for its
// conversions. The field names double as the JSON keys, and a key left out of the file keeps the
// model's default value.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(ChallengeModel, ChallengeId, ChallengeStringId, Achievements, Challenge,
                                                ChallengeExtra, ChallengeExtra2, ChallengeExtraInt, ChallengeExtra2Int,
                                                Award, AwardExtra, Order, Require)
}

namespace economy {
namespace {

using core::ChallengeModel;
using core::Record;

// The values of ChallengeModel::Require that are not the id of another quest.
constexpr int RequireArcade = 10000;
constexpr int RequireInstantAction = 10001;

std::vector<ChallengeModel> LoadModels() {
  auto models = core::JsonHelper::FromJson<ChallengeModel>(engine::ReadAsset("ModelData/Challenges.json"));
  engine::Log("[challenges] {} ChallengeModels (json)", models.size());
  return models;
}

// Zero or less means no requirement. A value such as 12 is the id of a quest, which must be done,
// though its reward need not have been collected. An id that the record does not hold counts as
// unmet, so the quest that asks for it stays hidden.
bool IsRequirementMet(int require) {
  if (require <= 0) return true;
  if (require == RequireArcade) return Record().ArcadeUnlocked();
  if (require == RequireInstantAction) return Record().InstantActionUnlocked();
  const ChallengePtr required = ChallengeController::GetAchievement(require);
  return required && required->IsDone();
}

// A level is reported by the level-up screen, which a player who quits after a run never sees. Its quest would then
// stay open for good, and hide the ones that follow it.
void CatchUpWithShipLevel(core::Challenge& quest) {
  if (quest.ChallengeEnum != core::ChallengeType::LevelUpShip) return;
  const int type = quest.Model.ChallengeExtraInt, level = quest.Model.ChallengeExtra2Int;
  // Reports the level the quest asks for, not the one the ship has: a ship at level 7 fulfils a
  // quest for level 5 with a 5. A player without that ship leaves the quest as it is.
  if (const auto ship = Record().GetShip(core::ShipType{type}); ship && ship->Level >= level)
    quest.Perform(type, level);
}

// Asked both for the list and for the notifications, so that a retired quest cannot light a badge
// on a tab that does not show it.
bool IsRetired(const core::Challenge& quest) {
  return quest.ChallengeId == core::Constants::QUEST_EMPEROR && core::Story().IsEmperorQuestRetired();
}

bool IsListed(core::Challenge& quest) {
  return !IsRetired(quest) && !quest.IsDelivered() && IsRequirementMet(quest.Model.Require);
}

}  // namespace

const std::vector<ChallengeModel>& ChallengeController::ChallengeModels() {
  // Read from the asset on the first call and kept for the rest of the run, so the returned
  // reference stays valid.
  static const std::vector<ChallengeModel> models = LoadModels();
  return models;
}

void ChallengeController::RefreshArchievements(const std::vector<ChallengeModel>& models) {
  std::vector<ChallengePtr>& quests = Record().Challenges;
  const size_t savedCount = quests.size();
  engine::Log("[challenges] {} challenges (prev savegame)", savedCount);

  for (const ChallengeModel& model : models) {
    ChallengePtr quest = GetAchievement(model.ChallengeId);
    // A saved quest is reused and only has its id and model replaced, which is how its progress
    // outlives a change of the models. Running this twice adds nothing the second time.
    if (!quest) quest = quests.emplace_back(std::make_shared<core::Challenge>());
    quest->ChallengeId = model.ChallengeId;
    quest->Model = model;
    // The order counts: CatchUpWithShipLevel compares ChallengeEnum and reads the model, so both
    // have to be up to date before it runs.
    quest->ParseEnums();
    quest->DailyReset();
    CatchUpWithShipLevel(*quest);
  }
  engine::Log("[challenges] {} new challenges", quests.size() - savedCount);

  // Quests without a model go, unless they are done. A finished one stays because IsRequirementMet
  // looks it up in the record, and quests that require it would otherwise be hidden again.
  const size_t removed = std::erase_if(quests, [&](const ChallengePtr& quest) {
    return std::ranges::count(models, quest->ChallengeId, &ChallengeModel::ChallengeId) == 0 && !quest->IsDone();
  });
  engine::Log("[challenges] {} challenges To Remove", removed);
}

void ChallengeController::Perform(core::ChallengeType type, std::optional<int> param1, std::optional<int> param2) {
  for (const ChallengePtr& quest : Record().Challenges) {
    // Completion is worked out again only where Perform returns true. The save below is requested
    // in any case, even when no quest matched.
    if (quest->ChallengeEnum == type && quest->Perform(param1, param2)) quest->CalculateCompletion();
  }
  core::Persist();
}

// Progress for display is left for later: it is measured on the current record, and this one is not that yet.
void ChallengeController::PerformMigrationEdition(core::ChallengeType type, std::optional<int> param1,
                                                  std::optional<int> param2, core::Progress& progress) {
  for (const ChallengePtr& quest : progress.Challenges) {
    if (quest->ChallengeEnum == type) quest->Perform(param1, param2);
  }
}

// Returns null for an unknown id, which RefreshArchievements takes as the sign to create the
// quest.
ChallengePtr ChallengeController::GetAchievement(int id) {
  const auto& quests = Record().Challenges;
  const auto found = std::ranges::find(quests, id, &core::Challenge::ChallengeId);
  return found == quests.end() ? nullptr : *found;
}

std::vector<ChallengePtr> ChallengeController::GetAchievements(core::AchievementsType type) {
  std::vector<ChallengePtr> listed;
  for (const ChallengePtr& quest : Record().Challenges) {
    if (quest->AchievementsEnum != type || !IsListed(*quest)) continue;
    // Must precede the sort, which compares these values.
    quest->CalculateCompletion();
    listed.push_back(quest);
  }
  // An unset completion compares below every set one.
  std::ranges::stable_sort(listed, [](const ChallengePtr& a, const ChallengePtr& b) {
    // The furthest along come first, and Order settles ties: completions 1, 0.5 and 0.5 with
    // orders 7, 3 and 1 are listed as 7, 1, 3. Quests equal in both keep the order of the record,
    // as the sort is stable.
    return a->Completion != b->Completion ? a->Completion > b->Completion : a->Model.Order < b->Model.Order;
  });
  return listed;
}

// Tells whether a finished quest still has its reward to collect. Without a type it looks at the
// quests of every tab.
bool ChallengeController::IsThereAnyNotificationOfType(std::optional<core::AchievementsType> type) {
  return std::ranges::any_of(Record().Challenges, [type](const ChallengePtr& quest) {
    return (!type || quest->AchievementsEnum == *type) && quest->IsDone() && !quest->IsDelivered() &&
           !IsRetired(*quest);
  });
}

}  // namespace economy
