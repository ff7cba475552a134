/*
 * Lays out the celebration of the chapter that the scene flow holds as current, which must
 * therefore be set before the build. The planet and the summary are filled from the chapter at
 * once, while the title and the key are created as empty labels and get their words from
 * ChapterCompletedScript::Setup.
 */
#include <fmt/format.h>

#include "core/audio/sound_fx_manager.h"
#include "core/flow/scene_controller.h"
#include "core/hub/game.h"
#include "frontend/results/chapter_completed_script.h"
#include "frontend/story/chapter_controller.h"
#include "frontend/story/story_screen.h"

namespace frontend {

using namespace engine;

namespace {

// The freed planet, with the pilot who freed it standing on top.
void AddPlanet(GameObject& stage, const Chapter& chapter) {
  look::Rays(stage, Centered({1200, 1200}));
  Widget& planet = Group(stage, Centered({520, 520}, {0, 70}));
  planet.Object().Add<look::Entrance>(0.15f);
  look::Icon(planet, Fill(), "planets/" + std::to_string(SkyOf(chapter)));
  ModelView& pilot = look::Showcase(planet, Centered({300, 300}, {0, -226}), "pilot_pigeon", 0.6f);
  pilot.Target = {0, 0.5f, 0};
  pilot.Pitch = 8;
  pilot.Yaw = 170;
  pilot.Object().Add<look::Bobbing>(Vec2(0, -26), 0.7f);
  look::Sparkles(stage, Fill(), {300, 260});
}

void AddSummary(GameObject& column, const Chapter& chapter) {
  Shape& card = look::Panel(column, Item(), look::Card(), Column(14, 28));
  card.Object().Add<look::Entrance>(0.35f);
  look::Title(card, chapter.StoryName());

  int stars = 0;
  // Counts saved goals, so the last mission's goals must be committed before this screen is built.
  // With 10 missions of 3 goals and 24 of them saved, the label reads 24/30.
  for (const Mission& mission : chapter.Missions) stars += mission.CountSavedGoals();
  Widget& tally = Group(card, Item(0, 56), Row(14));
  look::Icon(tally, Item(56, 56), "icons/star");
  Shape& bar = look::Bar(tally, Grow(1, 30), look::Gold);
  // The bar starts empty and fills after a wait of 0.6, once the card's entrance, delayed by 0.35,
  // has begun.
  bar.FillAmount = 0;
  bar.Play(
      Sequence().Wait(0.6f).Then(FieldTo(bar, bar.FillAmount, chapter.GetChapterCompletedProgress(), 1)).RealTime());
  look::Label(tally, Item(), look::Number(), fmt::format("{}/{}", stars, chapter.Missions.size() * Mission::GoalCount));

  // After the last chapter there is no next one to look up, and the line is left out.
  if (const Chapter* next = core::Story().GetChapter(chapter.ChapterId + 1)) {
    look::Label(card, Item(), look::Body().In(look::Slate), core::Tr("ChapterCompletedNext", next->StoryName()));
  }
}

}  // namespace

void BuildChapterCompleted(Scene& scene) {
  const Chapter& chapter = *core::Scenes().CurrentChapterScript();
  const auto screen = StoryScreen(scene, "ChapterCompleted");
  auto& completed = screen.Root.Add<ChapterCompletedScript>();
  screen.Sky.PlanetSize = 0;
  screen.Body.Layout = Column(28, {look::Margin, 190, look::Margin, 48});

  AddPlanet(Group(screen.Body, Grow()), chapter);
  completed.Title = look::Label(screen.Body, TopBand(50, 150, look::Margin), look::Banner());
  AddSummary(screen.Body, chapter);
  completed.Button = AddContinueKey(screen.Body, HANDLER(completed, ContinueButtonAction));
  look::Confetti(screen.Body);
  core::SoundFxManager::PlayClip("sounds/FX/LevelUp");
}

}  // namespace frontend
