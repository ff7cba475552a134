// The real server on loopback with 100,000 players on one board, under uploads and board reads in equal parts,
// alone and while a crowd floods it with sign-ins; and a player's reads while many others save large games.
#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <httplib.h>

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <future>
#include <nlohmann/json.hpp>
#include <optional>
#include <random>
#include <thread>

#include "backend/protocol/base64.h"
#include "backend/service.h"
#include "backend/storage/database.h"
#include "support/files.h"
#include "support/server_process.h"

namespace {

using nlohmann::json;
using Clock = std::chrono::steady_clock;

constexpr int BoardPlayers = 100'000;
constexpr int Clients = 8;
// Also the range of an address's last part in SignIn, so it must not exceed 256. The eight clients
// make 2,000 signed-in players in all.
constexpr int PlayersPerClient = 250;
constexpr int RequestsPerClient = 2'500;
constexpr int TopScore = 50'000;

// Must be done before the server starts on the folder. The service comes first because the
// statements need its tables.
void FillBoard(const std::filesystem::path& folder) {
  const backend::Service makesTheTables({folder, {}, {}});
  backend::Database database(folder / "backend.sqlite");
  database.Execute(
      "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
      "INSERT INTO players (id, title, display_name) SELECT printf('%016X', i), 'T', 'Pilot ' || i FROM n",
      BoardPlayers);
  // Entries go to the current UTC day, since unixepoch() / 86400 counts whole days. The product is
  // taken before the remainder, so key 7 gets 55433 % 50000 + 1 = 5434. As 7919 shares no factor
  // with 50,000, consecutive keys spread evenly over the scores from 1 to 50,000.
  database.Execute(
      "INSERT INTO entries (day, player, segment, score, turn) "
      "SELECT unixepoch() / 86400, key, 1, 1 + key * 7919 % ?, key FROM players",
      TopScore);
  // The rows above took their keys as turns without touching this counter, so it is moved up to
  // the number of players.
  database.Execute("UPDATE turns SET last = ?", BoardPlayers);
}

// No answer and any status but 200 both throw, so a failed request cannot pass for a fast one in
// the times.
std::string Post(httplib::Client& client, const std::string& operation, const json& body) {
  const auto answer = client.Post("/api/" + operation, body.dump(), "application/json");
  if (!answer || answer->status != 200) throw std::runtime_error(operation + " failed");
  return answer->body;
}

// Custom ids run on from client to client, so no two clients share a player: player 7 of client 3
// is 3 * 250 + 7 = 757, at 10.1.3.7.
std::vector<std::string> SignIn(const std::string& url, int clientNumber) {
  httplib::Client client(url);
  std::vector<std::string> tickets;
  for (int player = 0; player < PlayersPerClient; ++player) {
    // Each from an address of their own, as the proxy names them, for an address makes only a few accounts.
    client.set_default_headers({{"X-Real-IP", fmt::format("10.1.{}.{}", clientNumber, player)}});
    const json login = {{"titleId", "T"},
                        {"customId", std::to_string(clientNumber * PlayersPerClient + player)},
                        {"createAccount", true}};
    tickets.push_back(json::parse(Post(client, "LoginWithCustomId", login)).at("ticket"));
  }
  return tickets;
}

// Each request's milliseconds. Like the game, it makes a new connection every time. Every upload is a
// new best, which is the costly kind.
std::vector<double> Play(const std::string& url, const std::vector<std::string>& tickets) {
  httplib::Client client(url);
  client.set_tcp_nodelay(true);
  std::minstd_rand random(std::random_device{}());
  std::vector<double> times;
  for (int request = 0; request < RequestsPerClient; ++request) {
    // The score grows by 20 with each request, from 1 to 49,981, so whichever player is drawn, an
    // upload beats that player's earlier ones from this call.
    const json parameter = {{"fighterLv", 1},
                            {"rocketLv", 0},
                            {"goldDroneLv", 0},
                            {"lightningLv", 0},
                            {"version", 4},
                            {"maxResultsCount", 50},
                            {"score", 1 + request * TopScore / RequestsPerClient}};
    client.set_bearer_token_auth(tickets[random() % tickets.size()]);
    const auto start = Clock::now();
    Post(client, "ExecuteFunction",
         {{"functionName", request % 2 == 0 ? "UploadArcadeScore" : "GetSegmentedLeaderboard"},
          {"functionParameter", parameter}});
    times.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
  }
  return times;
}

// Signs 16 players in again and again from four connections each, until told to stop. The clients run below
// the server's priority: an attacker's own work is done on their machine, not on the server's cores.
class SignInFlood {
 public:
  // The accounts are made one by one before any thread starts, so _signIns no longer changes once
  // the threads read it. The threads hold this, so the object must stay where it was built.
  SignInFlood(const std::string& url) {
    httplib::Client client(url);
    for (int user = 0; user < Users; ++user) {
      _signIns.push_back(
          json{{"provider", "social"}, {"name", fmt::format("Crowd {}", user)}, {"passphrase", "correct horse"}}
              .dump());
      Post(client, "SignInWithPassphrase", json::parse(_signIns.back()));
    }
    for (int i = 0; i < Flooders; ++i) {
      _flooders.emplace_back([this, url, i] {
        // On Linux this lowers the one thread whose id is given, so the measuring clients keep
        // their priority.
        setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), 19);
        httplib::Client client(url);
        while (!_stop) {
          // Not through Post(), which throws: an exception leaving the thread would end the
          // program. A sign-in that is refused or gets no answer counts as asked only.
          const auto answer = client.Post("/api/SignInWithPassphrase", _signIns[i % Users], "application/json");
          ++_asked;
          if (answer && answer->status == 200) ++_signedIn;
        }
      });
    }
  }
  ~SignInFlood() { _stop = true; }

  int SignedIn() const { return _signedIn; }
  int Asked() const { return _asked; }

 private:
  static constexpr int Flooders = 64;
  static constexpr int Users = 16;

  std::vector<std::string> _signIns;

  std::atomic<bool> _stop = false;
  std::atomic<int> _signedIn = 0;
  std::atomic<int> _asked = 0;
  // Declared last and so destroyed first: after the destructor has set the flag, the threads
  // finish their current request and are joined while the flag, the counters and the bodies they
  // use are still alive.
  std::vector<std::jthread> _flooders;
};

