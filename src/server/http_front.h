// Puts a backend on a TCP port: POST /api/OPERATION and GET for public files, nothing else.
// It speaks plain HTTP/1.1; TLS is the job of a proxy in front of it (docs/server.md).
//
// A few threads read the connections, each its own share, and send what the workers leave unsent, so a slow
// or idle client holds no more than its buffers, and a large body goes to a file as it arrives; a complete
// request goes to a pool of workers that run the backend and send its answer. Each connection has deadlines and
// a least pace at which its answer must be taken, and their number is bounded, in all and for each address;
// docs/server.md lists the limits. The answers themselves are front_answers.h, and who is asking, each address's
// share of the connections and how fast a refusal goes is front_pacing.h.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace backend {

class Service;

class HttpFront {
 public:
  // A large body is kept in an unnamed file in `bodyFolder` while it arrives.
  HttpFront(Service& service, std::filesystem::path bodyFolder);
  ~HttpFront();

  // Port 0 takes any free one. Returns the port; throws std::runtime_error when it cannot be had.
  int Bind(const std::string& host, int port);
  // Serves until Stop is called from another thread, then finishes the requests under way.
  bool Serve();
  // False when Serve is not running, so there was nothing to stop.
  bool Stop();

 private:
  class Front;
  std::unique_ptr<Front> _front;
};

}  // namespace backend
