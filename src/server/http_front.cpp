#include "server/http_front.h"

#include <httplib.h>

#include "backend/protocol/refusal.h"
#include "backend/service.h"

namespace backend {
namespace {

// An open connection holds a thread, so there are many threads and idle connections are short-lived.
constexpr std::size_t Threads = 64;
constexpr int IdleSeconds = 2;
constexpr std::size_t RequestsPerConnection = 1000;
constexpr std::string_view TicketPrefix = "Bearer ";

void Send(Response answer, httplib::Response& response) {
  response.status = answer.Status;
  response.body = std::move(answer.Body);
  response.set_header("Content-Type", answer.ContentType);
}

std::string TicketOf(const httplib::Request& request) {
  const std::string header = request.get_header_value("Authorization");
  return header.starts_with(TicketPrefix) ? header.substr(TicketPrefix.size()) : std::string();
}

// The library would read any other request's body into memory, however long.
bool IsServed(const httplib::Request& request) {
  if (request.method == "GET") return true;
  const bool isOperation = request.path.starts_with("/api/") && request.path.find_first_of("\r\n") == std::string::npos;
  return request.method == "POST" && isOperation && !request.is_multipart_form_data();
}

// Behind the documented proxy every peer is loopback, and the proxy names the player's address.
std::string AddressOf(const httplib::Request& request) {
  const bool fromLoopback = request.remote_addr.starts_with("127.") || request.remote_addr == "::1";
  const std::string forwarded = request.get_header_value("X-Real-IP");
  return fromLoopback && !forwarded.empty() ? forwarded : request.remote_addr;
}

Response Post(Service& service, const httplib::Request& request, const httplib::ContentReader& read) {
  // Counted here, because the library's own limit misses chunked and compressed bodies.
  std::string body;
  const bool complete = read([&](const char* bytes, std::size_t size) {
    body.append(bytes, size);
    return body.size() <= MaxRequestBytes;
  });
  if (body.size() > MaxRequestBytes) return Refusal(ErrorCode::TooLarge, "the body is too large").ToResponse();
  if (!complete) return Refusal(ErrorCode::InvalidRequest, "the body could not be read").ToResponse();
  return service.Post({request.matches[1], std::move(body), TicketOf(request), AddressOf(request)});
}

}  // namespace

HttpFront::HttpFront(Service& service) : _server(std::make_unique<httplib::Server>()) {
  _server->new_task_queue = [] { return new httplib::ThreadPool(Threads); };
  _server->set_tcp_nodelay(true).set_keep_alive_timeout(IdleSeconds).set_keep_alive_max_count(RequestsPerConnection);
  // In place of the library's SO_REUSEPORT, under which a second server would silently share the port.
  _server->set_socket_options([this](int socket) {
    const int on = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    _socket = socket;
  });

  _server->set_pre_routing_handler([](const httplib::Request& request, httplib::Response& response) {
    if (IsServed(request)) return httplib::Server::HandlerResponse::Unhandled;
    Send(Refusal(ErrorCode::InvalidRequest, "POST JSON to /api/OPERATION, or GET a file").ToResponse(), response);
    return httplib::Server::HandlerResponse::Handled;
  });
  _server->Post("/api/(.*)",
                [&service](const httplib::Request& request, httplib::Response& response,
                           const httplib::ContentReader& read) { Send(Post(service, request, read), response); });
  _server->Get(".*", [&service](const httplib::Request& request, httplib::Response& response) {
    Send(service.Get(request.path), response);
  });
}

HttpFront::~HttpFront() = default;

int HttpFront::Bind(const std::string& host, int port) {
  const int bound = port == 0 ? _server->bind_to_any_port(host) : _server->bind_to_port(host, port) ? port : -1;
  if (bound < 0) throw std::runtime_error("cannot listen on " + host + ":" + std::to_string(port));
  // The library's backlog of 5 would make a burst of players wait a second each.
  listen(_socket, SOMAXCONN);
  return bound;
}

bool HttpFront::Serve() { return _server->listen_after_bind(); }

bool HttpFront::Stop() {
  if (!_server->is_running()) return false;
  _server->stop();
  return true;
}

}  // namespace backend
