#include <fmt/core.h>

#include <optional>

#include "app/game.h"
#include "engine/audio/audio_device.h"
#include "engine/base/log.h"
#include "engine/render/renderer.h"
#include "engine/window/window.h"
#include "platform/device/notification_center.h"

namespace {

constexpr double BackgroundPollSeconds = 1;
// A wait shorter than this is left to the display's own pacing.
constexpr double ShortestWait = 0.001;

void Play(const platform::Options& options) {
  const engine::SystemTimeSource time;
  // Declared first so that it outlives the game's audio sources, but opened only once the first frame is up.
  std::optional<engine::AudioDevice> audio;
  app::Game game(options, time);
  engine::Window window("Starhand", {options.Width, options.Height}, engine::Window::Kind::OnScreen);
  engine::Renderer renderer;

  double nextFrameAt = time.Seconds();
  while (!window.WasClosed()) {
    const double wait = window.IsInBackground() ? BackgroundPollSeconds : nextFrameAt - time.Seconds();
    window.PumpEvents(wait > ShortestWait ? wait : 0);
    game.Engine().SetInBackground(window.IsInBackground());
    if (window.IsInBackground()) {
      platform::Notifications().ShowDue();
      if (!window.TakeRepaintRequest()) continue;
    } else if (nextFrameAt - time.Seconds() > ShortestWait) {
      continue;
    }

    nextFrameAt = std::max(nextFrameAt + 1.0 / engine::Engine::TargetFrameRate(), time.Seconds());
    game.Engine().RunFrame();
    renderer.Draw();
    window.Present();
    if (audio) continue;
    engine::Log("first frame shown");
    // Neither is needed for the first frame, and each takes a while: the icon is drawn from its SVG.
    window.SetIcon("app_icon");
    audio.emplace();
  }
}

}  // namespace

int main(int argc, char** argv) {
  try {
    if (const auto options = platform::ParseOptions(argc, argv)) Play(*options);
    return 0;
  } catch (const std::exception& error) {
    fmt::print(stderr, "starhand: {}\n", error.what());
    return 1;
  }
}
