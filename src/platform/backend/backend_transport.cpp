/*
 * Carries a request to the backend and returns the outcome as a WebResponse, either through
 * Transfer or by calling a backend::Service held in this process. Both in-process entry points go
 * through Ask, which opens the service when first needed and gives its answer the shape of an HTTP
 * one. Post stores the request's time before asking, because the service's clock reads that field.
 */
#include "platform/backend/backend_transport.h"

#include <fmt/format.h>

#include "backend/service.h"
#include "platform/net/http_transfer.h"

namespace platform {

WebResponse HttpTransport::Post(const BackendRequest& request, std::stop_token stop) {
  WebRequest web{.Url = _serverUrl + "/api/" + request.Message.Operation,
                 .Body = request.Message.Body,
                 .Headers = {"Content-Type: application/json"},
                 .Timeout = request.Timeout,
                 .MaxBytes = backend::MaxRequestBytes};
  if (!request.Message.Ticket.empty()) web.Headers.push_back("Authorization: Bearer " + request.Message.Ticket);
  return Transfer(web, std::move(stop));
}

InProcessTransport::InProcessTransport(std::filesystem::path dataFolder, std::filesystem::path promotionFolder)
    : _dataFolder(std::move(dataFolder)), _promotionFolder(std::move(promotionFolder)) {}

InProcessTransport::~InProcessTransport() = default;

template <class Question>
WebResponse InProcessTransport::Ask(Question question) {
  try {
    backend::Response answer = question(Opened());
    return {answer.Status, std::move(answer.Body),
            answer.Status == 200 ? "" : fmt::format("HTTP status {}", answer.Status)};
  } catch (const std::runtime_error& cannotOpen) {
    return {.Error = cannotOpen.what()};
  }
}

WebResponse InProcessTransport::Post(const BackendRequest& request, std::stop_token) {
  _now = request.AskedAt;
  return Ask([&](backend::Service& service) { return service.Post(request.Message); });
}

WebResponse InProcessTransport::Get(std::string_view pathAndQuery) {
  // The query is cut off: "/xpromo/a.png?v=2" asks for "/xpromo/a.png". Without a "?", find gives
  // npos and the whole path stays.
  return Ask([&](backend::Service& service) { return service.Get(pathAndQuery.substr(0, pathAndQuery.find('?'))); });
}

backend::Service& InProcessTransport::Opened() {
  // Get may run on another thread than Post, and two first requests at once must not create two
  // services.
  const std::scoped_lock lock(_opening);
  if (!_service) {
    _service = std::make_unique<backend::Service>(
        backend::ServiceOptions{_dataFolder, _promotionFolder, [this] { return _now; }});
  }
  return *_service;
}

}  // namespace platform
