#include "server/http_front.h"

#include <arpa/inet.h>
#include <linux/sockios.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <spdlog/spdlog.h>
#include <sys/epoll.h>
#include <sys/eventfd.h>
#include <sys/ioctl.h>
#include <sys/sendfile.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <thread>
#include <unordered_map>
#include <vector>

#include "backend/protocol/address_key.h"
#include "backend/service.h"
#include "server/front_answers.h"
#include "server/front_bodies.h"
#include "server/front_pacing.h"
#include "server/http_message.h"

namespace backend {
namespace {

using front::Answer;
using front::CloseFile;
using front::Refused;
using front::SpilledBody;
using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

// A worker may wait on the passphrase hashers, so there are more workers than can wait there.
constexpr std::size_t Workers = 64;
// Reading and sending on many connections is mostly system calls; a few loops keep one core from bounding it.
constexpr std::size_t Loops = 4;
constexpr std::size_t MaxConnections = 1000;
// Between requests on one connection, and before the first.
constexpr auto IdleTimeout = 5s;
// From a request's first byte to the end of its head, and to the end of its body.
constexpr auto HeadTimeout = 10s;
constexpr auto RequestTimeout = 60s;
// A client must take an answer at least this fast, over the last window, as far as its side acknowledges it: a
// slow reader keeps its connection as long as this rule says, and not as long as the kernel's buffers last. The
// pace is looked at every step, the first a step after the answer begins.
constexpr std::uint64_t LeastBytesASecond = 240;
constexpr auto PaceStep = 5s;
constexpr std::size_t PaceSteps = 6;  // a window of 30 s
// After the last answer, what the client still sends is read and dropped for a moment, so that closing does
// not reset the connection before the client has read that answer.
constexpr auto LingerTime = 2s;
constexpr auto StopTimeout = 10s;
constexpr auto SweepInterval = 100ms;
constexpr std::size_t ReadBytes = 64 * 1024;
constexpr std::size_t FileBytesPerSend = 1 << 20;
constexpr std::uint64_t ListenerId = 0;
constexpr std::uint64_t WakeId = 1;
constexpr std::string_view ApiPath = "/api/";
constexpr std::string_view TicketPrefix = "Bearer ";
constexpr std::string_view ShareTaken = "this address has too many connections; try again in a moment";

class Loop;

// A complete request on its way to a worker, or the head of one whose ticket is checked before its body is read.
struct Exchange {
  Loop* Home = nullptr;  // which answers it
  std::uint64_t Connection = 0;
  int Socket = -1;
  http::RequestHead Head;
  std::string Body;  // what of it is not in the file
  SpilledBody Spilled;
  std::string Address;
  bool TicketOnly = false;
};

// A POST to an operation, whose body is kept; any other request's body is read and dropped.
bool IsOperation(const http::RequestHead& head) { return head.Method == "POST" && head.Path.starts_with(ApiPath); }

std::string_view OperationOf(const http::RequestHead& head) {
  return std::string_view(head.Path).substr(ApiPath.size());
}

std::string TicketOf(const http::RequestHead& head) {
  if (!head.Authorization.starts_with(TicketPrefix)) return {};
  return head.Authorization.substr(TicketPrefix.size());
}

// What the request's body may hold, known from its head.
Service::Admission Admit(const Service& service, const http::RequestHead& head) {
  if (!IsOperation(head)) return {MaxRequestBytes};
  return service.Admit(OperationOf(head));
}

// The backend's answer, marked when it tells the client to come back later: Busy, and the limits that make an
// address or a name wait.
Answer FromBackend(const Response& response, http::Persistence persistence) {
  Answer answer = front::Whole(response, persistence);
  answer.TurnedAway = response.Status == 503 || response.Status == 429;
  return answer;
}

// POST at /api/, GET and HEAD elsewhere; a method that HTTP knows is refused with the ones that the path takes,
// any other as one the server does not implement.
std::optional<http::Rejection> MethodRefusal(const http::RequestHead& head) {
  constexpr std::string_view Known[] = {"GET", "HEAD", "POST", "PUT", "DELETE", "CONNECT", "OPTIONS", "TRACE", "PATCH"};
  if (std::ranges::find(Known, head.Method) == std::end(Known))
    return http::Rejection{501, "POST JSON to /api/OPERATION, or GET a file"};
  const bool api = head.Path.starts_with(ApiPath);
  if (api && head.Method == "POST") return std::nullopt;
  if (!api && head.Path.starts_with('/') && (head.Method == "GET" || head.Method == "HEAD")) return std::nullopt;
  // The server as a whole, for OPTIONS *, and a tunnel to anywhere, for CONNECT.
  std::string allow = "GET, HEAD, POST";
  if (head.Path.starts_with('/')) allow = api ? "POST" : "GET, HEAD";
  return http::Rejection{405, "POST JSON to /api/OPERATION, or GET a file", std::move(allow)};
}

// Before the body: nothing to send when the ticket signs a player in, else the refusal, after which the
// connection closes, for the body is left unread.
Answer CheckTicket(Service& service, const http::RequestHead& head) {
  const auto refusal = service.RefuseTicket(TicketOf(head));
  if (!refusal) return {.Admitted = true};
  return FromBackend(*refusal, http::Persistence::Close);
}

Answer Handle(Service& service, Exchange& exchange) {
  const http::RequestHead& head = exchange.Head;
  if (head.Method != "POST") return front::ServeGet(service, head);
  if (exchange.TicketOnly) return CheckTicket(service, head);
  std::string body = std::move(exchange.Body);
  if (!exchange.Spilled.Restore(body)) {
    spdlog::error("cannot read back the body of a request to {}", head.Path);
    return Refused({500, "the server failed; the cause is in its log"});
  }
  if (!head.ContentEncoding.empty()) {
    auto decoded = http::Decode(head.ContentEncoding, body, service.Admit(OperationOf(head)).MaxBytes);
    if (const auto* rejection = std::get_if<http::Rejection>(&decoded)) return Refused(*rejection);
    body = std::move(std::get<std::string>(decoded));
  }
  Request request{std::string(OperationOf(head)), std::move(body), TicketOf(head), std::move(exchange.Address)};
  return FromBackend(service.Post(request), http::PersistenceOf(head));
}

// What the backend can answer without a worker, such as a sign-in in a crowd that it turns away.
std::optional<Answer> AnswerAtOnce(const Service& service, const http::RequestHead& head, const std::string& player) {
  if (!IsOperation(head)) return std::nullopt;
  const auto response = service.AnswerAtOnce(OperationOf(head), player);
  if (!response) return std::nullopt;
  return FromBackend(*response, http::PersistenceOf(head));
}

// What the loops share: the listening socket, the workers' queue and the count of open connections.
struct Shared {
  Shared(Service& service, std::filesystem::path bodyFolder) : Backend(service), BodyFolder(std::move(bodyFolder)) {}

