#include "platform/net/web_client.h"

#include "engine/base/mailbox.h"
#include "engine/base/worker_pool.h"
#include "platform/net/http_transfer.h"

namespace platform {
namespace {

constexpr size_t ParallelRequests = 4;

}  // namespace

WebClient::WebClient()
    : _gets(std::make_unique<engine::WorkerPool>(ParallelRequests)),
      _posts(std::make_unique<engine::WorkerPool>(ParallelRequests)) {}

WebClient::~WebClient() = default;

void WebClient::Send(const engine::Entity& owner, WebRequest request, std::function<void(WebResponse)> done) {
  engine::WorkerPool& pool = request.Body ? *_posts : *_gets;
  pool.Run([reply = engine::Mailbox::Expect(owner), request = std::move(request),
            done = std::move(done)](std::stop_token stop) mutable {
    reply.Send([response = Transfer(request, stop), done = std::move(done)]() mutable { done(std::move(response)); });
  });
}

}  // namespace platform
