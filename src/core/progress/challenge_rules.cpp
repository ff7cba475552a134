// The half of Challenge that plays: counting events, progress for display, texts and the reward.

#include <fmt/format.h>

#include <cmath>

#include "core/cards/cards_controller.h"
#include "core/helpers/parse_enum.h"
#include "core/hub/game.h"
#include "core/progress/progress.h"
#include "frontend/modals/modal_set_controller.h"
#include "frontend/story/chapter_controller.h"
#include "online/analytics/analytics_controller.h"

namespace core {
namespace {

using enum ChallengeType;

// What a quest's targets stand for, which decides how it completes and how it reads.
enum class Target { Count, Ship, ShipAndNumber, Chapter, None };

// Types not listed here count events, so a new type becomes a counting quest unless it gets a
// case.
Target TargetOf(ChallengeType type) {
  switch (type) {
    case LevelUpShip:
    case UnlockAllShipCards: return Target::ShipAndNumber;
    case UnlockShip:
    case UnlockProfessionalShip: return Target::Ship;
    case FinishChapter:
    case CompleteChapter: return Target::Chapter;
    case UnlockRookie: return Target::None;
    default: return Target::Count;
  }
}

bool NamesShip(ChallengeType type) { return TargetOf(type) == Target::Ship || TargetOf(type) == Target::ShipAndNumber; }

engine::DateTime Today() { return engine::StartOfDay(engine::Time::LocalNow()); }

std::string ShipName(const ChallengeModel& model) { return Tr(EnumName(ShipType{model.ChallengeExtraInt})); }

// A target of 0 means that the text has no number to fill in.
std::string TrWithTarget(const std::string& key, int target) { return target == 0 ? Tr(key) : Tr(key, target); }

// A count of 3 with target 10 gives 0.3 and "3/10"; 12 gives 1 and "12/10", as only the bar is
// capped. Testing count >= target first also keeps a target of 0 out of the division.
void ShowCount(Challenge& quest, int count, int target) {
  quest.Completion = count >= target ? 1.f : static_cast<float>(count) / target;
  quest.Status = fmt::format("{}/{}", count, target);
}

// The share runs from 0 to 1 and is rounded for the text, so 0.296 reads "30%".
void ShowShare(Challenge& quest, float share) {
  quest.Completion = share;
  quest.Status = fmt::format("{}%", std::lround(share * 100));
}

}  // namespace

bool Challenge::Perform(std::optional<int> param1, std::optional<int> param2) {
  // This also applies the daily reset, so a count left from an earlier day is gone before today's
  // event is added.
  if (IsDone()) return false;
  bool completed = true;
  switch (TargetOf(ChallengeEnum)) {
    case Target::Count:
      // DailyReset judges the age of Count by this date, so it must be set with each counted
      // event.
      _dateUpdated = Today();
      // With a target of 3, the first two events leave the quest open and the third completes it.
      completed = ++Count >= Model.ChallengeExtraInt;
      break;
    case Target::ShipAndNumber:
      // Both must match. An unset parameter equals no number, so an event without it cannot
      // complete the quest.
      completed = param1 == Model.ChallengeExtraInt && param2 == Model.ChallengeExtra2Int;
      break;
    case Target::Ship:
    case Target::Chapter: completed = param1 == Model.ChallengeExtraInt; break;
    // `completed` is still true here, so the first event is enough.
    case Target::None: break;
  }
  if (completed) _dateLastCompleted = Today();
  // True means that the quest was still open, even if the event did not match its target.
  return true;
}

// Clears both results first, so the paths that set nothing leave the quest without a progress bar.
void Challenge::CalculateCompletion() {
  Completion.reset();
  Status.clear();
  const int target = Model.ChallengeExtraInt;
  if (TargetOf(ChallengeEnum) == Target::Count) {
    ShowCount(*this, Count, target);
    return;
  }

  if (TargetOf(ChallengeEnum) == Target::Chapter) {
    const frontend::Chapter* chapter = Story().GetChapter(target);
    if (!chapter) return;
    ShowShare(*this, ChallengeEnum == FinishChapter ? chapter->GetChapterFinishedProgress()
                                                    : chapter->GetChapterCompletedProgress());
    return;
  }

  const std::shared_ptr<ShipModel> ship = Record().GetShip(ShipType{target});
  // A ship missing from the record gives no bar here, whereas the card quest below shows a count
  // of 0 for it.
  if (ChallengeEnum == LevelUpShip && ship) ShowCount(*this, ship->Level, Model.ChallengeExtra2Int);
  if (ChallengeEnum == UnlockAllShipCards) {
    const size_t kinds = ship ? ship->ShipDeck.FullDeck.at(CardDeckType::specialDeck).size() : 0;
    ShowCount(*this, static_cast<int>(kinds), Model.ChallengeExtra2Int);
  }
}

std::string Challenge::GetName() const {
  const std::string key = fmt::format("ChallengeTitle{}", Model.ChallengeStringId);
  if (NamesShip(ChallengeEnum)) return Tr(key, ShipName(Model));
  return TargetOf(ChallengeEnum) == Target::Chapter ? TrWithTarget(key, Model.ChallengeExtraInt) : Tr(key);
}

std::string Challenge::GetDesc() const {
  const std::string key = fmt::format("ChallengeDesc{}", Model.ChallengeStringId);
  // UnlockShip also passes the NamesShip test below, so it has to be handled first to get its
  // second number into the text.
  if (ChallengeEnum == UnlockShip) return Tr(key, ShipName(Model), Model.ChallengeExtra2Int);
  if (NamesShip(ChallengeEnum)) return Tr(key, ShipName(Model));
  const bool namesTarget = ChallengeEnum == DestroyEnemies || ChallengeEnum == CollectGoldNuggets ||
                           TargetOf(ChallengeEnum) == Target::Chapter;
  return namesTarget ? TrWithTarget(key, Model.ChallengeExtraInt) : Tr(key);
}

CardType Challenge::GetPrizeCard() {
  if (Model.AwardExtra != "Random") return ParseEnum<CardType>(Model.AwardExtra);
  if (!_randomCard) {
    // Only the nugget quest restricts the draw to a tier; the others draw without one.
    const auto tier = ChallengeEnum == CollectGoldNuggets ? std::optional(Model.ChallengeExtra2Int) : std::nullopt;
    _randomCard = CardsController::GetRandomMegaCard(tier);
    PersistNow();
  }
  // Throws if the draw gave no card. In that case nothing is kept and the next call draws again.
  return _randomCard.value();
}

void Challenge::Reclaim() {
  if (!IsDone() || IsDelivered()) return;
  // Set before the modal opens, so a repeated call stops at the test above.
  _dateLastClaimed = Today();
  if (auto* modals = engine::Find<frontend::ModalSetController>("ModalSetChallenge"))
    modals->ShowChallengeRewards(*this);
  if (AchievementsEnum == AchievementsType::Daily) {
    online::AnalyticsController::CountAndSend("QuestDaily", Record().TotalQuestDailyCollected);
  } else {
    online::AnalyticsController::CountAndSend("QuestCareer", Record().TotalQuestCareerCollected);
  }
}

}  // namespace core
