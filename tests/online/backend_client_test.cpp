/*
 * Calls the backend operations directly, without screens, and checks their answers, the player id
 * they leave behind and what reaches the log. Ask turns a callback operation into a plain call and
 * insists on exactly one answer. BackendClientTest uses the default backend, while
 * FaultyBackendTest first points the platform at a server with prepared or spoiled answers and
 * registers there. The last test feeds the record reader with JSON alone.
 */
#include <nlohmann/json.hpp>

#include "online/backend/play_fab_controller.h"
#include "online/backend/record_reader.h"
#include "support/faulty_server.h"
#include "support/hub_test.h"

namespace online {
namespace {

using nlohmann::json;

class BackendClientTest : public tests::HubTest {
 protected:
  // Runs an operation to its one answer, and gives that answer's first value.
  template <class Result = bool, class Operation, class... Arguments>
  Result Ask(Operation operation, Arguments... arguments) {
    // Gathers the answers in a list so that a second one is noticed. The callback holds this local
    // by reference, so the answers have to arrive before Ask returns.
    std::vector<Result> answers;
    (PlayFab().*operation)(arguments..., [&](Result result, const auto&...) { answers.push_back(result); });
    // The second round gives an operation that wrongly answers twice the chance to do so. With no
    // answer at all, at(0) below throws and the test fails.
    AwaitAnswers();
    AwaitAnswers();
    EXPECT_EQ(answers.size(), 1u);
    return answers.at(0);
  }

  RegisterStruct Register() { return Ask<RegisterStruct>(&PlayFabController::RegisterDeviceId); }
};

class FaultyBackendTest : public BackendClientTest {
 protected:
  // The platform is restarted with the server's address before the base set-up runs, and
  // registering comes last because it needs both.
  void SetUp() override {
    RestartPlatform(json{{"Server", Server.Url()}}.dump());
    HubTest::SetUp();
    ASSERT_TRUE(Register().Success);
  }