  void Queue(Exchange exchange) {
    {
      const std::scoped_lock lock(WorkMutex);
      Work.push_back(std::move(exchange));
    }
    WorkArrived.notify_one();
  }

  Service& Backend;
  const std::filesystem::path BodyFolder;
  int Listener = -1;
  std::atomic<bool> Stopping = false;
  // Across every loop, so that the bound is the server's.
  std::atomic<std::size_t> Connections = 0;
  // Connections turned away that are told so before they close, outside the bound above but bounded as well.
  std::atomic<std::size_t> Refusing = 0;
  front::ConnectionShares Shares;
  front::RefusalCounts Refusals;

  std::mutex WorkMutex;
  std::condition_variable WorkArrived;
  std::deque<Exchange> Work;
  bool WorkersStop = false;
};

// One thread with its own connections and epoll set. Every loop accepts its own: the kernel wakes one of them
// for each new connection, so that accepting neither waits on one thread nor costs a hand-over.
class Loop {
 public:
  Loop(Shared& shared, bool first) : _shared(shared), _first(first) {}

  ~Loop() {
    for (const int descriptor : {_epoll, _wake}) {
      if (descriptor >= 0) close(descriptor);
    }
  }

  bool Open() {
    _epoll = epoll_create1(EPOLL_CLOEXEC);
    _wake = eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
    if (_epoll < 0 || _wake < 0) return false;
    Listen();
    Watch(_wake, WakeId, EPOLLIN, EPOLL_CTL_ADD);
    return true;
  }

