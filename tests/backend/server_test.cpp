#include <arpa/inet.h>
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <csignal>
#include <mutex>
#include <nlohmann/json.hpp>
#include <thread>

#include "backend/protocol/base64.h"
#include "backend/protocol/message.h"
#include "support/files.h"
#include "support/raw_connection.h"
#include "support/server_process.h"

namespace backend {
namespace {

using nlohmann::json;

json PostText(const tests::ServerProcess& server, const std::string& operation, const std::string& body,
              const std::string& ticket = {}, const std::string& address = {}) {
  httplib::Client client(server.Url());
  client.set_bearer_token_auth(ticket);
  // As the documented proxy tells it where a player is.
  if (!address.empty()) client.set_default_headers({{"X-Real-IP", address}});
  const auto answer = client.Post("/api/" + operation, body, "application/json");
  return answer ? json::parse(answer->body) : json();
}

json Post(const tests::ServerProcess& server, const std::string& operation, const json& body,
          const std::string& ticket = {}, const std::string& address = {}) {
  return PostText(server, operation, body.dump(), ticket, address);
}

json SignIn(const tests::ServerProcess& server, const std::string& name, const std::string& passphrase,
            const std::string& address) {
  return Post(server, "SignInWithPassphrase", {{"provider", "social"}, {"name", name}, {"passphrase", passphrase}}, {},
              address);
}

int ErrorCodeOf(const json& answer) { return answer.value("errorCode", 0); }

TEST(ServerTest, AnAcknowledgedScoreSurvivesBeingKilled) {
  const tests::ScratchFolder folder;
  // Noon by the server's clock, so that the day cannot end under the test.
  const auto secondOfDay = std::time(nullptr) % 86400;
  const std::vector<std::string> flags = {"--port", "0", "--clock-offset", std::to_string(43200 - secondOfDay)};
  const json parameter = {{"fighterLv", 1}, {"rocketLv", 0}, {"goldDroneLv", 0},    {"lightningLv", 0},
                          {"version", 4},   {"score", 1234}, {"maxResultsCount", 1}};

  tests::ServerProcess first(folder.Path(), flags);
  const std::string ticket =
      Post(first, "LoginWithCustomId", {{"titleId", "T"}, {"customId", "phone"}, {"createAccount", true}}).at("ticket");
  Post(first, "ExecuteFunction", {{"functionName", "UploadArcadeScore"}, {"functionParameter", parameter}}, ticket);
  first.Stop(SIGKILL);

  tests::ServerProcess second(folder.Path(), flags);
  const json board = Post(second, "ExecuteFunction",
                          {{"functionName", "GetSegmentedLeaderboard"}, {"functionParameter", parameter}}, ticket);
  EXPECT_EQ(board.at("/functionResult/results/Leaderboard/0/StatValue"_json_pointer), 1234);
  EXPECT_EQ(second.Stop(SIGTERM), 0);
}

// Whether the port is free on another loopback address, as it is when the server holds it on 127.0.0.1 alone and
// not when it holds it on every address. Binding sends nothing anywhere.
bool FreeBeside(const std::string& port) {
  const int probe = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(std::stoi(port))};
  inet_pton(AF_INET, "127.0.0.2", &address.sin_addr);
  const bool bound = bind(probe, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
  close(probe);
  return bound;
}

TEST(ServerTest, ListensOnLoopbackAloneAndTurnsAwayWhatItDoesNotServe) {
  const tests::ScratchFolder folder;
  std::filesystem::create_directories(folder.Path() / "xpromo");
  {
    const tests::ServerProcess everywhere(folder.Path() / "everywhere", {"--port", "0", "--host", "0.0.0.0"});
    EXPECT_FALSE(FreeBeside(everywhere.Port()));
  }
  const tests::ServerProcess server(folder.Path());
  EXPECT_TRUE(server.Url().starts_with("http://127.0.0.1:"));
  EXPECT_TRUE(FreeBeside(server.Port()));
  EXPECT_THROW(tests::ServerProcess(folder.Path() / "other", {"--port", server.Port()}), std::runtime_error);

  httplib::Client client(server.Url());
  const auto status = [](const httplib::Result& answer) { return answer ? answer->status : 0; };
  EXPECT_EQ(status(client.Get("/xpromo/%2e%2e/backend.sqlite")), 404);
  EXPECT_EQ(status(client.Put("/api/LoginWithCustomId")), 405);
  EXPECT_EQ(status(client.Post("/api/LoginWithCustomId", "{", "application/json")), 400);
  // Inflated only as far as the operation takes, once the ticket has let the body in.
  client.set_bearer_token_auth(
      Post(server, "LoginWithCustomId", {{"titleId", "T"}, {"customId", "phone"}, {"createAccount", true}})
          .at("ticket"));
  client.set_compress(true);
  EXPECT_EQ(status(client.Post("/api/CommitSavedGame", std::string(2 * MaxRequestBytes, ' '), "application/json")),
            413);
}

// Each call's milliseconds while `load` runs beside it, for at most `calls` calls or five seconds. A call that
// gets no answer counts as its whole time-out.
std::vector<double> TimesUnder(const std::function<void(int loader, const std::atomic<bool>& stop)>& load,
                               const std::function<bool()>& call, int calls) {
  using Clock = std::chrono::steady_clock;
  std::atomic<bool> stop = false;
  std::vector<std::jthread> loads;
  for (int i = 0; i < 64; ++i) {
    loads.emplace_back([&, i] {
      // An attacker's own work is done on their machine, not on the server's cores.
      setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), 19);
      load(i, stop);
    });
  }
  std::this_thread::sleep_for(std::chrono::milliseconds(300));  // until the flood is in full swing

