// The real server while players save large games: what it has acknowledged outlives a kill, and other players'
// reads are answered beside the saves instead of after them.
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <csignal>
#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <thread>
#include <tuple>

#include "backend/protocol/base64.h"
#include "support/files.h"
#include "support/server_process.h"

namespace backend {
namespace {

using nlohmann::json;
using Clock = std::chrono::steady_clock;

// One device's account, speaking from an address that the documented proxy names.
class Device {
 public:
  // Signs in, making the account the first time.
  Device(const tests::ServerProcess& server, const std::string& name, const std::string& address)
      : _client(server.Url()) {
    _client.set_read_timeout(std::chrono::seconds(10));
    Speak(address);
    _client.set_bearer_token_auth(
        Call("LoginWithCustomId", {{"titleId", "S"}, {"customId", name}, {"createAccount", true}}).at("ticket"));
  }

  void Speak(const std::string& address) { _client.set_default_headers({{"X-Real-IP", address}}); }

  httplib::Result Send(const std::string& operation, const std::string& body) {
    return _client.Post("/api/" + operation, body, "application/json");
  }

  json Call(const std::string& operation, const json& body = json::object()) {
    const auto answer = Send(operation, body.dump());
    if (!answer || answer->status != 200) throw std::runtime_error(operation + " failed");
    return json::parse(answer->body);
  }

 private:
  httplib::Client _client;
};

std::string SaveOf(const std::string& game) { return json{{"name", "game"}, {"data", ToBase64(game)}}.dump(); }

// A game of `bytes` that begins with its number.
std::string NumberedGame(int number, std::size_t bytes) {
  std::string game = fmt::format("{:08}", number);
  game.resize(bytes, static_cast<char>('a' + number % 26));
  return game;
}

int NumberOfStoredGame(Device& device) {
  const std::string game =
      FromBase64(device.Call("ReadSavedGame", {{"name", "game"}}).at("data").get<std::string>()).value_or("");
  return game.empty() ? 0 : std::stoi(game.substr(0, 8));
}

// Savers store numbered games one after another while the server is killed in the middle of their saves, again
// and again: the game found after each restart is the last one acknowledged, or one sent after it.
TEST(ServerSavesTest, EverySaveAcknowledgedBeforeAKillIsThereAfterIt) {
  constexpr int Savers = 8;
  constexpr int Kills = 6;
  constexpr std::size_t GameBytes = std::size_t{256} << 10;
  const tests::ScratchFolder folder;
  std::vector<int> acknowledged(Savers, 0);
  std::vector<int> sent(Savers, 0);

  for (int kill = 0; kill <= Kills; ++kill) {
    SCOPED_TRACE(kill);
    tests::ServerProcess server(folder.Path());
    std::vector<Device> devices;
    for (int saver = 0; saver < Savers; ++saver) {
      devices.emplace_back(server, fmt::format("saver {}", saver), fmt::format("10.6.0.{}", saver));
    }
    for (int saver = 0; saver < Savers; ++saver) {
      const int stored = NumberOfStoredGame(devices[saver]);
      EXPECT_GE(stored, acknowledged[saver]) << saver;
      EXPECT_LE(stored, sent[saver]) << saver;
    }
    if (kill == Kills) {
      EXPECT_EQ(server.Stop(SIGTERM), 0);
      break;
    }

    std::atomic<int> acknowledgedNow = 0;
    {
      std::vector<std::jthread> savers;
      for (int saver = 0; saver < Savers; ++saver) {
        savers.emplace_back([&, saver] {
          while (true) {
            const int number = ++sent[saver];
            // Each save from an address of its own, so that no hourly limit stops them.
            devices[saver].Speak(fmt::format("10.7.{}.{}", saver, number % 250));
            const auto answer = devices[saver].Send("CommitSavedGame", SaveOf(NumberedGame(number, GameBytes)));
            if (!answer) return;  // killed
            ASSERT_EQ(answer->status, 200) << answer->body;
            acknowledged[saver] = number;
            ++acknowledgedNow;
          }
        });
      }
      // Kills at different moments of the saves under way, once the first is stored: a machine busy with other
      // work, or the sanitizers, can take longer than the moment itself for that.
      for (const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
           acknowledgedNow == 0 && std::chrono::steady_clock::now() < until;) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(37 * kill));
      server.Stop(SIGKILL);
    }
    EXPECT_GT(acknowledgedNow, 0);
  }
}

// The 99th percentile of a player's reads while others save. The sanitizers make every answer several times
// slower; the wait that this guards against is a second and more.
#ifdef __SANITIZE_ADDRESS__
constexpr double SlowestReadMs = 500;
#else
constexpr double SlowestReadMs = 100;
#endif

// Players each saving a 1 MiB game again the moment the last is stored, from addresses of their own, until
// destroyed.
class SaveFlood {
 public:
  SaveFlood(const tests::ServerProcess& server, int savers) {
    for (int saver = 0; saver < savers; ++saver) {
      _savers.emplace_back([this, &server, saver](std::stop_token stop) {
        // The players' own work is done on their devices, not on the server's cores.
        setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), 19);
        Device device(server, fmt::format("saver {}", saver), fmt::format("10.8.1.{}", saver));
        for (int number = 0; !stop.stop_requested(); ++number) {
          // Each save from another address, so that no hourly limit stops them.
          device.Speak(fmt::format("10.9.{}.{}", saver, number % 250));
          const auto answer = device.Send("CommitSavedGame", _save);
          if (answer && answer->status == 200) ++_saved;
        }
      });
    }
  }

  int Saved() const { return _saved; }
  void AwaitSaved(int count) const {
    while (_saved < count) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }

 private:
  const std::string _save = SaveOf(std::string(std::size_t{1} << 20, 'x'));
  std::atomic<int> _saved = 0;
  std::vector<std::jthread> _savers;
};

