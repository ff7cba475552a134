#include "frontend/results/new_ship_animation_script.h"

#include "core/flow/scene_controller.h"
#include "core/flow/transitions_controller.h"
#include "core/hub/game.h"
#include "core/tuning/constants.h"
#include "engine/render/drawables.h"

namespace frontend {

void NewShipAnimationScript::SetupShip(core::ShipType shipType, bool loadArcade) {
  _loadArcade = loadArcade;
  const std::string key = core::EnumName(shipType);
  Unlocked->Value = core::Tr("NewShipUnlockedText");
  EggClass->Value = core::Tr(key);
  Desc->Value = core::Tr(key + "-Desc");
  ButtonText->Value = core::Tr("ContinueButton");
  PilotImage->Source = "pilots/owl";  // WIRE(AddShipView): the ship's own hull and pilot
  engine::AddModel(*ShipContainer, "ship_bomber");
  core::Transitions().NewTransitionOut();
}

void NewShipAnimationScript::ButtonAction() {
  core::Transitions().NewTransitionIn(
      [arcade = _loadArcade] { arcade ? core::Scenes().LoadArcadeBegin() : core::Scenes().LoadHome(); });
}

}  // namespace frontend
