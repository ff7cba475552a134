// starhand-server against hostile clients on loopback: ranges, oversized and pipelined requests, and
// connections that are slow or idle.
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <httplib.h>

#include <algorithm>
#include <csignal>
#include <nlohmann/json.hpp>
#include <optional>
#include <thread>

#include "support/files.h"
#include "support/raw_connection.h"
#include "support/server_process.h"

namespace backend {
namespace {

using nlohmann::json;
using Clock = std::chrono::steady_clock;

using tests::HeldConnections;
using tests::RawConnection;

std::string Get(std::string_view path, std::string_view headers = {}) {
  return fmt::format("GET {} HTTP/1.1\r\nHost: 127.0.0.1\r\n{}\r\n", path, headers);
}

TEST(ServerConnectionsTest, AnswersOneByteRangeOrTheWholeFile) {
  const tests::ScratchFolder folder;
  std::string picture(65536, '\0');
  for (std::size_t at = 0; at < picture.size(); ++at) picture[at] = static_cast<char>(at * 7 % 251);
  folder.Write("xpromo/game/image/banner.png", picture);
  const tests::ServerProcess server(folder.Path());

  std::string manyRanges = "bytes=0-";
  for (int range = 0; range < 2000; ++range) manyRanges += ",0-";
  struct Case {
    std::string Range;
    int Status;
    std::string ContentRange;
    std::string Body;
  };
  const Case cases[] = {
      {"bytes=10-19", 206, "bytes 10-19/65536", picture.substr(10, 10)},
      {"bytes=65530-", 206, "bytes 65530-65535/65536", picture.substr(65530)},
      {"bytes=-6", 206, "bytes 65530-65535/65536", picture.substr(65530)},
      {"bytes=0-999999", 206, "bytes 0-65535/65536", picture},
      {"bytes=65536-", 416, "bytes */65536", ""},
      {"bytes=0-1,4-5", 200, "", picture},
      {manyRanges, 200, "", picture},
      {"bytes=9-3", 200, "", picture},
      {"lines=1-2", 200, "", picture},
  };
  RawConnection connection(server.Port());
  for (const Case& one : cases) {
    SCOPED_TRACE(one.Range.substr(0, 20));
    ASSERT_TRUE(connection.Send(Get("/xpromo/game/image/banner.png", "Range: " + one.Range + "\r\n")));
    const auto answer = connection.Read();
    EXPECT_EQ(answer.Status, one.Status);
    EXPECT_EQ(tests::HeaderValue(answer, "Content-Range"), one.ContentRange);
    EXPECT_TRUE(answer.Body == one.Body) << answer.Body.size() << " bytes";
  }
}

TEST(ServerConnectionsTest, RefusesOversizedRequestsBeforeReadingThem) {
  const tests::ScratchFolder folder;
  const tests::ServerProcess server(folder.Path());
  const std::string longHeader = "X-Padding: " + std::string(20000, 'a') + "\r\n";
  const std::pair<std::string, int> cases[] = {
      {"POST /api/CommitSavedGame HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: 100000000\r\n\r\n", 413},
      {"POST /api/CommitSavedGame HTTP/1.1\r\nHost: 127.0.0.1\r\nTransfer-Encoding: chunked\r\n\r\n10000000\r\n", 413},
      // Beyond what the operation takes, which is far less than a saved game.
      {"POST /api/GetRemoteSettings HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: 1400000\r\n\r\n", 413},
      {"POST /api/GetRemoteSettings HTTP/1.1\r\nHost: 127.0.0.1\r\nTransfer-Encoding: chunked\r\n\r\n2000\r\n", 413},
      {Get("/xpromo/a.json", longHeader), 431},
      {"POST /api/GetRemoteSettings HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: 2\r\nContent-Length: 3\r\n\r\n{}",
       400},
  };
  for (const auto& [request, status] : cases) {
    SCOPED_TRACE(request.substr(0, 60));
    RawConnection connection(server.Port());
    connection.Send(request);
    EXPECT_EQ(connection.Read(std::chrono::seconds(2)).Status, status);
    EXPECT_TRUE(connection.AwaitClose(std::chrono::seconds(2)));
  }
}

TEST(ServerConnectionsTest, ReadsEachRequestAfterTheOneBeforeWhole) {
  const tests::ScratchFolder folder;
  for (const char* name : {"a", "b", "c"}) folder.Write(fmt::format("xpromo/{}.json", name), name);
  const tests::ServerProcess server(folder.Path());

  // A GET may carry a body, which must not be taken for the next request.
  const std::string smuggled = Get("/xpromo/b.json");
  RawConnection withBody(server.Port());
  withBody.Send(Get("/xpromo/a.json", fmt::format("Content-Length: {}\r\n", smuggled.size())) + smuggled +
                Get("/xpromo/c.json"));
  EXPECT_EQ(withBody.Read().Body, "a");
  EXPECT_EQ(withBody.Read().Body, "c");

  RawConnection pipelined(server.Port());
  pipelined.Send(Get("/xpromo/a.json") + Get("/xpromo/b.json") +
                 "POST /api/Nothing HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: 2\r\n\r\n{}" +
                 Get("/xpromo/c.json"));
  for (const char* expected : {"a", "b"}) EXPECT_EQ(pipelined.Read().Body, expected);
  EXPECT_EQ(pipelined.Read().Status, 404);
  EXPECT_EQ(pipelined.Read().Body, "c");
}

// Each call on a new connection, as the game makes them. Milliseconds, sorted; a failure, and every call
// left when 20 s have passed, counts as 10 s.
std::vector<double> TimeRemoteSettings(const tests::ServerProcess& server, int calls) {
  httplib::Client signIn(server.Url());
  signIn.set_read_timeout(std::chrono::seconds(3));
  const auto login =
      signIn.Post("/api/LoginWithCustomId",
                  json{{"titleId", "T"}, {"customId", "probe"}, {"createAccount", true}}.dump(), "application/json");
  std::vector<double> times;
  if (!login || login->status != 200) {
    ADD_FAILURE() << "cannot sign in";
    return times;
  }
  const std::string ticket = json::parse(login->body).at("ticket");
  const auto end = Clock::now() + std::chrono::seconds(20);
  for (int call = 0; call < calls; ++call) {
    if (Clock::now() > end) {
      times.push_back(10'000);
      continue;
    }
    httplib::Client client(server.Url());
    client.set_connection_timeout(std::chrono::seconds(3));
    client.set_read_timeout(std::chrono::seconds(3));
    client.set_bearer_token_auth(ticket);
    const auto start = Clock::now();
    const auto answer = client.Post("/api/GetRemoteSettings", "{}", "application/json");
    const bool served = answer && answer->status == 200;
    times.push_back(served ? std::chrono::duration<double, std::milli>(Clock::now() - start).count() : 10'000);
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  std::ranges::sort(times);
  return times;
}

TEST(ServerConnectionsTest, SlowAndIdleConnectionsLeaveTheOthersServed) {
  const tests::ScratchFolder folder;
  const tests::ServerProcess server(folder.Path());
  const HeldConnections held(server.Port(), 300);
  const std::vector<double> times = TimeRemoteSettings(server, 200);
  ASSERT_FALSE(times.empty());
  EXPECT_LE(times[times.size() * 99 / 100], 50) << "median " << times[times.size() / 2] << " ms";
}

TEST(ServerConnectionsTest, TurnsAwayConnectionsBeyondItsBound) {
  const tests::ScratchFolder folder;
  folder.Write("xpromo/a.json", "a");
  const tests::ServerProcess server(folder.Path());
  std::vector<std::unique_ptr<RawConnection>> open;
  for (int client = 0; client < 1001; ++client) open.push_back(std::make_unique<RawConnection>(server.Port()));
  // The server's threads take connections in side by side, so which one is beyond the bound is not known.
  std::vector<std::size_t> refused;
  for (const auto until = Clock::now() + std::chrono::seconds(5); refused.empty() && Clock::now() < until;) {
    for (std::size_t at = 0; at < open.size(); ++at) {
      if (open[at]->Read(std::chrono::milliseconds(0)).Status == 503) refused.push_back(at);
    }
  }
  ASSERT_EQ(refused.size(), 1u);
  EXPECT_TRUE(open[refused[0]]->AwaitClose(std::chrono::seconds(1)));
  open.erase(open.begin() + static_cast<std::ptrdiff_t>(refused[0]));

  // Room again once one leaves.
  open.pop_back();
  int status = 0;
  for (int attempt = 0; attempt < 20 && status != 200; ++attempt) {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    RawConnection again(server.Port());
    again.Send(Get("/xpromo/a.json"));
    status = again.Read().Status;
  }
  EXPECT_EQ(status, 200);
}

// Each connection is answered 503 or held; none is reset. Gives how many are held.
int HeldOrRefused(std::vector<std::unique_ptr<RawConnection>>& connections) {
  std::vector<int> statuses(connections.size());
  for (const auto until = Clock::now() + std::chrono::seconds(5); Clock::now() < until;) {
    for (std::size_t at = 0; at < connections.size(); ++at) {
      if (statuses[at] == 0) statuses[at] = connections[at]->Read(std::chrono::milliseconds(0)).Status;
    }
  }
  int held = 0;
  for (std::size_t at = 0; at < connections.size(); ++at) {
    SCOPED_TRACE(at);
    if (statuses[at] == 0) {
      EXPECT_FALSE(connections[at]->AwaitClose(std::chrono::milliseconds(0)));
      EXPECT_FALSE(connections[at]->WasReset());
      ++held;
    } else {
      EXPECT_EQ(statuses[at], 503);
    }
  }
  return held;
}

// A player's address, named by the proxy, holds no more than its share of the connections; those beyond it are
// told so, and another address is served beside them.
TEST(ServerConnectionsTest, OneAddressHoldsOnlyItsShareOfTheConnections) {
  const tests::ScratchFolder folder;
  folder.Write("xpromo/a.json", "a");
  const tests::ServerProcess server(folder.Path());
  std::vector<std::unique_ptr<RawConnection>> crowd;
  for (int client = 0; client < 1100; ++client) {
    crowd.push_back(std::make_unique<RawConnection>(server.Port()));
    // A body that never comes holds the connection for a minute.
    crowd.back()->Send(
        "POST /api/GetRemoteSettings HTTP/1.1\r\nHost: 127.0.0.1\r\nX-Real-IP: 203.0.113.5\r\nContent-Length: "
        "2\r\n\r\n");
  }
  const int held = HeldOrRefused(crowd);
  EXPECT_GT(held, 0);
  EXPECT_LE(held, 100);

  int served = 0;
  for (int request = 0; request < 198; ++request) {
    RawConnection other(server.Port());
    other.Send(Get("/xpromo/a.json", "X-Real-IP: 198.51.100.7\r\n"));
    if (other.Read().Status == 200) ++served;
  }
  EXPECT_EQ(served, 198);
}

// A connection beyond the server's bound that has already sent its request reads the 503, not a reset.
TEST(ServerConnectionsTest, AConnectionBeyondTheBoundReadsWhyItIsTurnedAway) {
  const tests::ScratchFolder folder;
  const tests::ServerProcess server(folder.Path());
  // Each waits for a body that never comes, which holds it for a minute; an idle one would be closed after
  // seconds, which a slow run takes, and the clients below would then be let in.
  std::vector<std::unique_ptr<RawConnection>> held;
  for (int client = 0; client < 1010; ++client) {
    held.push_back(std::make_unique<RawConnection>(server.Port()));
    held.back()->Send("POST /api/GetRemoteSettings HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: 2\r\n\r\n");
  }
  // Until the server has taken them all in, 1,000 held and 10 turned away.
  std::size_t refused = 0;
  for (const auto until = Clock::now() + std::chrono::seconds(3); refused < 10 && Clock::now() < until;) {
    for (const auto& connection : held) refused += connection->Read(std::chrono::milliseconds(0)).Status == 503;
  }
  ASSERT_EQ(refused, 10u);
  // A client that sends its whole request before it reads, and that a reset fails instead of ending.
  std::signal(SIGPIPE, SIG_IGN);
  int turnedAway = 0;
  for (int client = 0; client < 50; ++client) {
    httplib::Client beyond(server.Url());
    const auto answer = beyond.Post("/api/GetRemoteSettings", std::string(4096, ' '), "application/json");
    if (answer && answer->status == 503) ++turnedAway;
  }
  EXPECT_EQ(turnedAway, 50);
  // The server was full throughout.
  EXPECT_EQ(std::ranges::count_if(held, [](const auto& connection) { return connection->IsHeldOpen(); }), 1000);
}

// After its first seconds an answer must be taken at a least pace: a reader below it is dropped though it takes
// a little now and then, and a reader above it keeps the connection for as long as the file lasts.
TEST(ServerConnectionsTest, DropsAReaderThatTakesAnAnswerTooSlowly) {
  const tests::ScratchFolder folder;
  std::string video(32 << 20, '\0');
  for (std::size_t at = 0; at < video.size(); ++at) video[at] = static_cast<char>(at % 253);
  folder.Write("xpromo/game/video/clip.mp4", video);
  const tests::ServerProcess server(folder.Path());
  RawConnection steady(server.Port());
  RawConnection trickle(server.Port(), 4096);
  for (RawConnection* reader : {&steady, &trickle}) reader->Send(Get("/xpromo/game/video/clip.mp4"));

  // 4 KiB a second and 100 bytes a second, a little every quarter of a second, for longer than the slower one's
  // buffers could keep it above the pace.
  std::optional<double> trickleHeld;  // seconds
  const auto start = Clock::now();
  while (Clock::now() - start < std::chrono::seconds(45) && steady.IsHeldOpen() && !trickleHeld) {
    std::this_thread::sleep_for(std::chrono::milliseconds(250));
    steady.TakeSome(1024);
    trickle.TakeSome(25);
    if (!trickle.IsHeldOpen()) trickleHeld = std::chrono::duration<double>(Clock::now() - start).count();
  }
  ASSERT_TRUE(trickleHeld);
  EXPECT_GE(*trickleHeld, 5);
  EXPECT_TRUE(steady.IsHeldOpen()) << "for " << *trickleHeld << " s";
  // Kept on after that, as long as it keeps its pace.
  for (int tick = 0; tick < 20; ++tick) {
    std::this_thread::sleep_for(std::chrono::milliseconds(250));
    steady.TakeSome(1024);
  }
  EXPECT_TRUE(steady.IsHeldOpen());
}

TEST(ServerConnectionsTest, ClosesIdleConnectionsAndRequestsThatDoNotArriveInTime) {
  const tests::ScratchFolder folder;
  const tests::ServerProcess server(folder.Path());
  RawConnection idle(server.Port()), slow(server.Port()), kept(server.Port());
  const auto start = Clock::now();
  kept.Send(Get("/xpromo/none.json"));
  EXPECT_EQ(kept.Read().Status, 404);
  for (int second = 0; second < 8; ++second) {
    slow.Send("G");
    std::this_thread::sleep_for(std::chrono::seconds(1));
  }
  // By now the idle ones are gone, and the one that is still sending its header is turned away soon.
  EXPECT_TRUE(idle.AwaitClose(std::chrono::milliseconds(10)));
  EXPECT_TRUE(kept.AwaitClose(std::chrono::milliseconds(10)));
  EXPECT_FALSE(slow.AwaitClose(std::chrono::milliseconds(10)));
  EXPECT_EQ(slow.Read(std::chrono::seconds(5)).Status, 408);
  EXPECT_LT(Clock::now() - start, std::chrono::seconds(12));
}

}  // namespace
}  // namespace backend