void ServerUnderLoad(benchmark::State& state, bool duringSignInFlood) {
  const tests::ScratchFolder folder;
  FillBoard(folder.Path());
  const tests::ServerProcess server(folder.Path());
  std::vector<std::vector<std::string>> tickets;
  for (int client = 0; client < Clients; ++client) tickets.push_back(SignIn(server.Url(), client));

  std::optional<SignInFlood> flood;
  if (duringSignInFlood) flood.emplace(server.Url());
  std::vector<double> times;
  const auto start = Clock::now();
  for (auto _ : state) {
    std::vector<std::future<std::vector<double>>> clients;
    // std::launch::async gives each client its own thread at once; the default policy may put the
    // work off until get(), one client after another. get() also passes on what Play throws.
    for (const auto& own : tickets) clients.push_back(std::async(std::launch::async, Play, server.Url(), own));
    for (auto& client : clients) std::ranges::copy(client.get(), std::back_inserter(times));
  }
  const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
  if (flood) {
    state.counters["sign_ins_per_second"] = flood->SignedIn() / seconds;
    state.counters["flood_requests_per_second"] = flood->Asked() / seconds;
  }
  flood.reset();
  std::ranges::sort(times);
  // The rate divides by wall time because of UseRealTime below. The main thread mostly waits for
  // the clients, so its CPU time would say little.
  state.counters["requests_per_second"] = {static_cast<double>(times.size()), benchmark::Counter::kIsRate};
  state.counters["p99_ms"] = times[times.size() * 99 / 100];
  state.SetLabel("budget: at least 3,000 requests a second, 99% within 20 ms");
}
// One iteration only: each call of Play starts its scores at 1 again, so in a second round many
// uploads would no longer be new bests.
BENCHMARK_CAPTURE(ServerUnderLoad, Quiet, false)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ServerUnderLoad, DuringSignInFlood, true)
    ->Iterations(1)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

