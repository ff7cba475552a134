/*
 * Searches the story's chapters and missions by id and decides which chapter is current. There are
 * two answers to that: one follows the finished missions, the other counts finished chapter
 * quests, and they can differ. The returned pointers and references lead into Chapters itself.
 */
#include "frontend/story/chapter_controller.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/hub/game.h"
#include "core/progress/progress.h"

namespace frontend {
namespace {

// Compared with ChapterId, which equals the position in the story, so it has to move if a chapter
// is inserted before the epilogue.
constexpr int EpilogueChapterId = 12;

}  // namespace

const Chapter* ChapterController::GetChapter(int chapterId) const {
  const auto found = std::ranges::find(Chapters, chapterId, &Chapter::ChapterId);
  return found == Chapters.end() ? nullptr : &*found;
}

// Missions are matched by id through GetMissionNumber, so a copy of a mission finds its chapter
// too.
const Chapter* ChapterController::GetChapter(const Mission& mission) const {
  for (const Chapter& chapter : Chapters) {
    if (GetMissionNumber(chapter, mission) > 0) return &chapter;
  }
  return nullptr;
}

const Mission* ChapterController::GetMission(int missionId) const {
  for (const Chapter& chapter : Chapters) {
    const auto found = std::ranges::find(chapter.Missions, missionId, &Mission::MissionId);
    if (found != chapter.Missions.end()) return &*found;
  }
  return nullptr;
}

// Needs at least one chapter; LoadChapters refuses to return none.
const Chapter& ChapterController::GetCurrentChapter() const {
  const auto open = std::ranges::find_if_not(Chapters, &Chapter::CheckIfChapterIsFinished);
  return open == Chapters.end() ? Chapters.back() : *open;
}

// The number of finished quests serves directly as the index: none gives the prologue at 0, three
// give chapter 3. Which quests they are does not matter. The cap keeps the index in range when
// every quest is done: with 13 chapters, 13 finished quests still give 12.
int ChapterController::GetCurrentChapterChallengeEditionIndex() const {
  const auto done = std::ranges::count_if(core::Record().Challenges, [](const auto& quest) {
    return quest->ChallengeId >= core::FirstChapterQuestId && quest->ChallengeId <= core::LastChapterQuestId &&
           quest->IsDone();
  });
  // The signed size matches the type of the count, as std::min needs both to be the same.
  return static_cast<int>(std::min(done, std::ssize(Chapters) - 1));
}

const Chapter& ChapterController::GetCurrentChapterChallengeEdition() const {
  return Chapters[GetCurrentChapterChallengeEditionIndex()];
}

// A mission at offset 4 is number 5, which leaves 0 free to mean that it is not in this chapter.
int ChapterController::GetMissionNumber(const Chapter& chapter, const Mission& mission) {
  const auto found = std::ranges::find(chapter.Missions, mission.MissionId, &Mission::MissionId);
  return found == chapter.Missions.end() ? 0 : static_cast<int>(found - chapter.Missions.begin()) + 1;
}

int ChapterController::GetPrologueLevelNumber(const Mission& mission) const {
  return GetMissionNumber(Chapters.front(), mission);
}

bool ChapterController::IsChapterPrologue(const Chapter& chapter) const {
  return chapter.ChapterId == Chapters.front().ChapterId;
}

// The mission must belong to some chapter, because the lookup's result is used without a null
// check.
std::string ChapterController::GetCurrentChapterAndMission(const Mission& mission) const {
  const Chapter& chapter = *GetChapter(mission);
  if (IsChapterPrologue(chapter)) return std::to_string(GetPrologueLevelNumber(mission));
  return fmt::format("{} - {}", chapter.ChapterId, GetMissionNumber(chapter, mission));
}

// Strictly more than half: 5 of 10 missions finished is not enough, 6 are. When the whole story is
// finished the current chapter is the last one, so with the epilogue in that place the answer
// stays true.
bool ChapterController::IsEmperorQuestRetired() const {
  const Chapter& chapter = GetCurrentChapter();
  return chapter.ChapterId == EpilogueChapterId && chapter.GetChapterFinishedProgress() > 0.5f;
}

}  // namespace frontend
