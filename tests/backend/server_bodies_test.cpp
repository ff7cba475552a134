// starhand-server against bodies that would take its memory: bodies that inflate far beyond what was sent,
// bodies beyond what their operation takes, and many large bodies that arrive slowly. The server's memory is
// capped, so that a fault fails the test.
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <zlib.h>

#include <algorithm>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <thread>

#include "backend/protocol/base64.h"
#include "support/files.h"
#include "support/raw_connection.h"
#include "support/server_process.h"

namespace backend {
namespace {

using nlohmann::json;
using tests::RawConnection;
using Clock = std::chrono::steady_clock;

// Far above what the server needs, far below what the faults took.
constexpr std::size_t ServerMiB = 3072;
// Each held at once, as many as the server has workers.
constexpr int Bombs = 64;
constexpr int SlowBodies = 100;
// The most that 64 inflated bodies at the workers add, and that the bodies of many slow connections hold. The
// sanitizers' shadow and red zones add to every block, and they give pages back to the system more slowly.
#ifdef __SANITIZE_ADDRESS__
constexpr auto AtOnce = std::chrono::seconds(3);
constexpr double InflatedMiB = 250;
constexpr double HeldMiB = 96;
#else
constexpr auto AtOnce = std::chrono::seconds(1);
constexpr double InflatedMiB = 100;
constexpr double HeldMiB = 48;
#endif

tests::ServerProcess Capped(const tests::ScratchFolder& folder) {
  return tests::ServerProcess(folder.Path(), {"--port", "0"}, ServerMiB);
}

std::string TicketOf(const tests::ServerProcess& server, const std::string& device) {
  httplib::Client client(server.Url());
  const auto answer =
      client.Post("/api/LoginWithCustomId",
                  json{{"titleId", "T"}, {"customId", device}, {"createAccount", true}}.dump(), "application/json");
  if (!answer || answer->status != 200) throw std::runtime_error("cannot sign in");
  return json::parse(answer->body).at("ticket");
}

// Without a length, the body comes in chunks.
std::string Head(std::string_view operation, std::optional<std::size_t> length, const std::string& ticket,
                 std::string_view extra = {}) {
  const std::string framing =
      length ? fmt::format("Content-Length: {}\r\n", *length) : std::string("Transfer-Encoding: chunked\r\n");
  const std::string authorization = ticket.empty() ? "" : "Authorization: Bearer " + ticket + "\r\n";
  return fmt::format("POST /api/{} HTTP/1.1\r\nHost: 127.0.0.1\r\n{}{}{}\r\n", operation, framing, authorization,
                     extra);
}

std::string Deflated(const std::string& text) {
  uLongf size = compressBound(text.size());
  std::string packed(size, '\0');
  compress2(reinterpret_cast<Bytef*>(packed.data()), &size, reinterpret_cast<const Bytef*>(text.data()), text.size(),
            Z_BEST_COMPRESSION);
  packed.resize(size);
  return packed;
}

// A saved game's members, and beside them 1.44 MB of little objects, which inflate from 2 KiB.
std::string Bomb() {
  std::string littleObjects = "[";
  for (int object = 0; object < 180'000; ++object) littleObjects += R"({"a":0},)";
  littleObjects.back() = ']';
  return Deflated(R"({"name":"slot","data":"","junk":)" + littleObjects + "}");
}

// Each of the requests on a connection of its own, all sent before any is read; their answers' statuses.
std::vector<int> AllAtOnce(const tests::ServerProcess& server, const std::vector<std::string>& requests) {
  std::vector<std::unique_ptr<RawConnection>> connections;
  for (const std::string& request : requests) {
    connections.push_back(std::make_unique<RawConnection>(server.Port()));
    connections.back()->Send(request);
  }
  std::vector<int> statuses;
  for (const auto& connection : connections) statuses.push_back(connection->Read(std::chrono::seconds(20)).Status);
  return statuses;
}

TEST(ServerBodiesTest, AnUnsignedSaveIsRefusedAtItsHeadAndABodyInflatesOnlyAsFarAsItsOperationTakes) {
  const tests::ScratchFolder folder;
  const tests::ServerProcess server = Capped(folder);
  const std::string ticket = TicketOf(server, "phone");
  const double before = server.PeakMiB();

  // Answered before a byte of the body has been sent; a player who is signed in is asked for it.
  const std::string expect = "Expect: 100-continue\r\n";
  const std::string save = json{{"name", "slot"}, {"data", ""}}.dump();
  for (const auto& [signIn, status] : {std::pair{std::string(), 401}, {"stale", 401}, {ticket, 100}}) {
    SCOPED_TRACE(signIn);
    RawConnection connection(server.Port());
    connection.Send(Head("CommitSavedGame", save.size(), signIn, expect));
    EXPECT_EQ(connection.Read(AtOnce).Status, status);
    if (status != 100) continue;
    connection.Send(save);
    EXPECT_EQ(connection.Read().Status, 200);
  }

  const std::string bomb = Bomb();
  ASSERT_LT(bomb.size(), 4096u);
  const struct {
    std::string Ticket;
    std::string Operation;
    int Status;
  } cases[] = {
      {"", "CommitSavedGame", 401},
      {"stale", "CommitSavedGame", 401},
      // The little objects are a member that no operation reads.
      {ticket, "CommitSavedGame", 200},
      {ticket, "GetRemoteSettings", 413},
  };
  for (const auto& one : cases) {
    SCOPED_TRACE(one.Ticket + " " + one.Operation);
    const std::string request = Head(one.Operation, bomb.size(), one.Ticket, "Content-Encoding: deflate\r\n") + bomb;
    EXPECT_EQ(AllAtOnce(server, std::vector<std::string>(Bombs, request)), std::vector<int>(Bombs, one.Status));
  }
  EXPECT_LT(server.PeakMiB() - before, InflatedMiB);
}

TEST(ServerBodiesTest, ManySlowBodiesHoldLittleMemoryAndAnotherPlayersSaveStillLands) {
  const tests::ScratchFolder folder;
  const tests::ServerProcess server = Capped(folder);
  const std::string holder = TicketOf(server, "holder"), other = TicketOf(server, "other");
  std::string game(1 << 20, '\0');
  for (std::size_t at = 0; at < game.size(); ++at) game[at] = static_cast<char>(at * 2654435761u >> 13);
  const std::string save = json{{"name", "slot"}, {"data", ToBase64(game)}}.dump();
  httplib::Client client(server.Url());
  client.set_bearer_token_auth(other);
  const auto saveOnce = [&] {
    const auto answer = client.Post("/api/CommitSavedGame", save, "application/json");
    return answer ? answer->status : 0;
  };
  ASSERT_EQ(saveOnce(), 200);
  const double settled = server.ResidentMiB();

  // All but the last byte of each body, so that each waits for more.
  const std::string unfinished = save.substr(0, save.size() - 1);
  {
    std::vector<std::unique_ptr<RawConnection>> tooLarge;
    for (int client = 0; client < SlowBodies; ++client) {
      tooLarge.push_back(std::make_unique<RawConnection>(server.Port()));
      tooLarge.back()->Send(Head("GetRemoteSettings", save.size(), holder) + unfinished);
    }
    EXPECT_LT(server.ResidentMiB() - settled, HeldMiB);
    const auto until = Clock::now() + AtOnce;
    for (const auto& connection : tooLarge) {
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - Clock::now());
      EXPECT_EQ(connection->Read(std::max(left, std::chrono::milliseconds(0))).Status, 413);
    }
  }

  // From as many players' addresses, as the proxy names them, each within its hour's bytes; every other one in
  // chunks, which lack only the last.
  std::string chunks;
  for (std::size_t at = 0; at < save.size(); at += 50'000) {
    const std::string chunk = save.substr(at, 50'000);
    chunks += fmt::format("{:x}\r\n{}\r\n", chunk.size(), chunk);
  }
  std::vector<std::unique_ptr<RawConnection>> slow;
  for (int client = 0; client < SlowBodies; ++client) {
    slow.push_back(std::make_unique<RawConnection>(server.Port()));
    const std::string address = fmt::format("X-Real-IP: 192.0.2.{}\r\n", client);
    if (client % 2 == 0) {
      slow.back()->Send(Head("CommitSavedGame", save.size(), holder, address) + unfinished);
    } else {
      slow.back()->Send(Head("CommitSavedGame", std::nullopt, holder, address) + chunks);
    }
  }
  EXPECT_LT(server.ResidentMiB() - settled, HeldMiB);
  const auto start = Clock::now();
  EXPECT_EQ(saveOnce(), 200);
  EXPECT_LT(Clock::now() - start, AtOnce);

  // Each held body ends, and is saved.
  for (int client = 0; client < SlowBodies; ++client) slow[client]->Send(client % 2 == 0 ? "}" : "0\r\n\r\n");
  for (const auto& connection : slow) EXPECT_EQ(connection->Read(std::chrono::seconds(20)).Status, 200);
  slow.clear();
  std::this_thread::sleep_for(std::chrono::milliseconds(500));
  EXPECT_LT(server.ResidentMiB() - settled, HeldMiB);
  client.set_bearer_token_auth(holder);
  const auto read = client.Post("/api/ReadSavedGame", R"({"name":"slot"})", "application/json");
  ASSERT_TRUE(read);
  EXPECT_TRUE(json::parse(read->body).at("data") == ToBase64(game));
}

}  // namespace
}  // namespace backend
