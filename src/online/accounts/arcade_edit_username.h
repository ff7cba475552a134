// The screen on which the player chooses or changes the name that the boards show.
#pragma once

#include "online/accounts/name_form.h"

namespace online {

class ArcadeEditUsername : public NameForm {
 public:
  engine::Ref<engine::Button> BackButton;

  // Without a `displayName` to propose, it asks the backend for the present one.
  void ShowPrompt(bool showBackButton, const std::string& displayName);

  void SaveButtonAction();
  void BackAction();

 private:
  void Propose(const std::string& name);
  void ShowErrorAlert();
};

void BuildArcadeEditUsername(engine::Scene& scene);

}  // namespace online