  // Until the server stops and this loop's requests under way are answered; false when epoll failed.
  bool Run() {
    std::optional<Clock::time_point> stopBy;
    auto nextSweep = Clock::now() + SweepInterval;
    while (true) {
      if (_shared.Stopping && !stopBy) stopBy = BeginStopping();
      if (stopBy && (_connections.empty() || Clock::now() > *stopBy)) return true;
      epoll_event events[256];
      const int count = epoll_wait(_epoll, events, std::size(events), 50);
      if (count < 0 && errno != EINTR) return false;
      for (int at = 0; at < count; ++at) Dispatch(events[at]);
      if (const auto now = Clock::now(); now >= nextSweep) {
        Sweep(now);
        nextSweep = now + SweepInterval;
      }
      Forget();
    }
  }

  // After the workers have finished: what is left is closed.
  void Close() {
    for (auto& [id, connection] : _connections) Drop(connection);
    Forget();
    for (Answer& answer : Take(_answers)) CloseFile(answer);
  }

  void Wake() {
    const std::uint64_t one = 1;
    [[maybe_unused]] const auto written = write(_wake, &one, sizeof one);
  }

  // From a worker's thread.
  void Return(Answer answer) {
    {
      const std::scoped_lock lock(_handMutex);
      _answers.push_back(std::move(answer));
    }
    Wake();
  }

 private:
  enum class State { Waiting, Reading, Working, Pausing, Writing, Lingering };

  struct Connection {
    std::uint64_t Id = 0;
    int Socket = -1;  // -1 once dropped
    std::string Address;
    std::string Player;     // the address that the request names, from the proxy
    std::string Share;      // the network whose share of the connections this one counts in; empty for none
    bool Refusing = false;  // turned away, and so outside the server's bound
    State Is = State::Waiting;
    Clock::time_point Deadline;
    Clock::time_point Started;  // the request's first byte
    std::string Arrived;
    std::size_t At = 0;  // what lies before has been read as requests
    std::size_t Scanned = 0;
    std::optional<http::RequestHead> Head;
    std::optional<http::BodyReader> Body;
    bool KeepsBody = false;
    bool Admitted = false;  // by its ticket, when that is checked before the body
    SpilledBody Spilled;
    bool Continued = false;
    bool HungUp = false;  // while at a worker
    Answer Out;
    std::uint64_t Handed = 0;                            // of the answer, to the kernel
    std::size_t Steps = 0;                               // of the answer's pace, looked at
    std::array<std::uint64_t, PaceSteps + 1> TakenAt{};  // at each of the last steps, by the step's number
  };

  template <typename Item>
  std::vector<Item> Take(std::vector<Item>& items) {
    const std::scoped_lock lock(_handMutex);
    return std::exchange(items, {});
  }

  void Watch(int descriptor, std::uint64_t id, std::uint32_t events, int operation = EPOLL_CTL_MOD) {
    epoll_event event{.events = events, .data = {.u64 = id}};
    epoll_ctl(_epoll, operation, descriptor, &event);
  }

  void Listen() { Watch(_shared.Listener, ListenerId, EPOLLIN | EPOLLEXCLUSIVE, EPOLL_CTL_ADD); }

  void Dispatch(const epoll_event& event) {
    if (event.data.u64 == ListenerId) {
      Accept();
      return;
    }
    if (event.data.u64 == WakeId) {
      std::uint64_t count = 0;
      [[maybe_unused]] const auto read = ::read(_wake, &count, sizeof count);
      for (Answer& answer : Take(_answers)) Deliver(std::move(answer));
      return;
    }
    const auto found = _connections.find(event.data.u64);
    if (found == _connections.end() || found->second.Socket < 0) return;
    Connection& connection = found->second;
    if (event.events & (EPOLLERR | EPOLLHUP)) {
      if (connection.Is != State::Working) {
        Drop(connection);
        return;
      }
      // A worker may be sending on the socket, so it stays open, and its number taken, until the answer is back.
      epoll_ctl(_epoll, EPOLL_CTL_DEL, connection.Socket, nullptr);
      connection.HungUp = true;
      return;
    }
    if ((event.events & EPOLLIN) && connection.Is != State::Working && connection.Is != State::Writing) {
      Read(connection);
      return;
    }
    if ((event.events & EPOLLOUT) && connection.Is == State::Writing) Write(connection);
  }

