/*
 * Speaks HTTP over bare loopback sockets, so that a test decides which bytes go out and when.
 * Receive gathers what arrives in one buffer, and Take cuts a single answer from its front,
 * leaving any surplus for the next call. TakeSome goes past that buffer and discards its bytes, so
 * an answer it has bitten into can no longer be read whole. HeldConnections keeps many such
 * clients open and feeds half of them from one thread.
 */
#include "support/raw_connection.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <stdexcept>

namespace tests {

using Clock = std::chrono::steady_clock;

RawConnection::RawConnection(const std::string& port, int receiveBuffer) : _socket(socket(AF_INET, SOCK_STREAM, 0)) {
  // Before connecting, so that the window offered at the start is no larger.
  if (receiveBuffer > 0) setsockopt(_socket, SOL_SOCKET, SO_RCVBUF, &receiveBuffer, sizeof receiveBuffer);
  sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(std::stoi(port)), .sin_addr = {htonl(INADDR_LOOPBACK)}};
  if (connect(_socket, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
    // The destructor does not run for an object whose constructor throws, so the socket is closed
    // here.
    close(_socket);
    throw std::runtime_error("cannot connect");
  }
}

RawConnection::~RawConnection() { close(_socket); }

bool RawConnection::Send(std::string_view bytes) const {
  // MSG_NOSIGNAL turns a write to a closed connection into an error, and so into false, where
  // SIGPIPE would end the test program.
  return send(_socket, bytes.data(), bytes.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(bytes.size());
}

RawConnection::Answer RawConnection::Read(std::chrono::milliseconds patience) {
  return Take(Clock::now() + patience, true);
}

RawConnection::Answer RawConnection::ReadHead(std::chrono::milliseconds patience) {
  return Take(Clock::now() + patience, false);
}

// Takes nothing until the whole of what it reads has arrived.
RawConnection::Answer RawConnection::Take(Clock::time_point deadline, bool withBody) {
  std::size_t headerEnd = std::string::npos;
  while ((headerEnd = _received.find("\r\n\r\n")) == std::string::npos) {
    // On a timeout the bytes so far stay in the buffer, and a later call carries on from them.
    if (!Receive(deadline)) return {};
  }
  // In "HTTP/1.1 200 OK" the status follows nine characters, so it stands at 9 to 11. The header
  // keeps its closing blank line, hence the 4.
  Answer answer{.Status = std::stoi(_received.substr(9, 3)), .Header = _received.substr(0, headerEnd + 4)};
  std::string lower = answer.Header;
  // Header names may come in any case. Lowering them keeps every position, and the original
  // spelling stays in the answer.
  std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return std::tolower(c); });
  const auto length = lower.find("content-length: ");
  std::size_t bodySize = 0;
  // The name with its colon and space is 16 characters long, and stoul stops at the line's end.
  // Without this header the body counts as empty.
  if (withBody && length != std::string::npos) bodySize = std::stoul(lower.substr(length + 16));
  while (_received.size() < headerEnd + 4 + bodySize) {
    if (!Receive(deadline)) return {};
  }
  answer.Body = _received.substr(headerEnd + 4, bodySize);
  _received.erase(0, headerEnd + 4 + bodySize);
  return answer;
}

bool RawConnection::AwaitClose(std::chrono::milliseconds patience) {
  const auto deadline = Clock::now() + patience;
  while (Receive(deadline)) {
  }
  // Receive also gives false when the time runs out, so the end of the loop alone does not prove a
  // close.
  return _closed;
}

void RawConnection::TakeSome(std::size_t bytes) {
  char some[65536];
  const ssize_t size = recv(_socket, some, std::min(bytes, sizeof some), MSG_DONTWAIT);
  if (size < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)) return;
  // A socket reports its error once and later reads give 0, so a reset seen earlier must not be
  // overwritten.
  _reset = _reset || (size < 0 && errno == ECONNRESET);
  _closed = _closed || size <= 0;
}

bool RawConnection::IsHeldOpen() const {
  tcp_info info{};
  socklen_t size = sizeof info;
  // The kernel leaves the established state as soon as the server's close arrives, even with data
  // still unread, so nothing needs to be read to find out.
  return getsockopt(_socket, IPPROTO_TCP, TCP_INFO, &info, &size) == 0 && info.tcpi_state == TCP_ESTABLISHED;
}

bool RawConnection::Receive(Clock::time_point deadline) {
  // The deadline is a fixed moment, so calls in a loop share one patience: of 3000 ms with 1200
  // gone, poll waits at most 1800.
  const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
  pollfd ready{.fd = _socket, .events = POLLIN};
  // With no time left it still takes what has already arrived.
  if (left < 0 || poll(&ready, 1, static_cast<int>(left)) <= 0) return false;
  char bytes[65536];
  const ssize_t size = recv(_socket, bytes, sizeof bytes, 0);
  _reset = size < 0 && errno == ECONNRESET;
  _closed = size <= 0;
  if (_closed) return false;
  _received.append(bytes, size);
  return true;
}

std::string HeaderValue(const RawConnection::Answer& answer, std::string_view name) {
  // The line break in front keeps "Length" from matching inside "Content-Length". The name must be
  // spelled as the server sends it.
  const auto start = answer.Header.find(std::string("\r\n") + std::string(name) + ": ");
  if (start == std::string::npos) return {};
  // The 4 covers the line break, colon and space: "Date" found at 15 has its value at 23.
  const auto value = start + name.size() + 4;
  return answer.Header.substr(value, answer.Header.find("\r\n", value) - value);
}

HeldConnections::HeldConnections(const std::string& port, int count) {
  // Even numbers go idle and odd ones slow, so a count of 5 gives three idle and two slow.
  for (int client = 0; client < count; ++client)
    (client % 2 == 0 ? _idle : _slow).push_back(std::make_unique<RawConnection>(port));
  _dribble = std::jthread([this] {
    const std::string request =
        "POST /api/GetRemoteSettings HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: 2\r\n\r\n{}";
    for (std::size_t at = 0; _holding && at < request.size(); ++at) {
      for (const auto& client : _slow) client->Send(request.substr(at, 1));
      // Twenty naps of 50 ms make the second between bytes, yet let the thread notice the end
      // within about one nap.
      for (int tick = 0; _holding && tick < 20; ++tick) std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
  });
}

HeldConnections::~HeldConnections() {
  // Cleared before the join, which would otherwise last until the whole request is sent, over a
  // minute at this pace.
  _holding = false;
  _dribble.join();
}

}  // namespace tests
