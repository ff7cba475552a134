// starhand-server's hourly limit on the bytes of saved games from an address, once more addresses have saved than
// it remembers: it forgets the addresses left alone longest, and still holds an address in use, and a newcomer,
// to the limit. Many addresses are posed by naming them as the documented proxy does, from loopback.
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <httplib.h>

#include <algorithm>
#include <atomic>
#include <mutex>
#include <nlohmann/json.hpp>
#include <thread>

#include "backend/protocol/base64.h"
#include "support/files.h"
#include "support/raw_connection.h"
#include "support/server_process.h"

namespace backend {
namespace {

using nlohmann::json;
using Clock = std::chrono::steady_clock;

// Room for the 1.6 GiB of address space that the server's threads reserve, so that a fault that makes it grow
// fails the test and not the machine.
constexpr std::size_t QuotaServerMiB = 3072;
// More addresses than the server remembers (100,000), each of which saves once, so that its table of them fills.
constexpr int Crowd = 100'800;
// The crowd is halfway when the address in use saves again: it is then more recent than the half that follows,
// and must outlast the table's filling up.
constexpr int CrowdHalf = Crowd / 2;
// A hundred saves at a time on each connection, so that the server answers them as fast as it can.
constexpr int CrowdBatch = 100;
constexpr int CrowdConnections = 8;
// The sanitizers answer several times slower.
#ifdef __SANITIZE_ADDRESS__
constexpr auto CrowdFor = std::chrono::seconds(240);
#else
constexpr auto CrowdFor = std::chrono::seconds(60);
#endif
constexpr std::size_t LargestGame = std::size_t{1} << 20;
// 64 MiB an hour from one address.
constexpr int LargestGamesAnHour = 64;

// The n-th address of the crowd; none of them is the player's own or the newcomer's.
std::string CrowdAddress(int member) {
  return fmt::format("10.{}.{}.{}", 40 + member / 65536, member / 256 % 256, member % 256);
}

std::string SaveOfGame(const std::string& game) { return json{{"name", "game"}, {"data", ToBase64(game)}}.dump(); }

// One player saving from whichever address it is told.
class QuotaPlayer {
 public:
  QuotaPlayer(const tests::ServerProcess& server, const std::string& address) : _server(server), _client(server.Url()) {
    _client.set_read_timeout(std::chrono::seconds(30));
    const auto answer =
        _client.Post("/api/LoginWithCustomId", {{"X-Real-IP", address}},
                     json{{"titleId", "S"}, {"customId", "crowd"}, {"createAccount", true}}.dump(), "application/json");
    if (!answer || answer->status != 200) throw std::runtime_error("cannot sign in");
    _ticket = json::parse(answer->body).at("ticket");
    _client.set_bearer_token_auth(_ticket);
  }

  // 0 when it saved; the error code when it was refused as too many (429); otherwise minus the status, -1 when
  // no answer came.
  int SaveLargest(const std::string& address) {
    const auto answer = _client.Post("/api/CommitSavedGame", {{"X-Real-IP", address}}, _largest, "application/json");
    if (!answer) return -1;
    if (answer->status == 200) return 0;
    if (answer->status != 429) return -answer->status;
    return json::parse(answer->body, nullptr, false).value("errorCode", -1);
  }

  // Saves as many 1 MiB games from the address as it takes, and a few more; how many it took before the first
  // refusal, and that refusal's error code.
  std::pair<int, int> SaveLargestUntilRefused(const std::string& address) {
    for (int saved = 0; saved < LargestGamesAnHour + 2; ++saved) {
      if (const int code = SaveLargest(address); code != 0) return {saved, code};
    }
    return {LargestGamesAnHour + 2, 0};
  }

  // A small game saved once from each of the crowd's members in [first, end), pipelined over a few connections;
  // how many were saved. The answer to a save that was not is kept in `Unsaved`.
  int SaveFromCrowd(int first, int end) {
    const std::string save = SaveOfGame("a small game");
    const auto until = Clock::now() + CrowdFor;
    std::atomic<int> next = first;
    std::atomic<int> saved = 0;
    {
      std::vector<std::jthread> connections;
      for (int connection = 0; connection < CrowdConnections; ++connection) {
        connections.emplace_back([&] {
          tests::RawConnection raw(_server.Port());
          for (int batch = next.fetch_add(CrowdBatch); batch < end && Clock::now() < until;
               batch = next.fetch_add(CrowdBatch)) {
            const int batchEnd = std::min(batch + CrowdBatch, end);
            std::string requests;
            for (int member = batch; member < batchEnd; ++member) {
              requests += fmt::format(
                  "POST /api/CommitSavedGame HTTP/1.1\r\nHost: 127.0.0.1\r\nAuthorization: Bearer {}\r\n"
                  "X-Real-IP: {}\r\nContent-Type: application/json\r\nContent-Length: {}\r\n\r\n{}",
                  _ticket, CrowdAddress(member), save.size(), save);
            }
            if (!raw.Send(requests)) return;
            for (int member = batch; member < batchEnd; ++member) {
              const auto answer = raw.Read(std::chrono::seconds(30));
              if (answer.Status == 200) {
                ++saved;
                continue;
              }
              const std::scoped_lock lock(_unsavedMutex);
              Unsaved = fmt::format("{} {}", answer.Status, answer.Body);
            }
          }
        });
      }
    }
    return saved;
  }

  std::string Unsaved;

 private:
  std::mutex _unsavedMutex;
  const tests::ServerProcess& _server;
  httplib::Client _client;
  std::string _ticket;
  const std::string _largest = SaveOfGame(std::string(LargestGame, 'x'));
};

// An address that used its hour's bytes and keeps trying stays refused, and a newcomer gets its 64 MiB and no
// more, however many addresses saved meanwhile. A table that empties itself when full forgets the first; one that
// stops counting newcomers when full lets the second save without end.
TEST(ServerQuotasTest, AddressesAreHeldToTheirHourlyBytesAfterMoreAddressesThanTheServerRemembers) {
  const tests::ScratchFolder folder;
  const tests::ServerProcess server(folder.Path(), {"--port", "0"}, QuotaServerMiB);
  QuotaPlayer player(server, "10.39.0.1");
  const std::string inUse = CrowdAddress(0);
  const std::string newcomer = "10.39.0.2";

  EXPECT_EQ(player.SaveLargestUntilRefused(inUse), std::pair(LargestGamesAnHour, 1204));
  const auto start = Clock::now();
  ASSERT_EQ(player.SaveFromCrowd(1, CrowdHalf), CrowdHalf - 1) << player.Unsaved;
  EXPECT_EQ(player.SaveLargest(inUse), 1204);
  ASSERT_EQ(player.SaveFromCrowd(CrowdHalf, Crowd + 1), Crowd + 1 - CrowdHalf) << player.Unsaved;
  const std::chrono::duration<double> crowdTook = Clock::now() - start;

  EXPECT_EQ(player.SaveLargest(inUse), 1204) << "the address in use was forgotten";
  EXPECT_EQ(player.SaveLargestUntilRefused(newcomer), std::pair(LargestGamesAnHour, 1204))
      << Crowd << " addresses saved in " << crowdTook.count() << " s, the server held " << server.PeakMiB()
      << " MiB at most";
}

}  // namespace
}  // namespace backend
