/*
 * Builds the result screen of a run without goals: the current ship in a header, the collected
 * panel and the continue key. The labels go into InstantActionEndScript, which writes the title
 * when it starts.
 */
#include "core/audio/music_controller.h"
#include "core/hub/game.h"
#include "core/progress/ship_model.h"
#include "frontend/results/instant_action_end_script.h"
#include "frontend/results/result_view.h"
#include "frontend/ships/ship_views.h"
#include "frontend/story/story_screen.h"

namespace frontend {

using namespace engine;

void BuildInstantActionEnd(Scene& scene) {
  const auto screen = look::Screen(scene, "InstantActionEnd");
  auto& result = screen.Root.Add<InstantActionEndScript>();
  screen.Root.Add<core::SongIndexScript>(core::SongIndexScript::Home);

  Widget& header = AddResultHeader(screen.Body);
  look::Rays(header, Centered({1100, 1100}, {0, -40}));
  AddShipView(header, Fill({50, 60, 50, 110}), core::CurrentShip().SelectedShipHullId).Object().Add<look::Bobbing>();
  look::Sparkles(header, Fill(), {260, 200});
  result.InstantEndTitleText = look::Label(header, BottomBand(8, 84), look::Banner().OneLine());

  AddCollectedPanel(screen.Body, result);
  result.ButtonLabelText = AddContinueKey(screen.Body, HANDLER(result, ContinueButtonPressed));
  // Holds the animation back until the bar is shown. The script is captured by reference, so it
  // must still exist by then; it sits on the screen's root.
  WhenBarIsShown(result, [&result] { result.ProgressBarAnimation(); });
}

}  // namespace frontend
