// An alert with one or two buttons. Only the first tap counts: it calls back with the button's index and closes.
#pragma once

#include <functional>
#include <string>

#include "engine/scene/game_object.h"

namespace frontend {

class ConfirmScript : public engine::Component {
 public:
  void ButtonAction() { Answer(0); }
  void SecondButtonAction() { Answer(1); }

  std::function<void(int)> TappedButtonCallback;

 private:
  void Answer(int button) {
    // Gone before the callback runs, which may well open the next alert.
    engine::Destroy(Object());
    if (TappedButtonCallback) TappedButtonCallback(button);
  }
};

// The second body and the second button are left out when their texts are empty.
struct ConfirmContent {
  std::string Title;
  std::string Body;
  std::string Body2;
  std::string ButtonText;
  std::string SecondButtonText;
  bool IsGoodNews = false;
};

ConfirmScript& BuildConfirm(engine::GameObject& object, const ConfirmContent& content);

}  // namespace frontend
