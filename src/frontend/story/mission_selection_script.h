// The mission map: one route through all chapters, from the bottom of a long list to its top. The header follows the
// chapter in the middle of the screen.
#pragma once

#include <optional>
#include <vector>

#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"

namespace engine {
class Scene;
}

namespace frontend {

struct Chapter;
class Mission;
class MissionRowScript;

// The block of one chapter's rows.
class ContentChapterScript : public engine::Widget {
 public:
  ContentChapterScript(engine::Placement place, int chapterIndex) : Widget(place), ChapterIndex(chapterIndex) {}

  const int ChapterIndex;
  engine::Ref<engine::Widget> Scenery;  // The chapter's sky, behind the whole list.

  // Fades the scenery in or out.
  void SetupView(bool active);

 private:
  engine::TweenHandle _fade;
};

class MissionSelectionScript : public engine::Component {
 public:
  engine::Ref<engine::Widget> Skies;
  engine::Ref<engine::ScrollView> ScrollRect;
  engine::Ref<engine::Text> ChapterNameText;
  engine::Ref<engine::Text> ChapterProgressText;
  engine::Ref<engine::Widget> ContinueButton;
  engine::Ref<engine::Text> ContinueButtonText;

  // For the scene flow, once the scene is loaded. Opens at that mission, or at the one to play now.
  void SetupView(std::optional<int> lastMissionId);

  static void LevelRowPressed(const Mission& mission);
  void ContinueButtonAction();
  void BackButtonAction();

 private:
  void FixedUpdate() override;

  void ShowChapter(int chapterIndex);
  engine::Routine ShowChaptersAround(int chapterIndex);
  void ShowContentChapter(ContentChapterScript& newContentChapter);

  int _currentChapterIndex = 0;
  int _missionInDispute = 0;
  int _missionIdToScroll = 0;
  engine::Ref<engine::Widget> _currentRowRect;
  std::vector<engine::Ref<ContentChapterScript>> _blocks;
  engine::Ref<ContentChapterScript> _currentContentChapter;
  engine::TweenHandle _sequence;
};

// The layout (mission_selection_scene.cpp). Each block and each row goes above those added before it.
void BuildMissionSelection(engine::Scene& scene);
ContentChapterScript& AddChapterBlock(MissionSelectionScript& map, const Chapter& chapter);
MissionRowScript& AddMissionRow(ContentChapterScript& block, const Mission& mission);

}  // namespace frontend
