#include <fmt/core.h>

#include <algorithm>
#include <cctype>
#include <optional>
#include <sstream>
#include <thread>

#include "app/game.h"
#include "engine/audio/audio_device.h"
#include "engine/base/log.h"
#include "engine/render/renderer.h"
#include "engine/window/window.h"
#include "platform/device/notification_center.h"
#include "platform/storage/data_folder.h"

namespace {

constexpr double BackgroundPollSeconds = 1;
// A wait shorter than this is left to the display's own pacing.
constexpr double ShortestWait = 0.001;

// What the last launch's first frame rasterised: lines of a width and a picture's name.
constexpr std::string_view FirstPictures = "cache/first-pictures.txt";
constexpr std::size_t MostFirstPictures = 32;
// The graphics driver's binaries of the renderer's programs, from the last launch that had to compile them.
constexpr std::string_view LinkedPrograms = "cache/linked-programs.bin";
// Threads on which a first launch has the graphics driver compile its shaders: four, as long as that leaves a core
// for the window's own thread, which compiles too.
int Rehearsals() { return static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 1u, 5u)) - 1; }

// A file that was tampered with prepares nothing outside the pictures, and not too much.
std::vector<engine::SvgRequest> ReadFirstPictures() {
  std::vector<engine::SvgRequest> requests;
  std::istringstream lines(platform::Data().Read(FirstPictures).value_or(""));
  for (engine::SvgRequest request; requests.size() < MostFirstPictures && lines >> request.Width >> request.Name;) {
    const bool plain =
        std::ranges::all_of(request.Name, [](unsigned char c) { return std::isalnum(c) || c == '_' || c == '/'; });
    if (plain && request.Width > 0 && request.Width <= 4096) requests.push_back(request);
  }
  return requests;
}

void WriteFirstPictures(const std::vector<engine::SvgRequest>& requests) {
  std::string lines;
  for (const auto& [name, width] : requests) lines += fmt::format("{} {}\n", width, name);
  platform::Data().Write(FirstPictures, lines);
}

void Play(const platform::Options& options) {
  const engine::SystemTimeSource time;
  // Declared first so that it outlives the game's audio sources, but opened only once the first frame is up.
  std::optional<engine::AudioDevice> audio;
  app::Game game(options, time);
  // Rasterised on other threads while the window opens, they are what takes the first frame longest.
  const auto firstPictures = ReadFirstPictures();
  engine::Picture::Prepare(firstPictures);
  engine::Picture::Record(true);
  engine::Window window("Starhand", {options.Width, options.Height}, engine::Window::Kind::OnScreen);
  const auto linkedPrograms = platform::Data().Read(LinkedPrograms);
  // Without them the driver's shader cache is likely empty as well: a first launch ever.
  std::unique_ptr<engine::Window::Aside> rehearsal;
  if (const int parts = Rehearsals(); !linkedPrograms && parts > 0) {
    rehearsal = window.RunAside(parts, [parts](int part) { engine::Renderer::Rehearse(part, parts); });
  }
  engine::Renderer renderer(linkedPrograms.value_or(""));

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
    // The first frame did not wait for the rehearsal: what it met before that was done, it compiled itself.
    rehearsal.reset();
    renderer.FinishLaunch();
    engine::Picture::Record(false);
    engine::Picture::DropPrepared();
    if (engine::Picture::Recorded() != firstPictures) WriteFirstPictures(engine::Picture::Recorded());
    if (const auto programs = renderer.ProgramsToSave()) platform::Data().Write(LinkedPrograms, *programs);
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
