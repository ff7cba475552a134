/*
 * Tests the web client against a small HTTP server running on a thread of the test itself. Fetch
 * sends one request and runs the engine until its answer arrives, so most tests read like plain
 * calls. The failures cover statuses, size and time limits, forbidden schemes and certificates,
 * and the last test quits while a request is still open.
 */
#include "platform/net/web_client.h"

#include <gmock/gmock.h>
#include <httplib.h>

#include <latch>

#include "support/files.h"
#include "support/platform_test.h"

namespace platform {
namespace {

using namespace std::chrono_literals;
using httplib::Request;
using httplib::Response;

class WebClientTest : public tests::PlatformTest {
 protected:
  WebClientTest() {
    _server.Get("/text", [](const Request&, Response& out) { out.set_content(std::string(1000, 'x'), "text/plain"); });
    _server.Post("/echo", [](const Request& in, Response& out) { out.body = in.get_header_value("Name") + in.body; });
    _server.Get("/go", [](const Request& in, Response& out) { out.set_redirect(in.get_param_value("to")); });
    _server.Post("/go", [](const Request&, Response& out) { out.set_redirect("/echo", 307); });
    // Reports that the request has arrived, then holds it until the fixture is torn down.
    _server.Get("/stall", [this](const Request&, Response&) {
      Stalling.count_down();
      _finished.wait();
    });
    // Binding comes before the thread starts, so the port is known and Host is complete before the
    // first request.
    Host = fmt::format("http://127.0.0.1:{}", _server.bind_to_any_port("127.0.0.1"));
    _listener = std::jthread([this] { _server.listen_after_bind(); });
    while (!_server.is_running()) std::this_thread::yield();
  }

  ~WebClientTest() override {
    // Frees the held handlers first, as the server cannot finish while one of them is blocked.
    _finished.count_down();
    _server.stop();
  }

  WebResponse Fetch(WebRequest request) {
    std::optional<WebResponse> answer;
    Web().Send(Engine, std::move(request), [&](WebResponse response) { answer = std::move(response); });
    // The callback must not run inside Send but later, when the engine hands out answers.
    EXPECT_FALSE(answer);
    AwaitAnswers();
    return answer.value();
  }

  std::string Host;
  std::latch Stalling{1};

 private:
  std::latch _finished{1};
  httplib::Server _server;
  // Declared last so that it is destroyed first: its thread is joined while the server and the
  // latch still exist.
  std::jthread _listener;
};

TEST_F(WebClientTest, GetsAndPosts) {
  // Exactly 1000 bytes are within a limit of 1000; the next test shows that 999 is too few for
  // them.
  const WebResponse text = Fetch({.Url = Host + "/go?to=/text", .MaxBytes = 1000});
  EXPECT_TRUE(text.Ok()) << text.Error;
  EXPECT_EQ(text.Body.size(), 1000u);
  const std::string bytes("a\0b", 3);
  // Without a method in the request, the body is what makes it a POST, and its zero byte must
  // arrive too.
  EXPECT_EQ(Fetch({.Url = Host + "/echo", .Body = bytes, .Headers = {"Name: Owl"}}).Body, "Owl" + bytes);
}

TEST_F(WebClientTest, FailuresAreAnswersToo) {
  // The file really exists, so that reading it by mistake would show in the body.
  const std::string file = "file://" + Scratch.Write("secret", "secret").string();
  // A status other than 0 means that the server's answer was received. A redirected POST stops at
  // 307, so its body is not sent on. The file is refused both directly and as the target of a
  // redirect.
  const std::pair<WebRequest, int> cases[] = {{{.Url = Host + "/absent"}, 404},
                                              {{.Url = Host + "/go", .Body = "passphrase"}, 307},
                                              {{.Url = Host + "/text", .MaxBytes = 999}, 0},
                                              {{.Url = Host + "/stall", .Timeout = 50ms}, 0},
                                              {{.Url = "http://127.0.0.1:1/"}, 0},
                                              {{.Url = file}, 0},
                                              {{.Url = Host + "/go?to=" + file}, 0}};
  for (const auto& [request, status] : cases) {
    const WebResponse response = Fetch(request);
    EXPECT_FALSE(response.Ok()) << request.Url;
    EXPECT_EQ(response.Status, status) << request.Url;
    EXPECT_EQ(response.Body, "") << request.Url;
  }
}

TEST_F(WebClientTest, AServerWithoutATrustedCertificateIsNeverHeard) {
  // The certificate vouches for itself, so no known authority stands behind it and the connection
  // has to end before the picture is asked for.
  httplib::SSLServer server(tests::Fixture("tls/self-signed.pem").c_str(),
                            tests::Fixture("tls/self-signed.key").c_str());
  ASSERT_TRUE(server.is_valid());
  server.Get("/avatar", [](const Request&, Response& out) { out.set_content("picture", "image/png"); });
  const int port = server.bind_to_any_port("127.0.0.1");
  const std::jthread listener([&] { server.listen_after_bind(); });
  // Declared after the listener and so destroyed before it. The server is thus stopped first, as
  // joining a thread that still listens would not end.
  const struct Stopping {
    httplib::Server& Server;
    ~Stopping() { Server.stop(); }
  } stopping{server};
  while (!server.is_running()) std::this_thread::yield();

  const WebResponse response = Fetch({.Url = fmt::format("https://127.0.0.1:{}/avatar", port)});
  EXPECT_EQ(response.Status, 0);
  EXPECT_EQ(response.Body, "");
  EXPECT_THAT(response.Error, testing::HasSubstr("certificate"));
}

TEST_F(WebClientTest, QuittingAbandonsARequestWhoseOwnerHearsNothing) {
  engine::GameObject& owner = NewObject();
  // With a timeout of a day the request cannot end by itself while the test runs.
  Web().Send(owner, {.Url = Host + "/stall", .Timeout = 24h}, [](WebResponse) { ADD_FAILURE(); });
  // Waits until the server holds the request, so that quitting meets one that is truly under way.
  Stalling.wait();
  engine::Destroy(owner);
  // Must return without waiting for the open request. The round of answers after it would reveal a
  // callback still queued for the destroyed owner.
  Platform.reset();
  AwaitAnswers();
}

}  // namespace
}  // namespace platform
