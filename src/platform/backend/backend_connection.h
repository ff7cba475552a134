// The game's line to its backend (docs/server.md): one inside this process, or the server that the settings name.
//
// Calls reach the backend one after another, in the order they were made. Each `done` runs once, at the start of a
// later frame, unless `owner` is gone by then. Two sign-ins are kept, the player's and the device's, and renewed when
// their ticket has expired.
#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "engine/base/ref.h"

namespace engine {
class WorkerPool;
}

namespace platform {

struct AppSettings;
struct BackendAnswer;
class WebClient;

class BackendConnection {
 public:
  using Done = std::function<void(const BackendAnswer&)>;

  BackendConnection(const AppSettings& settings, const std::filesystem::path& dataFolder, WebClient& web);
  // Gives the calls under way a moment to arrive: the last of them may be the save made on quitting.
  ~BackendConnection();

  // An operation that needs no ticket.
  void Call(const engine::Entity& owner, std::string operation, const nlohmann::json& body, Done done);
  // One of the Login operations. When it succeeds, that account is the player's from then on.
  void SignInPlayer(const engine::Entity& owner, std::string operation, const nlohmann::json& body, Done done);
  void CallAsPlayer(const engine::Entity& owner, std::string operation, const nlohmann::json& body, Done done);
  // Signs in silently when need be, to an account of this device that has nothing to do with the arcade.
  void CallAsDevice(const engine::Entity& owner, std::string operation, const nlohmann::json& body, Done done);

  // Addresses of public files. Web() can fetch them wherever the backend runs.
  std::string PromotionUrl() const { return _url + "/xpromo/"; }
  const std::string& SocialGraphUrl() const { return _socialGraphUrl; }

  std::chrono::milliseconds Timeout = std::chrono::seconds(10);

 private:
  class Line;
  enum class Caller { Nobody, NewPlayer, Player, Device };

  void Enqueue(const engine::Entity& owner, Caller caller, std::string operation, const nlohmann::json& body,
               Done done);

  std::string _url;
  std::string _socialGraphUrl;
  std::unique_ptr<Line> _line;
  std::unique_ptr<engine::WorkerPool> _worker;
};

// The connection of the running game.
BackendConnection& Backend();

}  // namespace platform