  tests::FaultyServer Server{Scratch.Path() / "server", {}};
};

TEST_F(BackendClientTest, SigningInNeverMakesAnAccountAndRegisteringMakesOneOnce) {
  EXPECT_TRUE(Ask<LoginStruct>(&PlayFabController::LoginWithDeviceId).AccountError);
  EXPECT_FALSE(Ask<LoginStruct>(&PlayFabController::LoginWithFacebook).Success);
  EXPECT_FALSE(Ask<LoginStruct>(&PlayFabController::LoginWithAppleSignIn).Success);
  // With no earlier sign-in to resume, these calls fail quietly instead of opening the dialog.
  EXPECT_EQ(engine::Find("SignInDialog"), nullptr);
  EXPECT_EQ(PlayFab().PlayFabPlayerId, "");

  EXPECT_TRUE(Register().NewlyCreated);
  const std::string player = PlayFab().PlayFabPlayerId;
  EXPECT_FALSE(Register().NewlyCreated);
  EXPECT_TRUE(Ask<LoginStruct>(&PlayFabController::LoginWithDeviceId).Success);
  EXPECT_EQ(PlayFab().PlayFabPlayerId, player);
}

TEST_F(BackendClientTest, YesterdaysResultsComeOnceAndOnlyAfterTheyWereAnnounced) {
  EXPECT_TRUE(Ask(&PlayFabController::UploadArcadeScore, 0)) << "needs no account, since nothing is sent";
  Register();
  EXPECT_TRUE(Ask(&PlayFabController::UploadArcadeScore, 120));
  // 25 hours lead into the next day whatever the present hour, so the score of 120 now belongs to
  // yesterday.
  Clock.SetUtcNow(Clock.UtcNow() + std::chrono::hours(25));  // the ticket has expired too
  // Refused at first: the results can be fetched once ShouldGetPreviousLeaderboard has answered
  // yes, and fetching them uses that up.
  EXPECT_FALSE(Ask(&PlayFabController::GetPreviousLeaderboard, 50));
  EXPECT_TRUE(Ask(&PlayFabController::ShouldGetPreviousLeaderboard));
  EXPECT_TRUE(Ask(&PlayFabController::GetPreviousLeaderboard, 50));
  EXPECT_FALSE(Ask(&PlayFabController::GetPreviousLeaderboard, 50));
}

TEST_F(FaultyBackendTest, ALevelThatCannotBeFlownIsAFailedCall) {
  // Just two scenes exist now. "Arcade8" fails for want of a scene, while "ArcadeEnd" exists and
  // must still be refused as a level.
  OtherScenes = nullptr;
  Catalog["Arcade1"] = Catalog["ArcadeEnd"] = [](engine::Scene&) {};
  const auto fetch = [&](const json& change) {
    json level = {{"level", "Arcade1"}, {"egg", 3},        {"energy", 10}, {"speed", 0.8},
                  {"distance", -7},     {"maxSpeed", 1.5}, {"length", 220}};
    // Lays the change over a level that is otherwise valid, so a refusal can come from nothing but
    // the changed members.
    level.update(change);
    Server.Answer("GetArcadeLevel", json{{"functionResult", level}}.dump());
    return Ask(&PlayFabController::GetArcadeLevel);
  };
  // In the last case the length alone would pass the float limit of about 3.4e38, as 0.7 / 1e-30
  // is 7e29; with a maxSpeed of 1e9 the quotient becomes 1e39 and overflows.
  for (const json& change :
       {json{{"egg", 4}}, json{{"egg", -1}}, json{{"level", "Arcade8"}}, json{{"level", "ArcadeEnd"}},
        json{{"energy", -10}}, json{{"speed", 1e300}}, json{{"length", 0}}, json{{"length", -220}},
        // So short that the wall's speed would rise beyond any number at once: 0.7 / 1e-40 overflows a float.
        json{{"length", 1e-40}}, json{{"length", 1e-30}, {"maxSpeed", 1e9}}}) {
    EXPECT_FALSE(fetch(change)) << change;
  }
  EXPECT_FALSE(PlayFab().CurrentArcadeLevel);
  // A speed equal to maxSpeed is still valid. 1.5 has an exact float value, so the comparison
  // below can be exact.
  EXPECT_TRUE(fetch({{"speed", 1.5}}));
  EXPECT_EQ(PlayFab().CurrentArcadeLevel.value().speed, 1.5f);
}

TEST_F(FaultyBackendTest, AnUploadFailsUnlessTheFunctionRanToItsEnd) {
  // The first answer lacks a result; the second has one, but the error beside it outweighs it.
  for (const char* answer : {"{}", R"({"functionResult": {}, "functionError": {"name": "Oops"}})"}) {
    Server.Answer("UploadArcadeScore", answer);
    EXPECT_FALSE(Ask(&PlayFabController::UploadArcadeScore, 120)) << answer;
  }
}

TEST_F(FaultyBackendTest, NoCredentialReachesTheLog) {
  const std::string ticket = "0123456789ABCDEF0123456789ABCDEF";
  Server.Answer("LoginWithCustomId", json{{"ticket", ticket}, {"playerId", "AB12"}}.dump());
  ASSERT_TRUE(Register().Success);
  Server.Spoil("api", tests::Fault::Rubbish);
  // Drops the lines of the successful registration, so that the count below speaks for the four
  // failing calls.
  Logged.clear();
  EXPECT_FALSE(Ask<LinkStruct>(&PlayFabController::LinkWithDeviceId, true).Success);
  EXPECT_FALSE(Ask(&PlayFabController::GetPlayerCombinedInfo));
  EXPECT_FALSE(Ask(&PlayFabController::UploadArcadeScore, 120));
  EXPECT_FALSE(Register().Success);

  // Makes sure that the failures were logged, as the search below would pass on an empty log.
  EXPECT_GE(Logged.size(), 4u);
  for (const std::string& line : Logged) {
    for (const std::string& secret : {ticket, core::Record().PlayFabId()}) {
      EXPECT_EQ(line.find(secret), std::string::npos) << line;
    }
  }
}

TEST(RecordReaderTest, AbsentMembersKeepTheirDefaultsAndWrongOnesSpoilTheRecord) {
  const auto board = ReadRecord<LeaderboardResponse>(
      json::parse(R"({"extra": 1, "results": {"Leaderboard": [{"PlayFabId": "AB12", "DisplayName": null}]}})"));
  EXPECT_EQ(board.value().results.Leaderboard.at(0).ShownName(), "AB12");
  // A number for an object, a text for a number, a number beyond 32 bits and a list for an object.
  // 4294967297 is 2^32 + 1 and would turn into 1 if it were cut to 32 bits.
  for (const char* row : {"7", R"({"StatValue": "7"})", R"({"StatValue": 4294967297})", R"({"Profile": []})"}) {
    EXPECT_FALSE(ReadRecord<LeaderboardResponse>({{"results", {{"Leaderboard", json::array({json::parse(row)})}}}}))
        << row;
  }
}

}  // namespace
}  // namespace online