  std::vector<double> times;
  const auto end = Clock::now() + std::chrono::seconds(5);
  while (std::ssize(times) < calls && Clock::now() < end) {
    const auto start = Clock::now();
    const bool answered = call();
    times.push_back(answered ? std::chrono::duration<double, std::milli>(Clock::now() - start).count() : 2000.0);
  }
  stop = true;
  std::ranges::sort(times);
  return times;
}

// The 99th percentile of another operation's answers while sign-ins flood the server. The sanitizers make every
// answer several times slower, and the stall that this guards against takes seconds there.
#ifdef __SANITIZE_ADDRESS__
constexpr double SlowestAnswerMs = 500;
#else
constexpr double SlowestAnswerMs = 50;
#endif

httplib::Client Impatient(const tests::ServerProcess& server) {
  httplib::Client client(server.Url());
  client.set_connection_timeout(std::chrono::seconds(2));
  client.set_read_timeout(std::chrono::seconds(2));
  return client;
}

// Alone, and beside 300 connections that are idle or send a request a byte a second.
TEST(ServerTest, ACrowdOfSignInsLeavesEveryOtherOperationItsPace) {
  for (const int heldOpen : {0, 300}) {
    SCOPED_TRACE(heldOpen);
    const tests::ScratchFolder folder;
    const tests::ServerProcess server(folder.Path());
    // Four connections a user, for one user has only a few sign-ins under way at a time.
    std::vector<std::string> signIns;
    for (int user = 0; user < 16; ++user) {
      signIns.push_back(
          json{{"provider", "social"}, {"name", fmt::format("Crowd {}", user)}, {"passphrase", "correct horse"}}
              .dump());
      ASSERT_TRUE(PostText(server, "SignInWithPassphrase", signIns.back()).contains("token"));
    }
    const std::string ticket =
        Post(server, "LoginWithCustomId", {{"titleId", "T"}, {"customId", "phone"}, {"createAccount", true}})
            .at("ticket");
    const tests::HeldConnections held(server.Port(), heldOpen);

    std::atomic<int> signedIn = 0;
    std::atomic<int> turnedAway = 0;
    const auto flood = [&](int flooder, const std::atomic<bool>& stop) {
      httplib::Client client = Impatient(server);
      while (!stop) {
        const auto answer = client.Post("/api/SignInWithPassphrase", signIns[flooder % 16], "application/json");
        if (answer && answer->status == 200) ++signedIn;
        if (answer && answer->status == 503 && json::parse(answer->body).at("errorCode") == 1202) ++turnedAway;
      }
    };
    httplib::Client probe = Impatient(server);
    probe.set_bearer_token_auth(ticket);
    const auto settings = [&] {
      const auto answer = probe.Post("/api/GetRemoteSettings", "{}", "application/json");
      return answer && answer->status == 200;
    };

    // A thousand calls, so that the 99th centile stands on ten of them and not on one or two.
    const std::vector<double> times = TimesUnder(flood, settings, 1000);
    EXPECT_LE(times[times.size() * 99 / 100], SlowestAnswerMs) << times.size() << " answered in 5 s";
    EXPECT_GT(signedIn, 0);
    EXPECT_GT(turnedAway, 0);
  }
}

