/*
 * Runs the name screen between two transitions. It is revealed once a name stands in the field or
 * an error has to be shown, and it is covered again before the arcade's start screen loads. Saving
 * and going back both end there, and so does a failure, by way of an alert.
 */
#include "online/accounts/arcade_edit_username.h"

#include "core/flow/scene_controller.h"
#include "core/flow/transitions_controller.h"
#include "core/helpers/utils.h"
#include "core/hub/game.h"
#include "online/backend/play_fab_controller.h"

namespace online {

using core::Transitions;

void ArcadeEditUsername::ShowPrompt(bool showBackButton, const std::string& displayName) {
  FillFormTexts();
  BackButton->SetActive(showBackButton);
  if (!displayName.empty()) {
    Propose(displayName);
    return;
  }
  PlayFab().GetDisplayName(Owned([this](bool success, const std::string& name) {
    if (success) {
      Propose(name);
    } else {
      ShowErrorAlert();
    }
  }));
}

void ArcadeEditUsername::Propose(const std::string& name) {
  NameField->Value = name;
  Transitions().NewTransitionOut();
}

void ArcadeEditUsername::SaveButtonAction() {
  const auto name = ValidName();
  if (!name) return;
  // Locked before the transition starts, so that a second tap or the return key cannot send the
  // name twice. Neither is unlocked here, as success and failure both leave the screen.
  SaveButton->Interactable = BackButton->Interactable = false;
  Transitions().NewTransitionIn(Owned([this, name] {
    PlayFab().UpdateDisplayName(*name, Owned([this](bool success) {
      if (success) {
        core::Scenes().LoadArcadeBegin();
      } else {
        ShowErrorAlert();
      }
    }));
  }));
}

void ArcadeEditUsername::BackAction() {
  Transitions().NewTransitionIn([] { core::Scenes().LoadArcadeBegin(); });
}

void ArcadeEditUsername::ShowErrorAlert() {
  // Both callers fail while the screen is covered, so it is revealed for the alert.
  Transitions().NewTransitionOut();
  core::Utils::ShowAlertNoInternet(Owned([this](int) { BackAction(); }));
}

}  // namespace online
