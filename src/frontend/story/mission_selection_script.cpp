/*
 * Builds the mission map and keeps its header and sky in step with the chapter at the middle of
 * the screen. SetupView first works out the mission in dispute and the one to scroll to, then adds
 * an empty block per chapter, fills the opening chapter at once and leaves the others to a routine
 * that takes one per frame. From then on FixedUpdate watches which block covers the middle and
 * switches header and scenery when it changes. A chapter's ChapterId doubles as its index into the
 * story's chapters and into _blocks, so these orders must agree.
 */
#include "frontend/story/mission_selection_script.h"

#include <cmath>

#include "core/flow/scene_controller.h"
#include "core/flow/transitions_controller.h"
#include "core/hub/game.h"
#include "core/progress/progress.h"
#include "engine/base/random.h"
#include "engine/ui/widget_tweens.h"
#include "frontend/helpers/scroll_rect_extensions.h"
#include "frontend/story/chapter_controller.h"
#include "frontend/story/mission_row_script.h"
#include "online/rating/rate_game_controller.h"

namespace frontend {
namespace {

using core::Story;
using enum MissionLegalStatus;

constexpr float OpeningDelay = 0.1f;
constexpr float SceneryFadeSeconds = 0.5f;
constexpr float HeaderFadeSeconds = 0.2f;

// Decides the state of a chapter's rows, which must be asked for in order.
class FrontLine {
 public:
  FrontLine(const Chapter& chapter, int currentChapterIndex, int missionInDispute)
      : _chapter(chapter), _currentChapterIndex(currentChapterIndex), _missionInDispute(missionInDispute) {}

  // Take four missions, a progress of 0.6 and a search that starts at row 1, with nothing
  // finished. Rows 1 and 2 have shares 0.25 and 0.5 and are friendly, row 3 with 0.75 is in
  // dispute and ends the search, and row 4 falls through to enemy.
  MissionLegalStatus StatusOf(const Mission& mission, int number) {
    _looking |= mission.MissionId == _missionInDispute;
    if (mission.IsFinished()) return friendly;
    // Outside the search the chapter decides: unfinished missions are open in chapters before the
    // current one and locked in the current and later ones.
    if (!_looking) return _chapter.ChapterId < _currentChapterIndex ? friendly : enemy;
    // A mission that the player has got past without finishing it stays open, and the front moves on.
    const float share = static_cast<float>(number) / static_cast<float>(_chapter.Missions.size());
    if (core::Record().CurrentChapterPercentProgress > share) return friendly;
    _looking = false;
    return inDispute;
  }