// A crowd that asks again the moment it is turned away is told so after a pause once its address has been
// turned away a few times in a second; a player elsewhere is still told at once.
TEST(ServerTest, AnAddressTurnedAwayAgainAndAgainIsToldSoOnlyAfterAPause) {
  using Clock = std::chrono::steady_clock;
  const tests::ScratchFolder folder;
  const tests::ServerProcess server(folder.Path());
  std::vector<std::string> signIns;
  for (const std::string name :
       {"Crowd 0", "Crowd 1", "Crowd 2", "Crowd 3", "Crowd 4", "Crowd 5", "Crowd 6", "Crowd 7", "Crowd 8", "Crowd 9",
        "Crowd 10", "Crowd 11", "Crowd 12", "Crowd 13", "Crowd 14", "Crowd 15", "Elsewhere"}) {
    signIns.push_back(json{{"provider", "social"}, {"name", name}, {"passphrase", "correct horse"}}.dump());
    ASSERT_TRUE(PostText(server, "SignInWithPassphrase", signIns.back()).contains("token"));
  }

  std::mutex mutex;
  std::vector<double> crowdRefusals;  // milliseconds each
  std::vector<double> elsewhereRefusals;
  int elsewhereSignedIn = 0;
  const auto timed = [&](httplib::Client& client, const std::string& signIn, std::vector<double>& refusals) {
    const auto start = Clock::now();
    const auto answer = client.Post("/api/SignInWithPassphrase", signIn, "application/json");
    if (answer && answer->status == 200 && &refusals == &elsewhereRefusals) ++elsewhereSignedIn;
    if (!answer || answer->status != 503 || json::parse(answer->body).at("errorCode") != 1202) return;
    const std::scoped_lock lock(mutex);
    refusals.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
  };
  const auto flood = [&](int flooder, const std::atomic<bool>& stop) {
    httplib::Client client = Impatient(server);
    client.set_default_headers({{"X-Real-IP", "10.0.0.1"}});
    while (!stop) timed(client, signIns[flooder % 16], crowdRefusals);
  };
  httplib::Client elsewhere = Impatient(server);
  elsewhere.set_default_headers({{"X-Real-IP", "10.0.0.2"}});
  const auto start = Clock::now();
  TimesUnder(
      flood,
      [&] {
        timed(elsewhere, signIns.back(), elsewhereRefusals);
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        return true;
      },
      30);
  const double seconds = std::chrono::duration<double>(Clock::now() - start).count();

  const std::scoped_lock lock(mutex);
  const auto prompt = [](const std::vector<double>& refusals) {
    return std::ranges::count_if(refusals, [](double milliseconds) { return milliseconds < 250; });
  };
  EXPECT_LE(prompt(crowdRefusals), 16 * (seconds + 1)) << crowdRefusals.size() << " refusals in " << seconds << " s";
  EXPECT_GT(std::ssize(crowdRefusals), prompt(crowdRefusals));
  // Elsewhere has its share of the sign-ins, and any refusal is prompt.
  EXPECT_GT(elsewhereSignedIn, 0);
  EXPECT_EQ(prompt(elsewhereRefusals), std::ssize(elsewhereRefusals));
}

