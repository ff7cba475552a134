#include <gtest/gtest.h>
#include <httplib.h>

#include <csignal>
#include <nlohmann/json.hpp>

#include "backend/protocol/message.h"
#include "support/files.h"
#include "support/server_process.h"

namespace backend {
namespace {

using nlohmann::json;

json Post(const tests::ServerProcess& server, const std::string& operation, const json& body,
          const std::string& ticket = {}) {
  httplib::Client client(server.Url());
  client.set_bearer_token_auth(ticket);
  const auto answer = client.Post("/api/" + operation, body.dump(), "application/json");
  return answer ? json::parse(answer->body) : json();
}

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

TEST(ServerTest, ListensOnLoopbackAloneAndTurnsAwayWhatItDoesNotServe) {
  const tests::ScratchFolder folder;
  std::filesystem::create_directories(folder.Path() / "xpromo");
  const tests::ServerProcess server(folder.Path());
  EXPECT_TRUE(server.Url().starts_with("http://127.0.0.1:"));
  EXPECT_THROW(tests::ServerProcess(folder.Path() / "other", {"--port", server.Port()}), std::runtime_error);

  httplib::Client client(server.Url());
  const auto status = [](const httplib::Result& answer) { return answer ? answer->status : 0; };
  EXPECT_EQ(status(client.Get("/xpromo/%2e%2e/backend.sqlite")), 404);
  EXPECT_EQ(status(client.Put("/api/LoginWithCustomId")), 400);
  EXPECT_EQ(status(client.Post("/api/LoginWithCustomId", "{", "application/json")), 400);
  client.set_compress(true);
  EXPECT_EQ(status(client.Post("/api/CommitSavedGame", std::string(2 * MaxRequestBytes, ' '), "application/json")),
            413);
}

}  // namespace
}  // namespace backend
