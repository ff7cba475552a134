/*
 * Runs requests on a small worker pool and hands each response back through the owner's mailbox.
 * Fetch, on the worker, picks between the local answer and the network.
 */
#include "platform/net/web_client.h"

#include "engine/base/mailbox.h"
#include "engine/base/worker_pool.h"
#include "platform/net/http_transfer.h"

namespace platform {
namespace {

constexpr size_t ParallelRequests = 4;

}  // namespace

WebClient::WebClient() : _workers(std::make_unique<engine::WorkerPool>(ParallelRequests)) {}

WebClient::~WebClient() = default;

void WebClient::Send(const engine::Entity& owner, WebRequest request, std::function<void(WebResponse)> done) {
  // Expect(owner) runs here, on the caller's thread; only the reply travels to the worker.
  _workers->Run([this, reply = engine::Mailbox::Expect(owner), request = std::move(request),
                 done = std::move(done)](std::stop_token stop) mutable {
    reply.Send([response = Fetch(request, stop), done = std::move(done)]() mutable { done(std::move(response)); });
  });
}

void WebClient::AnswerLocally(std::string origin, std::function<WebResponse(std::string_view)> answer) {
  _localOrigin = std::move(origin);
  _answerLocally = std::move(answer);
}

WebResponse WebClient::Fetch(const WebRequest& request, std::stop_token stop) const {
  if (_answerLocally && request.Url.starts_with(_localOrigin + "/")) {
    return _answerLocally(std::string_view(request.Url).substr(_localOrigin.size()));
  }
  return Transfer(request, std::move(stop));
}

}  // namespace platform