  void Accept() {
    while (!_shared.Stopping) {
      sockaddr_storage peer{};
      socklen_t size = sizeof peer;
      const int socket =
          accept4(_shared.Listener, reinterpret_cast<sockaddr*>(&peer), &size, SOCK_NONBLOCK | SOCK_CLOEXEC);
      if (socket < 0) {
        if (errno == EINTR || errno == ECONNABORTED) continue;
        // Out of descriptors: the sweep listens again in a moment.
        if (errno != EAGAIN && errno != EWOULDBLOCK) {
          epoll_ctl(_epoll, EPOLL_CTL_DEL, _shared.Listener, nullptr);
          _acceptPaused = true;
        }
        return;
      }
      const int on = 1;
      setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
      std::string address = front::AddressOf(peer);
      // Behind the proxy the address is known only from a request's head.
      std::string share = front::IsLoopback(address) ? std::string() : NetworkKey(address);
      if (_shared.Connections.fetch_add(1) >= MaxConnections) {
        _shared.Connections.fetch_sub(1);
        TurnAway(socket, std::move(address), "the server has too many connections; try again in a moment");
        continue;
      }
      if (!share.empty() && !_shared.Shares.Take(share)) {
        _shared.Connections.fetch_sub(1);
        TurnAway(socket, std::move(address), ShareTaken);
        continue;
      }
      Connection& connection = Open(socket, std::move(address));
      connection.Share = std::move(share);
    }
  }

  Connection& Open(int socket, std::string address) {
    const std::uint64_t id = _nextId++;
    Connection& connection = _connections[id];
    connection.Id = id;
    connection.Socket = socket;
    connection.Address = std::move(address);
    connection.Deadline = Clock::now() + IdleTimeout;
    Watch(socket, id, EPOLLIN, EPOLL_CTL_ADD);
    return connection;
  }

  // Answers 503 and closes without a reset: what the client sent meanwhile is read and dropped for a moment, as
  // after a last answer. Beyond a bound of such connections they are closed at once.
  void TurnAway(int socket, std::string address, std::string_view why) {
    const Answer busy = Refused({503, std::string(why)});
    if (_shared.Refusing.fetch_add(1) >= MaxConnections) {
      _shared.Refusing.fetch_sub(1);
      [[maybe_unused]] const auto sent = send(socket, busy.Bytes.data(), busy.Bytes.size(), MSG_NOSIGNAL);
      close(socket);
      return;
    }
    Connection& connection = Open(socket, std::move(address));
    connection.Refusing = true;
    Send(connection, busy);
  }

  void Read(Connection& connection) {
    char bytes[ReadBytes];
    const ssize_t size = recv(connection.Socket, bytes, sizeof bytes, 0);
    if (size < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)) return;
    if (size <= 0) {
      Drop(connection);
      return;
    }
    if (connection.Is == State::Lingering) return;
    connection.Arrived.append(bytes, size);
    Advance(connection);
  }

