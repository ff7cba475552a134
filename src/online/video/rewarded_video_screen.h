// The rewarded clip on the whole screen, with its progress and a way out. RewardedVideoService makes and ends it.
#pragma once

#include "engine/base/event.h"
#include "engine/scene/component.h"

namespace engine {
class Shape;
class VideoPlayer;
}  // namespace engine

namespace online {

class RewardedVideoScreen : public engine::Component {
 public:
  engine::Ref<engine::VideoPlayer> Player;
  engine::Ref<engine::Shape> ProgressBar;

  engine::Event<> Clicked;
  engine::Event<bool> Ended;  // true when the clip was watched to its end

  void VideoTappedAction() { Clicked.Raise(); }
  void CloseVideoAction() { Ended.Raise(false); }

 private:
  void Start() override;
  void Update() override;
};

void BuildRewardedVideoScreen(engine::GameObject& root);

}  // namespace online
