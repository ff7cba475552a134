#include <fstream>
#include <sstream>

#include "backend/storage/database.h"
#include "backend_fixture.h"

namespace backend {
namespace {

using namespace std::chrono_literals;
using AccountsTest = BackendTest;

TEST_F(AccountsTest, AnAccountIsMadeOnlyWhenAskedForAndOnlyOnceATitle) {
  EXPECT_EQ(ErrorOf("LoginWithCustomId", Login("phone", false)), ErrorCode::AccountNotFound);
  const json first = Post("LoginWithCustomId", Login("phone"));
  Restart();
  const json again = Post("LoginWithCustomId", Login("phone"));
  EXPECT_EQ(first.at("newlyCreated"), true);
  EXPECT_EQ(again.at("newlyCreated"), false);
  EXPECT_EQ(again.at("playerId"), first.at("playerId"));
  EXPECT_EQ(ErrorOf("LoginWithCustomId", Login("phone", false, "Other")), ErrorCode::AccountNotFound);
}

TEST_F(AccountsTest, EveryCallButSignInNeedsALiveTicket) {
  const std::string expired = Join("Ada");
  now += 24h;
  for (const char* operation : {"LinkCustomId", "LinkSocial", "UpdateDisplayName", "UpdateAvatarUrl",
                                "GetPlayerProfile", "GetPlayerCombinedInfo", "ExecuteFunction", "GetRemoteSettings",
                                "ListSavedGames", "ReadSavedGame", "CommitSavedGame", "DeleteSavedGame"}) {
    for (const std::string& ticket : {std::string(), std::string("' OR 1=1 --"), expired}) {
      EXPECT_EQ(ErrorOf(operation, json::object(), ticket), ErrorCode::NotAuthenticated) << operation;
    }
  }
}

TEST_F(AccountsTest, ATicketShowsNothingOfAnotherPlayer) {
  const json ada = Post("GetPlayerProfile", json::object(), Join("Ada"));
  const std::string eve = Join("Eve");
  EXPECT_EQ(ErrorOf("GetPlayerProfile", {{"playerId", ada.at("playerId")}}, eve), ErrorCode::NotAllowed);
  EXPECT_EQ(ErrorOf("GetPlayerCombinedInfo", {{"playerId", ada.at("playerId")}}, eve), ErrorCode::NotAllowed);
  EXPECT_FALSE(
      Post("GetPlayerCombinedInfo", {{"customId", "device-of-Ada"}}, eve).at("accountInfo").contains("customId"));
  EXPECT_TRUE(
      Post("GetPlayerCombinedInfo", {{"customId", "device-of-Eve"}}, eve).at("accountInfo").contains("customId"));
}

TEST_F(AccountsTest, AClosedAccountLosesItsSignInAndItsTickets) {
  const std::string ticket = Join("Ada");
  const std::pair<const char*, ErrorCode> states[] = {
      {"banned", ErrorCode::AccountBanned}, {"deleted", ErrorCode::AccountDeleted}, {"odd", ErrorCode::InvalidAccount}};
  for (const auto& [state, code] : states) {
    Database(folder.Path() / "backend.sqlite").Execute("UPDATE players SET state = ?", state);
    EXPECT_EQ(ErrorOf("LoginWithCustomId", Login("device-of-Ada")), code);
    EXPECT_EQ(ErrorOf("GetPlayerProfile", json::object(), ticket), code);
  }
}

TEST_F(AccountsTest, AClaimedIdentityMovesOnlyByForce) {
  const std::string ada = Join("Ada");
  const std::string bob = Join("Bob");
  const json bobId = Post("GetPlayerProfile", json::object(), bob).at("playerId");
  const std::string token = TokenOf("ada");
  ASSERT_EQ(ErrorOf("LinkSocial", {{"token", token}}, ada), ErrorCode::None);

  EXPECT_EQ(ErrorOf("LinkSocial", {{"token", token}}, bob), ErrorCode::LinkedAccountAlreadyClaimed);
  EXPECT_EQ(ErrorOf("LinkCustomId", {{"customId", "device-of-Ada"}}, bob), ErrorCode::LinkedIdentifierAlreadyClaimed);
  Post("LinkSocial", {{"token", token}, {"forceLink", true}}, bob);
  Post("LinkCustomId", {{"customId", "device-of-Ada"}, {"forceLink", true}}, bob);
  EXPECT_EQ(Post("LoginWithSocial", {{"titleId", "T"}, {"token", token}}).at("playerId"), bobId);
  EXPECT_EQ(Post("LoginWithCustomId", Login("device-of-Ada", false)).at("playerId"), bobId);
  EXPECT_EQ(Post("LoginWithCustomId", Login("device-of-Bob", false)).at("playerId"), bobId);
}

TEST_F(AccountsTest, OnlyTheRightPassphraseAndALiveTokenOfTheRightProviderProveAnIdentity) {
  const std::string credential = TokenOf("ada", "platform");
  EXPECT_EQ(ErrorOf("SignInWithPassphrase", {{"provider", "platform"}, {"name", "ADA"}, {"passphrase", "wrong horse"}}),
            ErrorCode::WrongPassphrase);
  const std::string token = Post("IssueIdentityToken", {{"provider", "platform"}, {"token", credential}}).at("token");
  EXPECT_EQ(ErrorOf("IssueIdentityToken", {{"provider", "platform"}, {"token", token}}), ErrorCode::InvalidToken);

  const json login = {{"titleId", "T"}, {"token", token}, {"createAccount", true}};
  EXPECT_EQ(ErrorOf("LoginWithSocial", login), ErrorCode::InvalidToken);
  EXPECT_EQ(ErrorOf("LoginWithPlatform", login), ErrorCode::None);
  now += std::chrono::days(7);
  EXPECT_EQ(ErrorOf("LoginWithPlatform", login), ErrorCode::InvalidToken);
}

TEST_F(AccountsTest, EachWrongPassphraseBeyondAFewMakesTheNameWaitTwiceAsLong) {
  TokenOf("Ada");
  const auto signIn = [&](const char* passphrase) {
    return ErrorOf("SignInWithPassphrase", {{"provider", "social"}, {"name", "Ada"}, {"passphrase", passphrase}});
  };
  for (int guess = 0; guess < 6; ++guess) EXPECT_EQ(signIn("wrong horse"), ErrorCode::WrongPassphrase);
  EXPECT_EQ(signIn("correct horse"), ErrorCode::TooManyAttempts);
  now += 30s;
  EXPECT_EQ(signIn("wrong horse"), ErrorCode::WrongPassphrase);
  now += 30s;
  EXPECT_EQ(signIn("correct horse"), ErrorCode::TooManyAttempts);
  now += 30s;
  EXPECT_EQ(signIn("correct horse"), ErrorCode::None);
  EXPECT_EQ(signIn("wrong horse"), ErrorCode::WrongPassphrase);
  EXPECT_EQ(signIn("correct horse"), ErrorCode::None);
}

TEST_F(AccountsTest, NoSecretReachesTheDisk) {
  const std::string secrets[] = {Join("Ada"), TokenOf("ada"), "device-of-Ada", "correct horse"};
  std::ostringstream stored;
  for (const auto& file : std::filesystem::directory_iterator(folder.Path())) {
    if (file.file_size() > 0) stored << std::ifstream(file.path()).rdbuf();
  }
  ASSERT_NE(stored.str().find("Ada"), std::string::npos);
  for (const std::string& secret : secrets) EXPECT_EQ(stored.str().find(secret), std::string::npos) << secret;
}

TEST_F(AccountsTest, NamesAreCountedInCharactersAndAvatarsAreWebAddresses) {
  const std::string ticket = Join("Ada");
  std::string longest;
  for (int i = 0; i < 25; ++i) longest += "é";
  for (const std::string& name : {std::string("');--"), longest}) {
    Post("UpdateDisplayName", {{"displayName", name}}, ticket);
    EXPECT_EQ(Post("GetPlayerProfile", json::object(), ticket).at("displayName"), name);
  }
  for (const std::string& name :
       {std::string("éé"), longest + "e", std::string("two\nlines"), std::string("two\u0085lines")}) {
    EXPECT_EQ(ErrorOf("UpdateDisplayName", {{"displayName", name}}, ticket), ErrorCode::InvalidRequest) << name;
  }
  EXPECT_EQ(ErrorOf("UpdateAvatarUrl", {{"imageUrl", "file:///etc/passwd"}}, ticket), ErrorCode::InvalidRequest);
}

TEST_F(AccountsTest, AMalformedRequestGetsA4xxAndMakesNothing) {
  const std::string valid = Login("phone").dump();
  const std::pair<std::string, int> bodies[] = {
      {"", 400},
      {"[]", 400},
      {valid.substr(1), 400},
      {valid + std::string("\0junk", 5), 400},
      {R"({"titleId":"T","customId":7,"createAccount":true})", 400},
      {R"({"titleId":"T","customId":"phone","createAccount":"yes"})", 400},
      {"{\"titleId\":\"\xFF\",\"customId\":\"phone\",\"createAccount\":true}", 400},
      {valid + std::string(5000, ' '), 413},
  };
  for (const auto& [body, status] : bodies)
    EXPECT_EQ(service->Post({"LoginWithCustomId", body, ""}).Status, status) << body;
  EXPECT_EQ(service->Post({"DropTables", "{}", ""}).Status, 404);
  EXPECT_EQ(ErrorOf("LoginWithCustomId", Login("phone", false)), ErrorCode::AccountNotFound);
}

}  // namespace
}  // namespace backend