// 32 players save large games while another reads what a player reads, for at least as long as 32 saves take.
TEST(ServerSavesTest, ReadsAreAnsweredBesideAFloodOfLargeSaves) {
  constexpr int Savers = 32;
  constexpr int Reads = 500;
  const tests::ScratchFolder folder;
  const tests::ServerProcess server(folder.Path());
  Device reader(server, "reader", "10.8.0.1");
  reader.Call("CommitSavedGame", {{"name", "slot"}, {"data", ToBase64("the reader's own")}});
  reader.Call("UpdateDisplayName", {{"displayName", "Reader"}});
  const json board = {{"fighterLv", 1},   {"rocketLv", 0}, {"goldDroneLv", 0},
                      {"lightningLv", 0}, {"version", 4},  {"maxResultsCount", 10}};

  const std::vector<std::tuple<std::string, json, std::function<bool(const json&)>>> reads = {
      {"GetRemoteSettings", json::object(), [](const json& answer) { return answer.at("settings").is_object(); }},
      {"ListSavedGames", json::object(), [](const json& answer) { return answer.at("names") == json{"slot"}; }},
      {"ReadSavedGame",
       {{"name", "slot"}},
       [](const json& answer) { return answer.at("data") == ToBase64("the reader's own"); }},
      {"GetPlayerProfile", json::object(), [](const json& answer) { return answer.at("displayName") == "Reader"; }},
      // A board is read in the turn at the database, for it is kept in memory; it waits for one save at most.
      {"ExecuteFunction",
       {{"functionName", "GetSegmentedLeaderboard"}, {"functionParameter", board}},
       [](const json& answer) {
         return answer.at("/functionResult/results/Leaderboard/0/DisplayName"_json_pointer) == "Reader";
       }},
  };
  std::vector<double> times;
  const SaveFlood flood(server, Savers);
  flood.AwaitSaved(Savers);
  const int savedBefore = flood.Saved();
  const auto end = Clock::now() + std::chrono::seconds(5);
  while ((std::ssize(times) < Reads || flood.Saved() - savedBefore < Savers) && Clock::now() < end) {
    const auto& [operation, body, isRight] = reads[times.size() % reads.size()];
    const auto start = Clock::now();
    const auto answer = reader.Send(operation, body.dump());
    times.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    ASSERT_TRUE(answer && answer->status == 200 && isRight(json::parse(answer->body))) << operation;
  }
  const int savedBeside = flood.Saved() - savedBefore;

  std::ranges::sort(times);
  EXPECT_LE(times[times.size() * 99 / 100], SlowestReadMs) << times.size() << " reads in 5 s";
  EXPECT_GE(savedBeside, Savers);
}

// The write-ahead log is copied into the database file beside the saves, and begins anew often enough that it
// stays short however long they go on.
TEST(ServerSavesTest, TheLogStaysShortWhileSavesGoOnAndOn) {
  constexpr int Saves = 160;
  constexpr std::uintmax_t LongestLogBytes = 100'000'000;
  const tests::ScratchFolder folder;
  const tests::ServerProcess server(folder.Path());
  SaveFlood(server, 16).AwaitSaved(Saves);
  EXPECT_LE(std::filesystem::file_size(folder.Path() / "backend.sqlite-wal"), LongestLogBytes);
}

}  // namespace
}  // namespace backend