  // Reads what has arrived as far as it goes: the next request's head, then its body.
  void Advance(Connection& connection) {
    std::string& arrived = connection.Arrived;
    if (connection.Is == State::Waiting) {
      // An empty line or two may stand between requests.
      while (connection.At < arrived.size() && (arrived[connection.At] == '\r' || arrived[connection.At] == '\n'))
        ++connection.At;
      if (connection.At == arrived.size()) {
        Compact(connection);
        return;
      }
      connection.Is = State::Reading;
      connection.Started = Clock::now();
      connection.Deadline = connection.Started + HeadTimeout;
      connection.Scanned = connection.At;
    }
    if (connection.Is != State::Reading) return;

    if (!connection.Head) {
      const std::size_t end = http::HeadEnd(arrived, connection.Scanned);
      if (end == std::string::npos) {
        if (arrived.size() - connection.At > http::MaxHeadBytes)
          Reject(connection, {431, "the request's header is too large"});
        return;
      }
      auto head = http::ParseHead(std::string_view(arrived).substr(connection.At, end - connection.At));
      if (const auto* rejection = std::get_if<http::Rejection>(&head)) {
        Reject(connection, *rejection);
        return;
      }
      if (auto refusal = MethodRefusal(std::get<http::RequestHead>(head))) {
        Reject(connection, *refusal);
        return;
      }
      connection.Head = std::move(std::get<http::RequestHead>(head));
      connection.Player = front::PlayerAddress(connection.Address, *connection.Head);
      if (!CountShare(connection)) return;
      const Service::Admission admission = Admit(_shared.Backend, *connection.Head);
      connection.Body.emplace(*connection.Head, admission.MaxBytes);
      connection.KeepsBody = IsOperation(*connection.Head);
      connection.Admitted = !admission.TicketFirst;
      connection.Continued = false;
      connection.At = end;
      connection.Deadline = connection.Started + RequestTimeout;
    }

    const auto progress = connection.Body->Take(arrived, connection.At);
    if (const auto* rejection = std::get_if<http::Rejection>(&progress)) {
      Reject(connection, *rejection);
      return;
    }
    if (!connection.KeepsBody) {
      front::GiveBack(connection.Body->Body());
    } else if (!connection.Spilled.Keep(connection.Body->Body(), _shared.BodyFolder)) {
      spdlog::error("cannot keep a request's body in {}", _shared.BodyFolder.string());
      Reject(connection, {500, "the server failed; the cause is in its log"});
      return;
    }
    // What arrived before is read, whatever its length, but no more until the ticket signs a player in.
    if (!connection.Admitted) {
      CheckTicket(connection);
      return;
    }
    if (std::get<http::BodyReader::Progress>(progress) == http::BodyReader::Progress::More) {
      if (connection.Head->ExpectsContinue && !connection.Continued) {
        constexpr std::string_view Continue = "HTTP/1.1 100 Continue\r\n\r\n";
        [[maybe_unused]] const auto sent = send(connection.Socket, Continue.data(), Continue.size(), MSG_NOSIGNAL);
        connection.Continued = true;
      }
      Compact(connection);
      return;
    }

    if (auto answer = AnswerAtOnce(_shared.Backend, *connection.Head, connection.Player)) {
      EndRequest(connection);
      Compact(connection);
      Reply(connection, std::move(*answer));
      return;
    }
    Exchange exchange{this,
                      connection.Id,
                      connection.Socket,
                      std::move(*connection.Head),
                      std::move(connection.Body->Body()),
                      std::move(connection.Spilled)};
    exchange.Address = connection.Player;
    EndRequest(connection);
    HandOver(connection, std::move(exchange));
  }

  void CheckTicket(Connection& connection) {
    Exchange exchange{this, connection.Id, connection.Socket, *connection.Head};
    exchange.TicketOnly = true;
    HandOver(connection, std::move(exchange));
  }

  // To the workers; the connection waits for their answer and reads nothing meanwhile.
  void HandOver(Connection& connection, Exchange exchange) {
    connection.Is = State::Working;
    Watch(connection.Socket, connection.Id, 0);
    Compact(connection);
    _shared.Queue(std::move(exchange));
  }

  // Counts a connection from the proxy in the share of the player that its request names, which may differ from
  // one request to the next; false when that player holds its share already, and the connection is turned away.
  bool CountShare(Connection& connection) {
    if (!front::IsLoopback(connection.Address) || connection.Player == connection.Address) return true;
    std::string share = NetworkKey(connection.Player);
    if (share == connection.Share) return true;
    if (!connection.Share.empty()) _shared.Shares.Give(std::exchange(connection.Share, {}));
    if (_shared.Shares.Take(share)) {
      connection.Share = std::move(share);
      return true;
    }
    // Out of the server's bound at once, so that the connections turned away leave room for others.
    if (_shared.Refusing.fetch_add(1) < MaxConnections) {
      connection.Refusing = true;
      _shared.Connections.fetch_sub(1);
    } else {
      _shared.Refusing.fetch_sub(1);
    }
    Reject(connection, {503, std::string(ShareTaken)});
    return false;
  }