// Makes the user Ada, who then waits after wrong passphrases; false when she cannot be made.
bool MakeAdaWait(const tests::ServerProcess& server) {
  if (!SignIn(server, "Ada", "correct horse", "").contains("token")) return false;
  for (int guess = 0; guess < 6; ++guess) SignIn(server, "Ada", fmt::format("wrong guess {}", guess), "10.0.0.1");
  return true;
}

// The same for a name that waits after wrong passphrases, which is told so without a hash.
TEST(ServerTest, AnAddressAskingAgainAndAgainForANameThatWaitsIsToldSoOnlyAfterAPause) {
  using Clock = std::chrono::steady_clock;
  const tests::ScratchFolder folder;
  const tests::ServerProcess server(folder.Path());
  ASSERT_TRUE(MakeAdaWait(server));

  std::atomic<int> prompt = 0;
  std::atomic<int> waited = 0;
  {
    std::vector<std::jthread> askers;
    for (int asker = 0; asker < 32; ++asker) {
      askers.emplace_back([&] {
        const auto start = Clock::now();
        EXPECT_EQ(ErrorCodeOf(SignIn(server, "Ada", "correct horse", "10.0.9.9")), 1203);
        ++(Clock::now() - start < std::chrono::milliseconds(250) ? prompt : waited);
      });
    }
  }
  EXPECT_LE(prompt, 16);
  EXPECT_GE(waited, 16);
}

// However many other addresses are turned away meanwhile, one each, an address that is turned away again and
// again stays held.
TEST(ServerTest, AnAddressStaysHeldWhileThousandsOfOthersAreTurnedAway) {
  using Clock = std::chrono::steady_clock;
  const tests::ScratchFolder folder;
  const tests::ServerProcess server(folder.Path());
  ASSERT_TRUE(MakeAdaWait(server));
  const std::string signIn = json{{"provider", "social"}, {"name", "Ada"}, {"passphrase", "correct horse"}}.dump();

  constexpr int Others = 60'000;
  // The front's table of refusals holds 10,000 addresses: twice as many others show a table that forgets the held
  // address when it fills. The sanitizers turn them away several times slower, so they have longer to get there.
  constexpr int EnoughOthers = 2 * 10'000;
#ifdef __SANITIZE_ADDRESS__
  constexpr auto OthersFor = std::chrono::seconds(20);
#else
  constexpr auto OthersFor = std::chrono::seconds(10);
#endif
  std::atomic<int> nextOther = 0;
  std::atomic<int> othersRefused = 0;
  std::atomic<int> prompt = 0;
  std::atomic<bool> stop = false;
  const auto refused = [](const httplib::Result& answer) {
    return answer && (answer->status == 503 || answer->status == 429);
  };
  std::chrono::duration<double> seconds{};
  {
    std::vector<std::jthread> clients;
    const auto start = Clock::now();
    for (int held = 0; held < 8; ++held) {
      clients.emplace_back([&] {
        httplib::Client client = Impatient(server);
        client.set_default_headers({{"X-Real-IP", "10.0.7.1"}});
        while (!stop) {
          const auto sent = Clock::now();
          const auto answer = client.Post("/api/SignInWithPassphrase", signIn, "application/json");
          if (refused(answer) && Clock::now() - sent < std::chrono::milliseconds(250)) ++prompt;
        }
      });
    }
    // A hundred requests at a time on each connection, so that the front answers them as fast as it can.
    constexpr int Batch = 100;
    std::vector<std::jthread> others;
    for (int rotator = 0; rotator < 8; ++rotator) {
      others.emplace_back([&] {
        tests::RawConnection connection(server.Port());
        for (int first = nextOther.fetch_add(Batch); first < Others && Clock::now() - start < OthersFor;
             first = nextOther.fetch_add(Batch)) {
          std::string requests;
          for (int other = first; other < first + Batch; ++other) {
            requests += fmt::format(
                "POST /api/SignInWithPassphrase HTTP/1.1\r\nHost: 127.0.0.1\r\nX-Real-IP: 10.1.{}.{}\r\n"
                "Content-Length: {}\r\n\r\n{}",
                other / 250, other % 250, signIn.size(), signIn);
          }
          if (!connection.Send(requests)) return;
          for (int other = 0; other < Batch; ++other) {
            const int status = connection.Read().Status;
            if (status == 503 || status == 429) ++othersRefused;
          }
        }
      });
    }
    others.clear();
    seconds = Clock::now() - start;
    stop = true;
  }
  EXPECT_GT(othersRefused, EnoughOthers);
  EXPECT_LE(prompt, 16 * (seconds.count() + 1))
      << othersRefused << " others turned away in " << seconds.count() << " s";
}

