/*
 * Sends calls to the backend, over HTTP or to one inside this process, and brings the answers back
 * to their owners. Every call passes through Enqueue to a single worker thread, where Line posts
 * it, renews a refused ticket and reads the response. The single worker keeps calls in order and
 * lets Line hold its sessions without a lock.
 */
#include "platform/backend/backend_connection.h"

#include <fmt/format.h>

#include <algorithm>
#include <future>

#include "engine/base/assets.h"
#include "engine/base/mailbox.h"
#include "engine/base/worker_pool.h"
#include "engine/time/time.h"
#include "platform/backend/backend_answer.h"
#include "platform/backend/backend_transport.h"
#include "platform/device/device.h"
#include "platform/launch/settings.h"
#include "platform/net/web_client.h"

namespace platform {
namespace {

using backend::ErrorCode;

// A name that no resolver answers for. The web client hands requests for it to the backend in this process.
constexpr std::string_view InProcessUrl = "http://backend.starhand.invalid";
constexpr const char* DeviceTitle = "Devices";
constexpr std::chrono::seconds QuitGrace{2};
constexpr int MaxAnswerDepth = 16;

std::shared_ptr<BackendTransport> MakeTransport(const std::string& server, const std::filesystem::path& dataFolder,
                                                WebClient& web) {
  if (!server.empty()) return std::make_shared<HttpTransport>(server);
  auto local = std::make_shared<InProcessTransport>(dataFolder / "backend", engine::AssetPath("xpromo"));
  // The web client shares ownership of the transport, so the in-process backend lives as long as
  // either of them needs it.
  web.AnswerLocally(std::string(InProcessUrl), [local](std::string_view path) { return local->Get(path); });
  return local;
}

std::string Serialise(const nlohmann::json& body) {
  return body.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// Copying JSON recurses, so a hostile answer must not nest without end.
bool IsShallow(const nlohmann::json& value, int depthLeft = MaxAnswerDepth) {
  // Sixteen nested objects or arrays pass and a seventeenth fails, even an empty one. Plain values
  // use up no depth.
  if (!value.is_structured()) return true;
  return depthLeft > 0 &&
         std::all_of(value.begin(), value.end(), [&](const auto& inner) { return IsShallow(inner, depthLeft - 1); });
}

BackendAnswer Failure(const std::string& operation, ErrorCode code, std::string_view why) {
  return {code, fmt::format("{}: {} ({})", operation, why, static_cast<int>(code))};
}

BackendAnswer Interpret(const std::string& operation, const WebResponse& response) {
  // Status 0 means no HTTP response came at all, so there is no body to read.
  if (response.Status == 0) return Failure(operation, ErrorCode::NoConnection, response.Error);
  // Parses without exceptions: a broken body gives a value that is no object, and Member then
  // returns null.
  BackendAnswer answer{.Data = nlohmann::json::parse(response.Body, nullptr, false)};
  if (response.Ok() && answer.Data.is_object() && IsShallow(answer.Data)) return answer;
  const nlohmann::json& code = answer.Member("errorCode");
  // A failed response with code 0 must not become the answer's error, since Ok() would take it for
  // success. It falls through to UnreadableAnswer, as does a 502 with an HTML page.
  if (code.is_number_integer() && code.get<int>() != 0)
    return Failure(operation, code.get<ErrorCode>(), answer.Text("errorMessage"));
  return Failure(operation, ErrorCode::UnreadableAnswer,
                 fmt::format("unreadable answer, HTTP status {}", response.Status));
}

bool IsTicket(std::string_view text) {
  // The letter is taken as unsigned char because isalnum is undefined for negative values.
  return !text.empty() && std::ranges::all_of(text, [](unsigned char letter) { return std::isalnum(letter) != 0; });
}

}  // namespace

// The worker thread's half of the connection.
class BackendConnection::Line {
 public:
  explicit Line(std::shared_ptr<BackendTransport> transport) : _transport(std::move(transport)) {}

  BackendAnswer Send(Caller caller, const BackendRequest& request, const std::string& deviceId, std::stop_token stop) {
    // Kept for each Post of this call, which can be up to three. The next call overwrites it, so
    // Send must not run on two threads at once.
    _stop = std::move(stop);
    if (caller == Caller::Nobody) return Post(request);
    if (caller == Caller::NewPlayer) return SignIn(_player, request);
    if (caller == Caller::Player) return PostWithTicket(_player, request);
    // Sets the login before each call, so the device session can always sign itself in and needs
    // no earlier call.
    _device.Login = {"LoginWithCustomId",
                     Serialise({{"titleId", DeviceTitle}, {"customId", deviceId}, {"createAccount", true}})};
    return PostWithTicket(_device, request);
  }

 private:
  // `Login` is the request that signs the session in again, and `Ticket` is empty until it has
  // been signed in.
  struct Session {
    backend::Request Login;
    std::string Ticket;
  };