 private:
  const Chapter& _chapter;
  int _currentChapterIndex;
  int _missionInDispute;
  bool _looking = false;  // From the first unfinished mission on, until the row in dispute is found.
};

// Drawn on the first visit and kept in the record, so that the route never changes.
int ColumnOf(const Mission& mission, int number) {
  const auto status = mission.GetMissionStatus();
  // A blank status has to enter the record before the column is drawn. The column is then set
  // through the shared pointer, so the record must hold this same object for the choice to be
  // kept.
  mission.WriteMissionStatus(status);
  if (number == 1) return MissionRowScript::LastColumn;
  int& column = status->HorizontalPosition;
  // Any value outside columns 3 to 5 counts as not drawn yet.
  if (column < MissionRowScript::FirstColumn || column > MissionRowScript::LastColumn) {
    column = engine::Random::Range(MissionRowScript::FirstColumn, MissionRowScript::LastColumn + 1);
    core::Persist();
  }
  return column;
}

}  // namespace

void ContentChapterScript::SetupView(bool active) {
  // A fade still under way would pull the same alpha the other way when chapters change quickly.
  _fade.Kill();
  _fade = Play(engine::FadeTo(*Scenery, active ? 1 : 0, SceneryFadeSeconds).RealTime());
}

void MissionSelectionScript::SetupView(std::optional<int> lastMissionId) {
  ContinueButtonText->Value = core::Tr("NextMissionText");
  ContinueButton->Alpha = 0;
  ContinueButton->SetActive(false);
  online::RateGameController::ShowRatePrompt();

  _currentChapterIndex = Story().GetCurrentChapterChallengeEditionIndex();
  _missionInDispute = Story().Chapters[_currentChapterIndex].GetCurrentMission(false).MissionId;
  _missionIdToScroll = lastMissionId.value_or(_missionInDispute);
  // Every block gets its full height from its mission count before it has rows, so rows added
  // later do not shift the scroll position.
  for (const Chapter& chapter : Story().Chapters) _blocks.emplace_back(AddChapterBlock(*this, chapter));
  const int opensAt = Story().GetMission(_missionIdToScroll)->GetChapter()->ChapterId;
  // This call cannot wait for the routine: it sets _currentRowRect, which the scrolling below
  // needs.
  ShowChapter(opensAt);
  StartRoutine(ShowChaptersAround(opensAt));

  ScrollRectExtensions::ScrollToRect(*ScrollRect, _currentRowRect.Get());
  Invoke(
      OpeningDelay, [] { core::Transitions().NewTransitionOut(); }, engine::Clock::Real);
}

// The whole story's rows are too much for one frame. The nearest come first, while the cover is still closed.
engine::Routine MissionSelectionScript::ShowChaptersAround(int chapterIndex) {
  const int count = static_cast<int>(_blocks.size());
  for (int distance = 1; distance < count; ++distance) {
    // Opening at chapter 2 of 5 gives the order 1, 3, 0, 4. Indices past either end are skipped
    // before the wait, so they cost no frame.
    for (const int index : {chapterIndex - distance, chapterIndex + distance}) {
      if (index < 0 || index >= count) continue;
      co_await engine::NextFrame;
      ShowChapter(index);
    }
  }
}

void MissionSelectionScript::ShowChapter(int chapterIndex) {
  const Chapter& chapter = Story().Chapters[chapterIndex];
  ContentChapterScript& block = *_blocks[chapterIndex];
  // The front line carries state from row to row, so each chapter gets a fresh one and asks in
  // mission order.
  FrontLine front(chapter, _currentChapterIndex, _missionInDispute);

  MissionRowScript* previous = nullptr;
  int number = 0;
  for (const Mission& mission : chapter.Missions) {
    MissionRowScript& row = AddMissionRow(block, mission);
    row.ButtonLevelNumber->Value = std::to_string(++number);
    row.SetupLevelStatus(front.StatusOf(mission, number));
    row.StandInColumn(ColumnOf(mission, number));
    // The connector belongs to the lower row and can only be aimed once this row has its column.
    // The last row of a chapter is never connected, so its connector stays hidden.
    if (previous) previous->ConnectTo(row);
    previous = &row;

    if (mission.MissionId != _missionIdToScroll) continue;
    _currentRowRect = row.LevelGroup;
    ShowContentChapter(block);
  }
}

void MissionSelectionScript::ShowContentChapter(ContentChapterScript& newContentChapter) {
  if (_currentContentChapter) _currentContentChapter->SetupView(false);
  newContentChapter.SetupView(true);
  _currentContentChapter = newContentChapter;

  const Chapter& chapter = Story().Chapters[newContentChapter.ChapterIndex];
  const bool isCurrent = chapter.ChapterId == _currentChapterIndex;
  const auto fadeHeader = [this](float texts, float button) {
    return engine::FadeTo(*ChapterNameText, texts, HeaderFadeSeconds)
        .With(engine::FadeTo(*ChapterProgressText, texts, HeaderFadeSeconds))
        .With(engine::FadeTo(*ContinueButton, button, HeaderFadeSeconds));
  };
  // Runs between the two fades, while the texts are invisible, so the change of name is not seen.
  const auto rename = [this, &chapter, isCurrent] {
    ChapterNameText->Value = chapter.ChapterName();
    ChapterProgressText->Value =
        core::Tr("ChapterRowCompleted", std::lround(chapter.GetChapterCompletedProgress() * 100));
    ContinueButton->SetActive(isCurrent);
  };
  // Killing the old sequence keeps its pending rename from putting an earlier chapter's name over
  // the new one.
  _sequence.Kill();
  _sequence = Play(fadeHeader(0, 0).Call(rename).Then(fadeHeader(1, isCurrent ? 1 : 0)).RealTime());
}

void MissionSelectionScript::FixedUpdate() {
  const engine::Vec2 middle = engine::Screen::Size() / 2.f;
  for (const auto& block : _blocks) {
    if (!block->Box().Contains(middle)) continue;
    // Without this comparison the fades would restart on every tick.
    if (block != _currentContentChapter) ShowContentChapter(*block);
    return;
  }
}

void MissionSelectionScript::LevelRowPressed(const Mission& mission) {
  // The callback keeps a reference, so the mission must live until the transition has run it. Rows
  // pass on the chapter's own mission, not a copy.
  core::Transitions().NewTransitionIn([&mission] { core::Scenes().LoadMissionBegin(mission); });
}

void MissionSelectionScript::ContinueButtonAction() {
  LevelRowPressed(Story().GetCurrentChapterChallengeEdition().GetCurrentMission(false));
}

void MissionSelectionScript::BackButtonAction() {
  core::Transitions().NewTransitionIn([] { core::Scenes().LoadHome(); });
}

}  // namespace frontend