// Guesses from many addresses still make the name wait, and guesses at many names make the address wait; the
// right passphrase is refused too while they wait, and nobody else notices.
TEST(ServerTest, WrongPassphrasesMakeTheNameAndTheAddressWait) {
  const tests::ScratchFolder folder;
  const tests::ServerProcess server(folder.Path());
  const std::string right = "correct horse";
  for (const char* name : {"Ada", "Bob", "Cyd", "Dee", "Eve", "Fay"})
    ASSERT_TRUE(SignIn(server, name, right, "").contains("token"));

  for (int guess = 0; guess < 6; ++guess) {
    EXPECT_EQ(
        ErrorCodeOf(SignIn(server, "Ada", "wrong guess " + std::to_string(guess), "10.0.0." + std::to_string(guess))),
        1003);
  }
  EXPECT_EQ(ErrorCodeOf(SignIn(server, "Ada", right, "10.0.1.1")), 1203);
  EXPECT_EQ(ErrorCodeOf(SignIn(server, "Bob", right, "10.0.1.1")), 0);

  for (const char* name : {"Bob", "Cyd", "Dee", "Eve"}) {
    for (int guess = 0; guess < 5; ++guess) {
      EXPECT_EQ(ErrorCodeOf(SignIn(server, name, "wrong guess " + std::to_string(guess), "10.0.2.1")), 1003) << name;
    }
  }
  EXPECT_EQ(ErrorCodeOf(SignIn(server, "Fay", "one more guess", "10.0.2.1")), 1003);
  EXPECT_EQ(ErrorCodeOf(SignIn(server, "Fay", right, "10.0.2.1")), 1203);
  EXPECT_EQ(ErrorCodeOf(SignIn(server, "Fay", right, "10.0.2.2")), 0);
}

// Guesses sent all at once gain nothing over guesses one after another.
TEST(ServerTest, ABurstOfGuessesGetsNoMoreTriesThanGuessesInTurn) {
  const tests::ScratchFolder folder;
  const tests::ServerProcess server(folder.Path());
  ASSERT_TRUE(SignIn(server, "Ada", "correct horse", "").contains("token"));
  std::atomic<int> tried = 0;
  std::atomic<int> waited = 0;
  {
    std::vector<std::jthread> guessers;
    for (int guess = 0; guess < 16; ++guess) {
      guessers.emplace_back([&, guess] {
        const int code =
            ErrorCodeOf(SignIn(server, "Ada", fmt::format("wrong guess {}", guess), fmt::format("10.0.4.{}", guess)));
        if (code == 1003) ++tried;
        if (code == 1203) ++waited;
      });
    }
  }
  EXPECT_LE(tried, 6);
  // Busy, or a failure, is neither a try nor a wait.
  EXPECT_EQ(tried + waited, 16);
}