  BackendAnswer Post(const BackendRequest& request) {
    return Interpret(request.Message.Operation, _transport->Post(request, _stop));
  }

  BackendAnswer SignIn(Session& session, const BackendRequest& request) {
    BackendAnswer answer = Post(request);
    if (!answer.Ok()) return answer;
    if (!IsTicket(answer.Text("ticket")) || answer.Text("playerId").empty()) {
      return Failure(request.Message.Operation, ErrorCode::UnreadableAnswer, "the answer names no ticket or no player");
    }
    // Reached only after a good answer, so a failed sign-in leaves the former session in place.
    session = {request.Message, answer.Text("ticket")};
    return answer;
  }

  // With an expired ticket this posts three times: the call, the login, and the call again with
  // the new ticket. The last answer is returned whatever it is, so a backend that keeps refusing
  // cannot cause a loop.
  BackendAnswer PostWithTicket(Session& session, BackendRequest request) {
    // The player's login is known only after SignInPlayer has succeeded; until then the call fails
    // here without being sent.
    if (session.Login.Operation.empty())
      return Failure(request.Message.Operation, ErrorCode::NotAuthenticated, "not signed in");
    if (!session.Ticket.empty()) {
      request.Message.Ticket = session.Ticket;
      if (BackendAnswer answer = Post(request); answer.Error != ErrorCode::NotAuthenticated) return answer;
    }
    // The renewal keeps the time and timeout of the call it serves. If it fails, the caller gets
    // the login's error in place of its own.
    if (BackendAnswer renewal = SignIn(session, {session.Login, request.AskedAt, request.Timeout}); !renewal.Ok())
      return renewal;
    request.Message.Ticket = session.Ticket;
    return Post(request);
  }

  std::shared_ptr<BackendTransport> _transport;
  std::stop_token _stop;
  Session _player;
  Session _device;
};

// `_socialGraphUrl` is built from `_url`, so `_url` has to be declared before it: members are
// initialised in the order of declaration.
BackendConnection::BackendConnection(const AppSettings& settings, const std::filesystem::path& dataFolder,
                                     WebClient& web)
    : _url(settings.Server.empty() ? InProcessUrl : settings.Server),
      _socialGraphUrl(settings.SocialGraphUrl.empty() ? _url + "/social" : settings.SocialGraphUrl),
      _line(std::make_unique<Line>(MakeTransport(settings.Server, dataFolder, web))),
      _worker(std::make_unique<engine::WorkerPool>(1)) {}

// The last job runs once all earlier calls are done, so calls made just before quitting still get
// up to two seconds to go out. The job refers to `drained` on this stack, so the worker must be
// stopped before the function ends.
BackendConnection::~BackendConnection() {
  std::promise<void> drained;
  _worker->Run([&](std::stop_token) { drained.set_value(); });
  drained.get_future().wait_for(QuitGrace);
  _worker->Stop();
}

// Goes out without a ticket, so it also works before anyone has signed in.
void BackendConnection::Call(const engine::Entity& owner, std::string operation, const nlohmann::json& body,
                             Done done) {
  Enqueue(owner, Caller::Nobody, std::move(operation), body, std::move(done));
}

void BackendConnection::SignInPlayer(const engine::Entity& owner, std::string operation, const nlohmann::json& body,
                                     Done done) {
  Enqueue(owner, Caller::NewPlayer, std::move(operation), body, std::move(done));
}

void BackendConnection::CallAsPlayer(const engine::Entity& owner, std::string operation, const nlohmann::json& body,
                                     Done done) {
  Enqueue(owner, Caller::Player, std::move(operation), body, std::move(done));
}

void BackendConnection::CallAsDevice(const engine::Entity& owner, std::string operation, const nlohmann::json& body,
                                     Done done) {
  Enqueue(owner, Caller::Device, std::move(operation), body, std::move(done));
}

void BackendConnection::Enqueue(const engine::Entity& owner, Caller caller, std::string operation,
                                const nlohmann::json& body, Done done) {
  // The body is turned into text and the time is taken here, on the calling thread. The time is
  // therefore when the call was asked for, however long it waits in the queue, and the caller may
  // change its JSON afterwards.
  BackendRequest request{{std::move(operation), Serialise(body)},
                         std::chrono::floor<std::chrono::seconds>(engine::Time::UtcNow()),
                         Timeout};
  _worker->Run([this, caller, request = std::move(request), deviceId = DeviceId(), done = std::move(done),
                reply = engine::Mailbox::Expect(owner)](std::stop_token stop) mutable {
    // The capture runs the whole exchange on the worker before anything is handed to the mailbox.
    // Only the call of `done` travels back, so a caller's code does not run inside the exchange.
    reply.Send(
        [answer = _line->Send(caller, request, deviceId, std::move(stop)), done = std::move(done)] { done(answer); });
  });
}

}  // namespace platform