  static void Compact(Connection& connection) {
    connection.Arrived.erase(0, connection.At);
    connection.Scanned -= std::min(connection.Scanned, connection.At);
    connection.At = 0;
    // A large read taken whole by a body.
    if (connection.Arrived.empty()) front::GiveBack(connection.Arrived);
  }

  // The request under way.
  static void EndRequest(Connection& connection) {
    connection.Head.reset();
    connection.Body.reset();
    connection.Spilled = {};
  }

  void Reject(Connection& connection, const http::Rejection& rejection) {
    EndRequest(connection);
    Send(connection, Refused(rejection));
  }

  void Deliver(Answer answer) {
    const auto found = _connections.find(answer.Connection);
    if (found == _connections.end() || found->second.Socket < 0) {
      CloseFile(answer);
      return;
    }
    Connection& connection = found->second;
    if (connection.HungUp) {
      CloseFile(answer);
      Drop(connection);
      return;
    }
    // A stopping server takes no more of a request that has not reached a worker.
    if (answer.Admitted && _shared.Stopping) {
      Drop(connection);
      return;
    }
    if (answer.Admitted) {
      connection.Admitted = true;
      connection.Is = State::Reading;
      Watch(connection.Socket, connection.Id, EPOLLIN);
      Advance(connection);
      return;
    }
    EndRequest(connection);
    Reply(connection, std::move(answer));
  }

  // A refusal to an address that has had many lately waits in the sweep, reading nothing meanwhile.
  void Reply(Connection& connection, Answer answer) {
    if (!answer.TurnedAway || !_shared.Refusals.Pause(connection.Player, Clock::now())) {
      Send(connection, std::move(answer));
      return;
    }
    CloseFile(connection.Out);
    connection.Out = std::move(answer);
    connection.Is = State::Pausing;
    connection.Deadline = Clock::now() + front::RefusalPause;
    Watch(connection.Socket, connection.Id, 0);
  }

  void Send(Connection& connection, Answer answer) {
    CloseFile(connection.Out);
    connection.Out = std::move(answer);
    connection.Is = State::Writing;
    connection.Deadline = Clock::now() + PaceStep;
    connection.Handed = connection.Out.Sent;  // by a worker
    connection.Steps = 0;
    connection.TakenAt[0] = 0;
    Watch(connection.Socket, connection.Id, EPOLLOUT);
    Write(connection);
  }

