/*
 * Works out a chapter's progress and status by asking its missions each time; no result is stored
 * here. Names come from text keys built on the chapter's id, and the status also looks at the
 * chapter before it.
 */
#include "frontend/story/chapter.h"

#include <algorithm>

#include "core/hub/game.h"
#include "frontend/story/chapter_controller.h"

namespace frontend {

// With 3 of 12 missions finished this is 0.25. The check for an empty list avoids dividing by
// zero.
float Chapter::GetChapterFinishedProgress() const {
  if (Missions.empty()) return 0;
  return static_cast<float>(std::ranges::count_if(Missions, &Mission::IsFinished)) / Missions.size();
}

// Counts goals, not missions: 4 missions of 3 goals with 6 goals saved give 6 / 12 = 0.5.
float Chapter::GetChapterCompletedProgress() const {
  if (Missions.empty()) return 0;
  int goals = 0;
  for (const Mission& mission : Missions) goals += mission.CountSavedGoals();
  return static_cast<float>(goals) / (Missions.size() * Mission::GoalCount);
}

// True for a chapter without missions, although its progress is 0; ParseChapter refuses such a
// chapter.
bool Chapter::CheckIfChapterIsFinished() const { return std::ranges::all_of(Missions, &Mission::IsFinished); }

bool Chapter::CheckIfChapterIsCompleted() const { return std::ranges::all_of(Missions, &Mission::AllGoalsCompleted); }

// Needs at least one mission, because the fallback is the last one. The reference points into
// Missions.
const Mission& Chapter::GetCurrentMission(bool complete) const {
  const auto open = std::ranges::find_if_not(Missions, complete ? &Mission::AllGoalsCompleted : &Mission::IsFinished);
  return open == Missions.end() ? Missions.back() : *open;
}

// Completed here means finished: the main goals are enough. The first chapter has no predecessor,
// so the lookup gives null and it is open from the start.
ChapterStatus Chapter::GetChapterStatus() const {
  if (CheckIfChapterIsFinished()) return ChapterStatus::Completed;
  const Chapter* previous = core::Story().GetChapter(ChapterId - 1);
  return !previous || previous->CheckIfChapterIsFinished() ? ChapterStatus::Enabled : ChapterStatus::Disabled;
}

bool Chapter::IsChapterPrologue() const { return core::Story().IsChapterPrologue(*this); }

std::string Chapter::ChapterName() const {
  return ChapterId == 0 ? core::Tr("ChapterTitlePrologue") : core::Tr("ChapterTitleText", ChapterId);
}

std::string Chapter::StoryName() const { return core::Tr("ChapterName" + std::to_string(ChapterId)); }

}  // namespace frontend
