/*
 * Builds the briefing before a mission and hands its parts to the script: the title and
 * description, the goals with their stars, the list of ships and the way back. The script comes
 * first because the back button binds to it. The ship list is left empty here.
 */
#include "frontend/story/level_begin_script.h"
#include "frontend/story/story_screen.h"

namespace frontend {

using namespace engine;

void BuildLevelBegin(Scene& scene) {
  const auto screen = StoryScreen(scene, LevelBeginScript::ObjectName);
  auto& briefing = screen.Root.Add<LevelBeginScript>();
  screen.Sky.PlanetAt = {0.93f, 0.085f};
  screen.Sky.PlanetSize = 220;
  screen.Body.Layout = Column(look::Gap, {0, 164, 0, look::Margin});

  briefing.MissionNumberText = look::ScreenTitle(screen.Body);
  briefing.MissionDescText = look::Label(screen.Body, TopBand(100, 56, 130), look::Body().In(look::Ice).OneLine());

  const GoalsPanel goals = AddGoalsPanel(Group(screen.Body, Item(), Column(0, {look::Margin, 0})));
  for (int i = 0; i < Mission::GoalCount; ++i) {
    // The full star is a child that fills the empty one, so it can be shown or hidden without
    // shifting the row.
    auto& socket = look::Icon(*goals.Rows[i].Row, Item(56, 56), "icons/star_empty");
    briefing.Objectives[i] = {goals.Rows[i], look::Icon(socket, Fill(), "icons/star")};
  }

  auto& ships = AddWidget<ScrollView>(screen.Body, Grow(), Row(28));
  ships.Paging = true;
  // Lets the neighbouring ships stay visible beyond the list's edges while it pages from one to
  // the next.
  ships.ClipsChildren = false;
  briefing.HorizontalScrollSnap = ships;

  look::BackButton(screen.Body, HANDLER(briefing, BackButtonAction));
}

}  // namespace frontend