// Making accounts and filling them costs an address its hour's allowance, and only that address.
TEST(ServerTest, OneAddressMakesOnlySoManyAccountsAndWritesOnlySoMuchAnHour) {
  const tests::ScratchFolder folder;
  const tests::ServerProcess server(folder.Path());
  const auto login = [&](const std::string& device, const std::string& address) {
    return Post(server, "LoginWithCustomId", {{"titleId", "T"}, {"customId", device}, {"createAccount", true}}, {},
                address);
  };
  for (int device = 0; device < 30; ++device) {
    ASSERT_TRUE(login("device " + std::to_string(device), "10.0.3.1").contains("ticket")) << device;
  }
  EXPECT_EQ(ErrorCodeOf(login("one more", "10.0.3.1")), 1204);
  EXPECT_EQ(ErrorCodeOf(SignIn(server, "Newcomer", "correct horse", "10.0.3.1")), 1204);
  EXPECT_EQ(ErrorCodeOf(login("device 0", "10.0.3.1")), 0);
  EXPECT_EQ(ErrorCodeOf(login("one more", "10.0.3.2")), 0);
  // An IPv6 network of one subscriber counts as one address.
  for (int device = 0; device < 30; ++device) {
    ASSERT_EQ(ErrorCodeOf(login(fmt::format("v6 device {}", device), fmt::format("2001:db8:1:2::{:x}", device))), 0);
  }
  EXPECT_EQ(ErrorCodeOf(login("v6 one more", "2001:db8:1:2:ffff::1")), 1204);
  EXPECT_EQ(ErrorCodeOf(login("v6 one more", "2001:db8:1:3::1")), 0);

  const std::string ticket = login("device 0", "10.0.3.1").at("ticket");
  const std::string save = json{{"name", "slot"}, {"data", ToBase64(std::string(std::size_t{1} << 20, 'x'))}}.dump();
  for (int commit = 0; commit < 64; ++commit) {
    ASSERT_EQ(ErrorCodeOf(PostText(server, "CommitSavedGame", save, ticket, "10.0.3.1")), 0) << commit;
  }
  EXPECT_EQ(ErrorCodeOf(PostText(server, "CommitSavedGame", save, ticket, "10.0.3.1")), 1204);
  EXPECT_EQ(ErrorCodeOf(PostText(server, "CommitSavedGame", save, ticket, "10.0.3.2")), 0);
}

// Every spelling of one address is one address, an IPv4 address written as IPv6 is that IPv4 address, and an
// IPv6 network of one subscriber is one: for the account limit, and for the pause before a refusal.
TEST(ServerTest, LimitsAndPausesCountAnAddressHoweverItIsWritten) {
  using Clock = std::chrono::steady_clock;
  const tests::ScratchFolder folder;
  const tests::ServerProcess server(folder.Path());
  const auto login = [&](const std::string& device, const std::string& address) {
    return Post(server, "LoginWithCustomId", {{"titleId", "T"}, {"customId", device}, {"createAccount", true}}, {},
                address);
  };
  std::vector<std::string> ipv6Network;
  for (int host = 0; host < 40; ++host) ipv6Network.push_back(fmt::format("2001:db8:5:6:{:x}::{:x}", host, host + 1));
  const std::vector<std::vector<std::string>> spellings = {
      {"198.51.100.7", "::ffff:198.51.100.7", "::FFFF:C633:6407", "0:0:0:0:0:ffff:c633:6407"},
      {"2001:db8:7::1", "2001:DB8:7:0::1", "2001:0db8:0007:0000:0000:0000:0000:0001", "2001:db8:7::0.0.0.1"},
      ipv6Network,
  };
  for (const auto& addresses : spellings) {
    SCOPED_TRACE(addresses[1]);
    int made = 0;
    for (int device = 0; device < 40; ++device) {
      const std::string address = addresses[device % addresses.size()];
      if (login(fmt::format("{} {}", addresses[1], device), address).contains("ticket")) ++made;
    }
    EXPECT_EQ(made, 30);

    // Refused side by side, more than 16 in a second: those beyond are held.
    std::atomic<int> held = 0;
    {
      std::vector<std::jthread> askers;
      for (int asker = 0; asker < 40; ++asker) {
        askers.emplace_back([&, asker] {
          const auto start = Clock::now();
          EXPECT_EQ(ErrorCodeOf(login(fmt::format("more {}", asker), addresses[asker % addresses.size()])), 1204);
          if (Clock::now() - start >= std::chrono::milliseconds(400)) ++held;
        });
      }
    }
    EXPECT_GE(held, 40 - 16 - 4);
  }
  // Another IPv4 address written as IPv6 still has its own.
  EXPECT_TRUE(login("elsewhere", "::ffff:203.0.113.9").contains("ticket"));
}

