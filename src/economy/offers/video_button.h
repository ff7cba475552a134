// The key that starts a rewarded video, with the stand-by indicator that holds its place until one is ready.
// It takes no room until it is offered, or shown spent: a greyed key that cannot be pressed, for an offer whose video
// is used up, so that the keys below it stay where the player found them at the offer's earlier showings.
#pragma once

#include "look/key.h"

namespace economy {

class VideoButton : public engine::Widget {
 public:
  using Widget::Widget;

  engine::Ref<look::Key> ViewAdButton;
  engine::Ref<engine::Widget> LoadingAdButton;
  engine::Ref<look::Key> SpentAdButton;  // with the video key's label

  void Offer();
  // Each also holds when the video becomes ready later.
  void Withdraw();
  void ShowSpent();

 private:
  void ShowReady(bool ready);

  bool _offered = false;
};

// `place` must have a height.
VideoButton& AddVideoButton(engine::GameObject& parent, engine::Placement place, engine::Handler handler);

}  // namespace economy
