// The two ways to a backend: inside this process, or over HTTP(S). Both block, so they run on worker threads;
// game code goes through Backend() instead.
#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <mutex>
#include <stop_token>

#include "backend/protocol/message.h"
#include "platform/net/web_request.h"

namespace backend {
class Service;
}

namespace platform {

struct BackendRequest {
  backend::Request Message;
  std::chrono::sys_seconds AskedAt;  // By the game's wall clock, which a backend in this process follows.
  std::chrono::milliseconds Timeout;
};

class BackendTransport {
 public:
  virtual ~BackendTransport() = default;
  // From one thread at a time.
  virtual WebResponse Post(const BackendRequest& request, std::stop_token stop) = 0;
};

class HttpTransport : public BackendTransport {
 public:
  explicit HttpTransport(std::string serverUrl) : _serverUrl(std::move(serverUrl)) {}
  WebResponse Post(const BackendRequest& request, std::stop_token stop) override;

 private:
  std::string _serverUrl;
};

// Opens its database at the first request, so that it does not delay the first frame.
class InProcessTransport : public BackendTransport {
 public:
  InProcessTransport(std::filesystem::path dataFolder, std::filesystem::path promotionFolder);
  ~InProcessTransport() override;

  WebResponse Post(const BackendRequest& request, std::stop_token stop) override;
  // A public file; from any thread.
  WebResponse Get(std::string_view pathAndQuery);

 private:
  template <class Question>
  WebResponse Ask(Question question);
  backend::Service& Opened();

  std::filesystem::path _dataFolder;
  std::filesystem::path _promotionFolder;
  std::chrono::sys_seconds _now;
  std::mutex _opening;
  std::unique_ptr<backend::Service> _service;
};

}  // namespace platform
