/*
 * Moves a quest between open, done and delivered by setting and clearing its dates, with no
 * separate state field. Queries run DailyReset first, so a daily quest reopens when it is next
 * asked about, not at midnight.
 */
#include "core/progress/challenge.h"

#include <stdexcept>

#include "engine/time/time.h"

namespace core {
namespace {

template <class Enum>
Enum Named(const std::string& name) {
  if (const auto value = EnumFromName<Enum>(name)) return *value;
  throw std::invalid_argument("A quest definition uses the unknown name \"" + name + "\"");
}

bool IsAnotherDay(const std::optional<engine::DateTime>& date) {
  return date && engine::DateOf(*date) != engine::DateOf(engine::Time::LocalNow());
}

}  // namespace

bool Challenge::IsDone() {
  DailyReset();
  return _dateLastCompleted.has_value();
}

// IsDone must come first: its reset may clear the claim date read after it.
bool Challenge::IsDelivered() { return IsDone() && _dateLastClaimed; }

void Challenge::DailyReset() {
  if (AchievementsEnum != AchievementsType::Daily) return;
  if (IsAnotherDay(_dateUpdated)) {
    _dateUpdated.reset();
    Count = 0;
  }
  // Completion and claim go together, so a reopened quest cannot keep an old claim.
  if (IsAnotherDay(_dateLastCompleted)) {
    _dateLastCompleted.reset();
    _dateLastClaimed.reset();
  }
}

void Challenge::ParseEnums() {
  AchievementsEnum = Named<AchievementsType>(Model.Achievements);
  ChallengeEnum = Named<ChallengeType>(Model.Challenge);
  AwardEnum = Named<AwardType>(Model.Award);
}

}  // namespace core
