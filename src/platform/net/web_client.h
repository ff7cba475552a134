// Web requests, off the main thread: http and https only, certificates checked, bounded in time and size.
#pragma once

#include <functional>
#include <memory>
#include <stop_token>
#include <string_view>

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

  // Requests for addresses below `origin` never reach the network: `answer` gets their path, on a worker thread.
  // Call it before the first request.
  void AnswerLocally(std::string origin, std::function<WebResponse(std::string_view path)> answer);

 private:
  WebResponse Fetch(const WebRequest& request, std::stop_token stop) const;

  std::string _localOrigin;
  std::function<WebResponse(std::string_view)> _answerLocally;
  std::unique_ptr<engine::WorkerPool> _workers;
};

// The web client of the running game.
WebClient& Web();

}  // namespace platform
