/*
 * Fills in the chapter screen and leads off it. Setup stores the granted ship, which
 * ContinueButtonAction later uses to choose between the ship's animation and home.
 */
#include "frontend/results/chapter_completed_script.h"

#include "core/flow/scene_controller.h"
#include "core/flow/transitions_controller.h"
#include "core/hub/game.h"
#include "frontend/results/new_ship_animation_script.h"
#include "frontend/story/chapter.h"

namespace frontend {

void ChapterCompletedScript::Setup(std::optional<core::ShipType> newShipType) {
  _newShipType = newShipType;
  Title->Value = core::Tr("ChapterCompletedTitle", core::Scenes().CurrentChapterScript()->ChapterName());
  Button->Value = core::Tr("ContinueButton");
  core::Transitions().NewTransitionOut();
}

void ChapterCompletedScript::ContinueButtonAction() {
  // The ship is captured by value, so the callback needs nothing from this screen when it runs.
  core::Transitions().NewTransitionIn([ship = _newShipType] {
    if (!ship) {
      core::Scenes().LoadHome();
      return;
    }
    core::Scenes().LoadNewShipAnimation([ship](NewShipAnimationScript& screen) { screen.SetupShip(*ship, false); });
  });
}

}  // namespace frontend
