// A promotion server on loopback with two games, and the module's demo scene to play against it.
#pragma once

#include <csignal>
#include <nlohmann/json.hpp>

#include "online/analytics/analytics_controller.h"
#include "platform/analytics/analytics_log.h"
#include "platform/device/recording_desktop.h"
#include "support/game_test.h"
#include "support/server_process.h"
#include "xpromo/demo/example_scene.h"
#include "xpromo/module/velno_cross_promo.h"

namespace tests {

class PromoTest : public GameTest {
 protected:
  using json = nlohmann::json;

  PromoTest() {
    Configuration = {{"promoGameData", json::array({PublishGame("egg", "Egg Run"), PublishGame("moon", "Moon Hop")})}};
    Global = PublishGame("cup", "Comet Cup");
    Global["largeImage"] = Publish("cup", "image", "large.jpg");
    PublishConfigurations();
    Options.Platform.Server = Server.Url();
  }

  void Serve(const std::string& path, std::string_view bytes) { Folder.Write("server/xpromo/" + path, bytes); }

  void PublishConfigurations() {
    Serve("starhand/starhand.json", Configuration.dump());
    Serve("global.json", Global.dump());
  }

  // Serves a fixture under a name that is this game's own, and returns that name.
  std::string Publish(const std::string& folder, const std::string& kind, const std::string& fixture,
                      const std::string& prefix = "-") {
    const std::string name = folder + prefix + fixture;
    Serve(folder + "/" + kind + "/" + name, ReadFile(Fixture("xpromo/" + fixture)));
    return name;
  }

  json PublishGame(const std::string& folder, const std::string& name) {
    json game = {{"folderName", folder},
                 {"appName", name},
                 {"androidUrl", "https://store.example/" + folder},
                 {"androidBundleId", "org.example." + folder},
                 {"videoClip", Publish(folder, "video", "clip.mp4")},
                 {"videoPreviewImage", Publish(folder, "image", "preview.jpg")},
                 {"bannerImage", Publish(folder, "image", "banner.jpg")},
                 {"iconImage", Publish(folder, "image", "icon.jpg")}};
    for (const std::string n : {"1", "2", "3", "4"}) game["screenshot" + n] = Publish(folder, "image", "shot.jpg", n);
    return game;
  }

  // Starts the demo scene in place of the game, and lets the downloads finish.
  void LaunchDemo(std::function<void(xpromo::VelnoCrossPromo&)> change = [](auto&) {}) {
    Options.Scenes = [change](std::string_view) {
      return [change](engine::Scene& scene) {
        change(xpromo::BuildExampleScene(scene, [](std::string_view key) { return core::Tr(key); }));
      };
    };
    Launch();
    Game->Wait(0.2);
    online::AnalyticsController::RegisterVCPDelegates();
  }

  // Long enough for any view to settle, and for the drawer to fold out.
  void TapAndWait(std::string_view name) {
    Game->Tap(name);
    Game->Wait(0.8);
  }

  // The module's events so far, less their common prefix, each with its game if it names one.
  static std::vector<std::string> Events() {
    constexpr std::string_view Prefix = "crosspromo_";
    std::vector<std::string> events;
    for (const auto& [service, name, parameters] : platform::Analytics().Read()) {
      if (service != "app" || !name.starts_with(Prefix)) continue;
      events.push_back(name.substr(Prefix.size()));
      if (parameters.contains("game_id")) events.back() += " " + std::get<std::string>(parameters.at("game_id"));
    }
    return events;
  }

  static const std::vector<std::string>& Opened() { return platform::Recorded().OpenedUrls; }
  json& GameEntry(int index) { return Configuration["promoGameData"][index]; }

  ServerProcess Server{Folder.Path() / "server"};
  json Configuration, Global;
};

}  // namespace tests
