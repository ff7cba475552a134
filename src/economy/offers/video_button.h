// The key that starts a rewarded video, with the stand-by indicator that holds its place until one is ready.
// It takes no room until it is offered.
#pragma once

#include "look/key.h"

namespace economy {

class VideoButton : public engine::Widget {
 public:
  using Widget::Widget;

  engine::Ref<look::Key> ViewAdButton;
  engine::Ref<engine::Widget> LoadingAdButton;

  void Offer();
  // Also holds when the video becomes ready later.
  void Withdraw() { SetActive(false); }

 private:
  void ShowReady(bool ready);
};

// `place` must have a height.
VideoButton& AddVideoButton(engine::GameObject& parent, engine::Placement place, engine::Handler handler);

}  // namespace economy
