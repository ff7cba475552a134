// TCP connections to a server on loopback that send exactly the bytes they are given, as a hostile client
// would: for requests that a well-behaved client library cannot make, and for clients that are slow or idle.
#pragma once

#include <atomic>
#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace tests {

class RawConnection {
 public:
  struct Answer {
    int Status = 0;  // 0 when none came
    std::string Header;
    std::string Body;
  };

  // Throws std::runtime_error when it cannot connect. A `receiveBuffer` of bytes keeps the client's window that
  // small, as a slow reader's may be; 0 leaves the system's.
  explicit RawConnection(const std::string& port, int receiveBuffer = 0);
  ~RawConnection();
  RawConnection(const RawConnection&) = delete;
  RawConnection& operator=(const RawConnection&) = delete;

  // False once the server has closed the connection.
  bool Send(std::string_view bytes) const;
  // The next answer, read by its Content-Length.
  Answer Read(std::chrono::milliseconds patience = std::chrono::seconds(3));
  // The next answer's head alone, as the answer to a HEAD has no body whatever its Content-Length says.
  Answer ReadHead(std::chrono::milliseconds patience = std::chrono::seconds(3));
  // Whether the server closes the connection within the time, with or without a last answer.
  bool AwaitClose(std::chrono::milliseconds patience);
  // Reads at most `bytes` of what has arrived, as a slow reader would.
  void TakeSome(std::size_t bytes);
  // Whether the server still holds the connection open, though what it sent before closing or resetting it may
  // not all be read yet.
  bool IsHeldOpen() const;
  // Whether the server reset the connection, not closed it.
  bool WasReset() const { return _reset; }

 private:
  Answer Take(std::chrono::steady_clock::time_point deadline, bool withBody);
  bool Receive(std::chrono::steady_clock::time_point deadline);

  int _socket;
  std::string _received;
  bool _closed = false;
  bool _reset = false;
};

// A header line's value, or nothing.
std::string HeaderValue(const RawConnection::Answer& answer, std::string_view name);

// `count` connections held open for as long as this object lives: half of them idle, the other half sending a
// request a byte a second.
class HeldConnections {
 public:
  HeldConnections(const std::string& port, int count);
  ~HeldConnections();

 private:
  std::vector<std::unique_ptr<RawConnection>> _idle;
  std::vector<std::unique_ptr<RawConnection>> _slow;
  std::atomic<bool> _holding = true;
  std::jthread _dribble;
};

}  // namespace tests
