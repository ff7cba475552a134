// The desktop's stand-in for a store's review prompt: a dialog over the active scene. Every button closes it; only
// one of them also opens the store page.
#pragma once

#include <string>

#include "engine/scene/component.h"

namespace online {

class ReviewPrompt : public engine::Component {
 public:
  struct Texts {
    std::string Title;
    std::string Text;
    std::string Later;
    std::string Never;
    std::string RateNow;
  };

  static void Show(const Texts& texts);

  void RateNowAction();
  void RateLaterAction();
  void RateNeverAction() { RateLaterAction(); }
};

}  // namespace online