  void Write(Connection& connection) {
    Answer& out = connection.Out;
    while (out.Sent < out.Bytes.size()) {
      const ssize_t sent =
          send(connection.Socket, out.Bytes.data() + out.Sent, out.Bytes.size() - out.Sent, MSG_NOSIGNAL);
      if (sent < 0 && errno == EINTR) continue;
      if (sent < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return;
      if (sent <= 0) {
        Drop(connection);
        return;
      }
      out.Sent += sent;
      connection.Handed += sent;
    }
    while (out.FileLeft > 0) {
      const ssize_t sent =
          sendfile(connection.Socket, out.File, &out.FileAt, std::min<std::uint64_t>(out.FileLeft, FileBytesPerSend));
      if (sent < 0 && errno == EINTR) continue;
      if (sent < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return;
      // Zero when the file has shrunk since its length was sent: the client must not take what came as whole.
      if (sent <= 0) {
        Drop(connection);
        return;
      }
      out.FileLeft -= sent;
      connection.Handed += sent;
    }
    CloseFile(out);
    if (_shared.Stopping) {
      Drop(connection);
      return;
    }
    if (out.Close) {
      shutdown(connection.Socket, SHUT_WR);
      connection.Is = State::Lingering;
      connection.Deadline = Clock::now() + LingerTime;
      connection.Arrived.clear();
      connection.At = connection.Scanned = 0;
      Watch(connection.Socket, connection.Id, EPOLLIN);
      return;
    }
    connection.Is = State::Waiting;
    connection.Deadline = Clock::now() + IdleTimeout;
    Watch(connection.Socket, connection.Id, EPOLLIN);
    Advance(connection);
  }

  // Whether the client has taken its answer at the least pace over the last window, or since the answer began.
  static bool KeepsPace(Connection& connection) {
    int unacknowledged = 0;
    if (ioctl(connection.Socket, SIOCOUTQ, &unacknowledged) != 0) unacknowledged = 0;
    const std::uint64_t taken =
        connection.Handed - std::min<std::uint64_t>(connection.Handed, static_cast<std::uint64_t>(unacknowledged));
    const std::size_t step = ++connection.Steps;
    const std::size_t from = step > PaceSteps ? step - PaceSteps : 0;
    connection.TakenAt[step % connection.TakenAt.size()] = taken;
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(PaceStep * (step - from)).count();
    return taken - connection.TakenAt[from % connection.TakenAt.size()] >=
           LeastBytesASecond * static_cast<std::uint64_t>(seconds);
  }

  void Drop(Connection& connection) {
    if (connection.Socket < 0) return;
    if (!connection.Share.empty()) _shared.Shares.Give(std::exchange(connection.Share, {}));
    CloseFile(connection.Out);
    epoll_ctl(_epoll, EPOLL_CTL_DEL, connection.Socket, nullptr);
    close(connection.Socket);
    connection.Socket = -1;
  }

  void Sweep(Clock::time_point now) {
    if (_acceptPaused && !_shared.Stopping) {
      _acceptPaused = false;
      Listen();
    }
    for (auto& [id, connection] : _connections) {
      if (connection.Socket < 0 || connection.Is == State::Working || now < connection.Deadline) continue;
      if (connection.Is == State::Pausing) {
        Send(connection, std::exchange(connection.Out, {}));
      } else if (connection.Is == State::Writing) {
        if (KeepsPace(connection)) {
          connection.Deadline += PaceStep;
          continue;
        }
        // Reset, for a close would leave the kernel sending what is left at the reader's pace.
        const linger abort{.l_onoff = 1, .l_linger = 0};
        setsockopt(connection.Socket, SOL_SOCKET, SO_LINGER, &abort, sizeof abort);
        Drop(connection);
      } else if (connection.Is == State::Reading) {
        Reject(connection, {408, "the request did not arrive in time"});
      } else {
        Drop(connection);
      }
    }
  }

  // Takes no new connection and no new request; what the workers have is answered.
  Clock::time_point BeginStopping() {
    if (!_acceptPaused) epoll_ctl(_epoll, EPOLL_CTL_DEL, _shared.Listener, nullptr);
    // Refuses what arrives from now on; the descriptor stays open, for the other loops, until the front goes.
    if (_first) shutdown(_shared.Listener, SHUT_RDWR);
    for (auto& [id, connection] : _connections) {
      if (connection.Is == State::Pausing) Send(connection, std::exchange(connection.Out, {}));
      if (connection.Is != State::Working && connection.Is != State::Writing) Drop(connection);
    }
    Forget();
    return Clock::now() + StopTimeout;
  }

  void Forget() {
    std::size_t counted = 0;
    std::size_t refusing = 0;
    std::erase_if(_connections, [&](const auto& entry) {
      if (entry.second.Socket >= 0) return false;
      ++(entry.second.Refusing ? refusing : counted);
      return true;
    });
    _shared.Connections.fetch_sub(counted);
    _shared.Refusing.fetch_sub(refusing);
  }

  Shared& _shared;
  const bool _first;
  int _epoll = -1;
  int _wake = -1;
  bool _acceptPaused = false;
  std::unordered_map<std::uint64_t, Connection> _connections;
  std::uint64_t _nextId = WakeId + 1;
  std::mutex _handMutex;
  std::vector<Answer> _answers;
};

}  // namespace

class HttpFront::Front {
 public:
  Front(Service& service, std::filesystem::path bodyFolder) : _shared(service, std::move(bodyFolder)) {}

  ~Front() {
    if (_shared.Listener >= 0) close(_shared.Listener);
  }

