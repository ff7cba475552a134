// Puts a backend on a TCP port: POST /api/OPERATION and GET for public files, nothing else.
// It speaks plain HTTP; TLS is the job of a proxy in front of it (docs/server.md).
#pragma once

#include <memory>
#include <string>

namespace httplib {
class Server;
}

namespace backend {

class Service;

class HttpFront {
 public:
  explicit HttpFront(Service& service);
  ~HttpFront();

  // Port 0 takes any free one. Returns the port; throws std::runtime_error when it cannot be had.
  int Bind(const std::string& host, int port);
  // Serves until Stop is called from another thread, then finishes the requests under way.
  bool Serve();
  // False when Serve is not running, so there was nothing to stop.
  bool Stop();

 private:
  std::unique_ptr<httplib::Server> _server;
  int _socket = -1;
};

}  // namespace backend
