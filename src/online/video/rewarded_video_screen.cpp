#include "online/video/rewarded_video_screen.h"

#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/video/video_player.h"

namespace online {

void RewardedVideoScreen::Start() {
  Player->Finished.Subscribe(*this, [this] { Ended.Raise(true); });
  Player->Failed.Subscribe(*this, [this] { Ended.Raise(false); });
  if (!Player->PrepareClip("video/Rewarded")) return Ended.Raise(false);
  Player->Play();
}

void BuildRewardedVideoScreen(engine::GameObject& root) {
  using namespace engine;
  root.SetName("RewardedVideo");
  root.Add<Canvas>(900);
  auto& screen = root.Add<RewardedVideoScreen>();
  screen.Player = AddWidget<VideoPlayer>(root, Fill());
  screen.Player->Scales = Scaling::Cover;
  AddWidget<Button>(root, Fill(), HANDLER(screen, VideoTappedAction));
  auto& close = AddWidget<Button>(root, At(anchor::TopRight, {-20, 20}, {80, 80}), HANDLER(screen, CloseVideoAction));
  AddWidget<Image>(close, Fill(), "glyphs/close");
}

}  // namespace online