  int Bind(const std::string& host, int port) {
    const addrinfo hints{.ai_flags = AI_PASSIVE | AI_NUMERICSERV, .ai_family = AF_UNSPEC, .ai_socktype = SOCK_STREAM};
    addrinfo* found = nullptr;
    const std::string failure = "cannot listen on " + host + ":" + std::to_string(port);
    if (getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &found) != 0) throw std::runtime_error(failure);
    for (const addrinfo* address = found; address && _shared.Listener < 0; address = address->ai_next) {
      const int listener = socket(address->ai_family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
      // Not SO_REUSEPORT, under which a second server would silently share the port.
      const int on = 1;
      setsockopt(listener, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
      if (listener >= 0 && bind(listener, address->ai_addr, address->ai_addrlen) == 0 &&
          listen(listener, SOMAXCONN) == 0) {
        _shared.Listener = listener;
      } else if (listener >= 0) {
        close(listener);
      }
    }
    freeaddrinfo(found);
    sockaddr_storage bound{};
    socklen_t size = sizeof bound;
    if (_shared.Listener < 0 || getsockname(_shared.Listener, reinterpret_cast<sockaddr*>(&bound), &size) != 0)
      throw std::runtime_error(failure);
    const auto& inet = reinterpret_cast<const sockaddr_in&>(bound);
    const auto& inet6 = reinterpret_cast<const sockaddr_in6&>(bound);
    return ntohs(bound.ss_family == AF_INET6 ? inet6.sin6_port : inet.sin_port);
  }

  bool Serve() {
    if (_shared.Listener < 0 || _served.exchange(true)) return false;
    for (std::size_t at = 0; at < Loops; ++at) {
      _loops.push_back(std::make_unique<Loop>(_shared, at == 0));
      if (!_loops.back()->Open()) return false;
    }
    for (std::size_t worker = 0; worker < Workers; ++worker) _workers.emplace_back([this] { Work(); });
    _running = true;

    std::atomic<bool> failed = false;
    {
      std::vector<std::jthread> threads;
      for (const auto& loop : _loops) {
        threads.emplace_back([this, &loop, &failed] {
          if (loop->Run()) return;
          // The others finish what they have, as at Stop.
          failed = true;
          StopLoops();
        });
      }
    }

    {
      const std::scoped_lock lock(_shared.WorkMutex);
      _shared.WorkersStop = true;
    }
    _shared.WorkArrived.notify_all();
    _workers.clear();
    for (const auto& loop : _loops) loop->Close();
    _running = false;
    return !failed;
  }

  bool Stop() {
    if (!_running) return false;
    StopLoops();
    return true;
  }

 private:
  void StopLoops() {
    _shared.Stopping = true;
    for (const auto& loop : _loops) loop->Wake();
  }

  void Work() {
    while (true) {
      Exchange exchange;
      {
        std::unique_lock lock(_shared.WorkMutex);
        _shared.WorkArrived.wait(lock, [this] { return _shared.WorkersStop || !_shared.Work.empty(); });
        if (_shared.Work.empty()) return;
        exchange = std::move(_shared.Work.front());
        _shared.Work.pop_front();
      }
      Answer answer;
      try {
        answer = Handle(_shared.Backend, exchange);
      } catch (const std::exception& failure) {
        spdlog::error("answering {}: {}", exchange.Head.Path, failure.what());
        answer = Refused({500, "the server failed; the cause is in its log"});
      }
      answer.Connection = exchange.Connection;
      // Sent from here as far as the socket takes it at once, which is mostly all, to spare the client a
      // hand-over; the loop sends the rest, and decides on a refusal.
      while (!answer.TurnedAway && answer.Sent < answer.Bytes.size()) {
        const ssize_t sent = send(exchange.Socket, answer.Bytes.data() + answer.Sent, answer.Bytes.size() - answer.Sent,
                                  MSG_NOSIGNAL | MSG_DONTWAIT);
        if (sent < 0 && errno == EINTR) continue;
        if (sent <= 0) break;
        answer.Sent += sent;
      }
      exchange.Home->Return(std::move(answer));
    }
  }

  Shared _shared;
  std::vector<std::unique_ptr<Loop>> _loops;
  std::atomic<bool> _served = false;
  std::atomic<bool> _running = false;
  std::vector<std::jthread> _workers;
};

HttpFront::HttpFront(Service& service, std::filesystem::path bodyFolder)
    : _front(std::make_unique<Front>(service, std::move(bodyFolder))) {}

HttpFront::~HttpFront() = default;

int HttpFront::Bind(const std::string& host, int port) { return _front->Bind(host, port); }

bool HttpFront::Serve() { return _front->Serve(); }

bool HttpFront::Stop() { return _front->Stop(); }

}  // namespace backend
