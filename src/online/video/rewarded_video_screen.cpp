#include "online/video/rewarded_video_screen.h"

#include "core/text/i18n_manager.h"
#include "engine/video/video_player.h"
#include "look/kit.h"

namespace online {

using namespace engine;

namespace {

// Over every screen and the cover between them.
constexpr int CanvasOrder = 2000;
// The clip was recorded from a run, whose own read-outs fill the top of it: the hint and the close key stand on a band
// of ink over them.
constexpr float BandHeight = 170;
constexpr float BarHeight = 84;

}  // namespace

void RewardedVideoScreen::Start() {
  Player->Finished.Subscribe(*this, [this] { Ended.Raise(true); });
  Player->Failed.Subscribe(*this, [this] { Ended.Raise(false); });
  if (!Player->PrepareClip("video/Rewarded")) {
    Ended.Raise(false);
    return;
  }
  Player->Play();
}

void RewardedVideoScreen::Update() {
  if (Player->Length() > 0) ProgressBar->FillAmount = Player->Position() / Player->Length();
}

void BuildRewardedVideoScreen(GameObject& root) {
  root.SetName("RewardedVideo");
  root.Add<Canvas>(CanvasOrder).Opaque = true;
  auto& screen = root.Add<RewardedVideoScreen>();
  look::Panel(root, Fill(), {look::Ink});
  screen.Player = AddWidget<VideoPlayer>(root, Fill());
  look::Panel(root, TopBand(0, Screen::SafeArea().Min.y + BandHeight), {look::Ink});
  look::TapArea(root, Fill(), HANDLER(screen, VideoTappedAction));

  auto& bar =
      Group(look::SafeBody(root), TopBand((BandHeight - BarHeight) / 2, BarHeight, look::Margin), Row(look::Gap));
  auto& hint = look::Panel(bar, Grow(), look::Glass(), Column(8, {20, 0}, Align::Center));
  look::Label(hint, Item(), look::Small().In(look::Paper).OneLine(), core::Tr("RewardedVideoHint"));
  screen.ProgressBar = look::Bar(hint, Item(0, 18), look::Gold);
  screen.ProgressBar->FillAmount = 0;
  look::IconButton(bar, Item(84, 80), "glyphs/close", HANDLER(screen, CloseVideoAction));
}

}  // namespace online