// One address signing in to its own accounts as fast as it can takes no more than its share of the passphrases'
// queue: a player at another address is never turned away as Busy meanwhile.
TEST(ServerTest, ACrowdAtOneAddressLeavesAnotherAddressItsShareOfSignIns) {
  const tests::ScratchFolder folder;
  const tests::ServerProcess server(folder.Path());
  std::vector<std::string> crowd;
  for (int user = 0; user < 8; ++user) {
    crowd.push_back(
        json{{"provider", "social"}, {"name", fmt::format("Crowd {}", user)}, {"passphrase", "correct horse"}}.dump());
    ASSERT_TRUE(PostText(server, "SignInWithPassphrase", crowd.back(), {}, "10.0.5.1").contains("token"));
  }
  ASSERT_TRUE(SignIn(server, "Elsewhere", "correct horse", "10.0.6.1").contains("token"));

  std::atomic<int> crowdBusy = 0;
  std::atomic<bool> stop = false;
  int signedIn = 0;
  int busy = 0;
  {
    std::vector<std::jthread> flood;
    for (int flooder = 0; flooder < 32; ++flooder) {
      flood.emplace_back([&, flooder] {
        httplib::Client client = Impatient(server);
        client.set_default_headers({{"X-Real-IP", "10.0.5.1"}});
        while (!stop) {
          const auto answer = client.Post("/api/SignInWithPassphrase", crowd[flooder % 8], "application/json");
          if (answer && answer->status == 503) ++crowdBusy;
        }
      });
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    for (int attempt = 0; attempt < 40; ++attempt) {
      const int code = ErrorCodeOf(SignIn(server, "Elsewhere", "correct horse", "10.0.6.1"));
      if (code == 0) ++signedIn;
      if (code == 1202) ++busy;
    }
    stop = true;
  }
  EXPECT_GT(crowdBusy, 0);
  EXPECT_EQ(busy, 0);
  EXPECT_EQ(signedIn, 40);
}

TEST(ServerTest, NamesAlikeAreOneUserAndPicturesAndAvatarsAreOnlyOfRealOnes) {
  const tests::ScratchFolder folder;
  const tests::ServerProcess server(folder.Path());
  const json ada = SignIn(server, "Ада", "correct horse", "");
  EXPECT_EQ(SignIn(server, "АДА", "correct horse", "").at("userId"), ada.at("userId"));
  EXPECT_EQ(ErrorCodeOf(SignIn(server, "Bob\u200B", "correct horse", "")), 1000);

  httplib::Client client(server.Url());
  const auto picture = client.Get("/social/" + ada.at("userId").get<std::string>() + "/picture");
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->status, 200);
  EXPECT_EQ(picture->get_header_value("Content-Type"), "image/png");
  for (const char* path : {"/social/NOBODY/picture", "/social//picture", "/social/picture"}) {
    const auto missing = client.Get(path);
    EXPECT_EQ(missing ? missing->status : 0, 404) << path;
  }

  const std::string ticket =
      Post(server, "LoginWithCustomId", {{"titleId", "T"}, {"customId", "phone"}, {"createAccount", true}})
          .at("ticket");
  for (const std::string& url :
       {"http://127.0.0.1:" + server.Port() + "/api", std::string("http://169.254.169.254/")}) {
    EXPECT_EQ(ErrorCodeOf(Post(server, "UpdateAvatarUrl", {{"imageUrl", url}}, ticket)), 1000) << url;
  }
  EXPECT_EQ(ErrorCodeOf(Post(server, "UpdateAvatarUrl", {{"imageUrl", "https://example.org/a.png"}}, ticket)), 0);
}

}  // namespace
}  // namespace backend
