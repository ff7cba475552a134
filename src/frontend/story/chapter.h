// One chapter of the story: its missions in order, and how far the saved record has come in them.
//
// A chapter is finished when every main goal is met, and completed when every goal is.
#pragma once

#include <string>
#include <vector>

#include "frontend/story/mission.h"

namespace frontend {

enum class ChapterStatus { Disabled, Enabled, Completed };

struct Chapter {
  int ChapterId = 0;  // Also its position in the story; 0 is the prologue.
  std::vector<Mission> Missions;

  // 0 to 1.
  float GetChapterFinishedProgress() const;
  float GetChapterCompletedProgress() const;
  bool CheckIfChapterIsFinished() const;
  bool CheckIfChapterIsCompleted() const;

  // The first mission not finished or, with `complete`, the first with a goal left; the last when there is none.
  const Mission& GetCurrentMission(bool complete) const;
  ChapterStatus GetChapterStatus() const;
  bool IsChapterPrologue() const;

  // "Prologue" or "Chapter 3".
  std::string ChapterName() const;
  // Its name in the story, as "The Crumb Belt".
  std::string StoryName() const;
};

}  // namespace frontend
