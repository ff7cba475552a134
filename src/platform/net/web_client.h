// Web requests, off the main thread: http and https only, certificates checked, bounded in time and size.
#pragma once

#include <functional>
#include <memory>

#include "engine/base/ref.h"
#include "platform/net/web_request.h"

namespace engine {
class WorkerPool;
}

namespace platform {

class WebClient {
 public:
  WebClient();
  // Abandons what is under way.
  ~WebClient();

  // `done` runs once, at the start of a later frame, unless `owner` is gone by then.
  void Send(const engine::Entity& owner, WebRequest request, std::function<void(WebResponse)> done);

 private:
  // Downloads wait in a line of their own, so that a long one never holds up a call to the backend.
  std::unique_ptr<engine::WorkerPool> _gets;
  std::unique_ptr<engine::WorkerPool> _posts;
};

// The web client of the running game.
WebClient& Web();

}  // namespace platform
