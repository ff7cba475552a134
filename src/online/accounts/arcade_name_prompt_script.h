// The panel of the arcade's start screen that offers the three ways to an account: a typed name, the social network,
// and the platform's own sign-in where there is one.
#pragma once

#include "online/accounts/name_form.h"

namespace online {

class ArcadeBeginController;

class ArcadeNamePromptScript : public NameForm {
 public:
  engine::Ref<engine::Widget> Panel;
  engine::Ref<engine::Text> TitleText;
  engine::Ref<engine::Text> OrText;
  engine::Ref<engine::Text> FbDescText;
  engine::Ref<engine::Text> FbConnectButtonText;
  engine::Ref<engine::Widget> AppleSignInPanel;
  engine::Ref<engine::Text> AppleSignInButtonText;
  engine::Ref<online::ArcadeBeginController> ArcadeBeginController;

  void ShowPrompt();

  void SaveButtonAction();
  void FbConnectButtonAction();
  void AppleSignInButtonAction();

 private:
  void Leave();

  bool _wanted = false;
};

ArcadeNamePromptScript& AddNamePrompt(engine::GameObject& parent, ArcadeBeginController& screen);

}  // namespace online