// 32 players each saving a 1 MiB game again the moment the last is stored, each time from another address of
// their own so that no hourly limit stops them, while one more player asks for the remote settings, or for a board.
constexpr int Savers = 32;
constexpr std::size_t SavedGameBytes = std::size_t{1} << 20;
constexpr int Reads = 1'000;
constexpr auto LeastReadingTime = std::chrono::seconds(3);
constexpr auto MostReadingTime = std::chrono::seconds(10);

std::string TicketOf(httplib::Client& client, const std::string& device) {
  return json::parse(
             Post(client, "LoginWithCustomId", {{"titleId", "S"}, {"customId", device}, {"createAccount", true}}))
      .at("ticket");
}

void ReadsBesideSaves(benchmark::State& state, const std::string& operation, const json& body) {
  const tests::ScratchFolder folder;
  const tests::ServerProcess server(folder.Path());
  // The fixed seed gives the same bytes in every run. Base64 turns the 1,048,576 bytes into
  // 1,398,104 characters, and the finished body is built once for all savers, which only read it.
  std::minstd_rand random(7);
  std::string game(SavedGameBytes, '\0');
  std::ranges::generate(game, [&] { return static_cast<char>(random()); });
  const std::string save = json{{"name", "game"}, {"data", backend::ToBase64(game)}}.dump();

  std::atomic<bool> stop = false;
  std::atomic<int> saved = 0;
  std::vector<std::jthread> savers;
  for (int saver = 0; saver < Savers; ++saver) {
    savers.emplace_back([&, saver] {
      httplib::Client client(server.Url());
      client.set_default_headers({{"X-Real-IP", fmt::format("10.2.{}.0", saver)}});
      client.set_bearer_token_auth(TicketOf(client, fmt::format("saver {}", saver)));
      for (int commit = 1; !stop; ++commit) {
        // This replaces the headers set before, so one address is sent at a time, while the ticket
        // is kept apart from them. Commits 1 to 249 use those endings and commit 250 uses 0, then
        // the round repeats.
        client.set_default_headers({{"X-Real-IP", fmt::format("10.2.{}.{}", saver, commit % 250)}});
        const auto answer = client.Post("/api/CommitSavedGame", save, "application/json");
        if (answer && answer->status == 200) ++saved;
      }
    });
  }
  httplib::Client reader(server.Url());
  reader.set_bearer_token_auth(TicketOf(reader, "reader"));
  std::this_thread::sleep_for(std::chrono::milliseconds(500));  // until every saver is under way

  std::vector<double> times;
  const int savedBefore = saved;
  const auto start = Clock::now();
  for (auto _ : state) {
    const auto reading = [&] {
      const auto spent = Clock::now() - start;
      // Goes on until there are 1,000 reads and three seconds have passed, but starts no read
      // after ten. At 1 ms a read it stops at three seconds with about 3,000; at 20 ms, at ten
      // seconds with about 500.
      return (std::ssize(times) < Reads || spent < LeastReadingTime) && spent < MostReadingTime;
    };
    while (reading()) {
      const auto asked = Clock::now();
      Post(reader, operation, body);
      times.push_back(std::chrono::duration<double, std::milli>(Clock::now() - asked).count());
    }
  }
  const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
  // The flag comes first: clear() joins the savers, and their loop ends on nothing else.
  stop = true;
  savers.clear();
  std::ranges::sort(times);
  state.counters["reads"] = static_cast<double>(times.size());
  state.counters["p50_ms"] = times[times.size() / 2];
  state.counters["p99_ms"] = times[times.size() * 99 / 100];
  state.counters["saves_per_second"] = (saved - savedBefore) / seconds;
  state.SetLabel("budget: 99% of reads within 100 ms while 32 players save 1 MiB games");
}
BENCHMARK_CAPTURE(ReadsBesideSaves, Settings, "GetRemoteSettings", json::object())
    ->Iterations(1)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
// The folder starts empty and FillBoard is not called, so this board is without the 100,000 filled
// players.
BENCHMARK_CAPTURE(ReadsBesideSaves, Board, "ExecuteFunction",
                  {{"functionName", "GetSegmentedLeaderboard"},
                   {"functionParameter",
                    {{"fighterLv", 1},
                     {"rocketLv", 0},
                     {"goldDroneLv", 0},
                     {"lightningLv", 0},
                     {"version", 4},
                     {"maxResultsCount", 50}}}})
    ->Iterations(1)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
