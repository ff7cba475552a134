// The story, on the hub: the chapters in order, and which of them is the current one.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "frontend/story/chapter.h"

namespace frontend {

class ChapterController : public engine::Component {
 public:
  // The prologue first. Set by the hub's template and never changed, so pointers into it may be kept.
  std::vector<Chapter> Chapters;

  // Null when there is none.
  const Chapter* GetChapter(int chapterId) const;
  const Chapter* GetChapter(const Mission& mission) const;
  const Mission* GetMission(int missionId) const;

  // The first chapter not finished, or the last. The quest screens go by this one.
  const Chapter& GetCurrentChapter() const;
  // Counted from the chapter quests that are done. The map, the continue buttons and the home screen go by this one.
  int GetCurrentChapterChallengeEditionIndex() const;
  const Chapter& GetCurrentChapterChallengeEdition() const;

  // Counts from 1; 0 for a mission of another chapter.
  static int GetMissionNumber(const Chapter& chapter, const Mission& mission);
  int GetPrologueLevelNumber(const Mission& mission) const;
  bool IsChapterPrologue(const Chapter& chapter) const;
  // The label of a mission: "3" in the prologue, "2 - 5" after it.
  std::string GetCurrentChapterAndMission(const Mission& mission) const;

  // Halfway through the epilogue the hunt for the Emperor is old news, and its quest leaves the screens.
  bool IsEmperorQuestRetired() const;
};

}  // namespace frontend
