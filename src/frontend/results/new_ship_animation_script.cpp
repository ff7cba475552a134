/*
 * Fills the new ship screen for one ship type and leads out of it. SetupShip has to run before the
 * button is used, since it stores the destination that ButtonAction reads.
 */
#include "frontend/results/new_ship_animation_script.h"

#include "core/flow/scene_controller.h"
#include "core/flow/transitions_controller.h"
#include "core/hub/game.h"
#include "core/tuning/constants.h"
#include "frontend/ships/ship_views.h"

namespace frontend {

void NewShipAnimationScript::SetupShip(core::ShipType shipType, bool loadArcade) {
  _loadArcade = loadArcade;
  // The enum name is also the text key: the name stands under it, the description under the same
  // key with "-Desc" added.
  const std::string key = core::EnumName(shipType);
  Unlocked->Value = core::Tr("NewShipUnlockedText");
  EggClass->Value = core::Tr(key);
  Desc->Value = core::Tr(key + "-Desc");
  ButtonText->Value = core::Tr("ContinueButton");
  PilotImage->Source = LookOf(shipType).Pilot;
  AddArrivingShip(*ShipContainer, core::Constants::DEFAULT_SHIP_OPTIONS.at(shipType).SelectedShipHullId);
  core::Transitions().NewTransitionOut();
}

void NewShipAnimationScript::ButtonAction() {
  // The flag is copied, so the callback does not need this component to be alive.
  core::Transitions().NewTransitionIn([arcade = _loadArcade] {
    if (arcade) {
      core::Scenes().LoadArcadeBegin();
    } else {
      core::Scenes().LoadHome();
    }
  });
}

}  // namespace frontend
