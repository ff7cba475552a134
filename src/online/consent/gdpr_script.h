// The consent screen of the first run. The player goes on only with the box ticked; the tick is stored at once.
#pragma once

#include "engine/scene/scene.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace online {

class GdprScript : public engine::Component {
 public:
  // As stored on this device.
  static bool HasConsent();

  void ReadAction();
  void CheckBoxAction();
  void ContinueAction();

  // Called when the player has confirmed.
  std::function<void()> Callback;
  engine::Ref<engine::Button> ContinueButton;
  engine::Ref<engine::GameObject> CheckIcon;
  engine::Ref<engine::Text> Title, Body, Read, Consent, Continue;

 private:
  void Start() override;
  void ShowConsent();
};

void BuildGdpr(engine::Scene& scene);

}  // namespace online
