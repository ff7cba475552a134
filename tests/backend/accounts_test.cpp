/*
 * Checks accounts, tickets, identities, passphrases, names and avatar addresses through the
 * service's JSON operations, then the passphrase queue and the address quota on their own. Join
 * signs a player in and gives the ticket that later calls carry, while TokenOf gives an identity
 * token and makes the user on first use. The service's clock stands still until a test moves now,
 * so expiry and waiting times are exact. Restart reopens the same folder, and some tests write to
 * its database beside the running service, so the order of the calls within a test matters.
 */
#include <fmt/format.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <sstream>

#include "backend/accounts/attempt_limits.h"
#include "backend/accounts/hashing_processes.h"
#include "backend/accounts/passphrase_queue.h"
#include "backend/accounts/secrets.h"
#include "backend/storage/database.h"
#include "backend_fixture.h"

namespace backend {
namespace {

using namespace std::chrono_literals;
using AccountsTest = BackendTest;

TEST_F(AccountsTest, AnAccountIsMadeOnlyWhenAskedForAndOnlyOnceATitle) {
  // The refused login must leave nothing behind, since the next one still has to report
  // newlyCreated. Finding the same player after Restart shows that the account was stored and not
  // just held in memory.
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
    // The bodies are empty, so an operation has to judge the ticket before it misses any member of
    // its own. The third ticket was good until the clock moved a day.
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
  // Asking with another player's custom id is not an error; the answer only leaves customId out.
  // The same call with Eve's own id shows that the member appears when it is the caller's.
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
    // Writes through a second connection, closed at the end of the statement, while the service
    // runs. The ticket is older than the change, so the error shows that the state is looked at on
    // a call and not just at sign-in. A state that is not known shuts the account as well.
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

  // The plain links have to come before the forced ones, which move both identities to Bob. Bob's
  // own device still signs him in afterwards, so a forced link adds a custom id and does not
  // replace the one he had.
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
  // TokenOf has made the user "ada", and "ADA" is the same name once folded. A wrong passphrase is
  // therefore refused here instead of making a second user.
  EXPECT_EQ(ErrorOf("SignInWithPassphrase", {{"provider", "platform"}, {"name", "ADA"}, {"passphrase", "wrong horse"}}),
            ErrorCode::WrongPassphrase);
  // The token from signing in can be exchanged for an identity token, but that one cannot be
  // exchanged again.
  const std::string token = Post("IssueIdentityToken", {{"provider", "platform"}, {"token", credential}}).at("token");
  EXPECT_EQ(ErrorOf("IssueIdentityToken", {{"provider", "platform"}, {"token", token}}), ErrorCode::InvalidToken);

  // With createAccount set, a refusal below can only be about the token, not about a missing
  // account.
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
  // The clock does not move between these guesses, so the first five cause no wait; the sixth
  // does. During a wait even the right passphrase is turned away, and that refused try does not
  // lengthen it. The seventh wrong guess comes after 30 seconds and doubles the wait: 30 seconds
  // later the name is still shut, 60 seconds later it is open. A successful sign-in clears the
  // count, so the wrong guess after it costs no wait.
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
    // Empty files are skipped because inserting an empty stream buffer sets failbit on the output
    // stream, after which the files that follow would add nothing.
    if (file.file_size() > 0) stored << std::ifstream(file.path()).rdbuf();
  }
  // Guards the loop below: if nothing had been read, every search for a secret would pass. The
  // display name is stored as it is, so it has to turn up.
  ASSERT_NE(stored.str().find("Ada"), std::string::npos);
  for (const std::string& secret : secrets) EXPECT_EQ(stored.str().find(secret), std::string::npos) << secret;
}

TEST_F(AccountsTest, NamesAreCountedInCharactersAndAvatarsAreWebAddresses) {
  const std::string ticket = Join("Ada");
  std::string longest;
  // Each "é" is two bytes in UTF-8, so this name has 25 characters in 50 bytes and is still
  // accepted.
  for (int i = 0; i < 25; ++i) longest += "é";
  for (const std::string& name : {std::string("');--"), longest}) {
    Post("UpdateDisplayName", {{"displayName", name}}, ticket);
    EXPECT_EQ(Post("GetPlayerProfile", json::object(), ticket).at("displayName"), name);
  }
  // Two characters are too few although they take four bytes, and a 26th is too many. Line breaks
  // are refused, U+0085 as well as the plain newline.
  for (const std::string& name :
       {std::string("éé"), longest + "e", std::string("two\nlines"), std::string("two\u0085lines")}) {
    EXPECT_EQ(ErrorOf("UpdateDisplayName", {{"displayName", name}}, ticket), ErrorCode::InvalidRequest) << name;
  }
  EXPECT_EQ(ErrorOf("UpdateAvatarUrl", {{"imageUrl", "file:///etc/passwd"}}, ticket), ErrorCode::InvalidRequest);
}

TEST_F(AccountsTest, NamesThatDifferOnlyInCaseOrNormalFormAreOneUser) {
  const auto userOf = [&](const std::string& name) {
    return Post("SignInWithPassphrase", {{"provider", "social"}, {"name", name}, {"passphrase", "correct horse"}})
        .value("userId", "refused");
  };
  // Beyond plain case, the pairs need full folding (ß becomes ss), composed and combining accents
  // treated alike, and compatibility forms such as ligatures and fullwidth letters brought to
  // their plain letters.
  const std::pair<std::string, std::string> sameUsers[] = {{"Ada", "ADA"},        {"Ада", "АДА"},
                                                           {"Straße", "STRASSE"}, {"Zo\u00E9", "Zoe\u0301"},
                                                           {"ﬁle", "FILE"},       {"Ｂｏｂ", "bob"}};
  for (const auto& [first, second] : sameUsers) {
    // Without this check two refused sign-ins would both give "refused" and pass as the same user.
    EXPECT_NE(userOf(first), "refused") << first;
    EXPECT_EQ(userOf(second), userOf(first)) << second;
  }
  EXPECT_NE(userOf("Adam"), userOf("Ada"));
}

TEST_F(AccountsTest, InvisibleAndDirectionChangingCharactersMakeNoNewName) {
  const std::string ticket = Join("Ada");
  // The passphrase is the right one for "Ada", so a name that was merely stripped of its hidden
  // character would sign in. The name has to be refused instead, both as a user's name and as a
  // display name.
  for (const char* hidden :
       {"Ada\u200B", "\u202Eada", "Ad\u00ADa", "Ada\u2066", "\u3164Ada", "Ada\uE000", "Ada\u061C", "Ada\U000E0041"}) {
    EXPECT_EQ(
        ErrorOf("SignInWithPassphrase", {{"provider", "social"}, {"name", hidden}, {"passphrase", "correct horse"}}),
        ErrorCode::InvalidRequest);
    EXPECT_EQ(ErrorOf("UpdateDisplayName", {{"displayName", hidden}}, ticket), ErrorCode::InvalidRequest);
  }
  EXPECT_EQ(ErrorOf("UpdateDisplayName", {{"displayName", "Ada Lovelace ☆"}}, ticket), ErrorCode::None);
}

// Names stored before they were compared folded may fold alike; each still signs in to its own user.
TEST_F(AccountsTest, UsersOfAnOlderDatabaseKeepTheirNames) {
  const auto signIn = [&](const std::string& name) {
    return Post("SignInWithPassphrase", {{"provider", "social"}, {"name", name}, {"passphrase", "correct horse"}});
  };
  const json ada = signIn("Ада");
  {
    // Turns the database back into one of the earlier schema, with a second user whose name folds
    // like the first. The copied hash lets one passphrase serve both. The index goes first because
    // SQLite will not drop a column that is indexed. The block closes this connection before
    // Restart opens the file.
    Database database(folder.Path() / "backend.sqlite");
    database.Execute(
        "INSERT INTO users (id, provider, name, passphrase_hash) SELECT 'SECOND', provider, 'АДА', passphrase_hash "
        "FROM users");
    database.ExecuteScript(
        "DROP INDEX users_by_folded_name; ALTER TABLE users DROP COLUMN folded; PRAGMA user_version = 1");
  }
  Restart();
  // An exact spelling finds its own user. A spelling that matches neither stored name goes to the
  // first user, and the answer carries the name as stored, not as typed.
  EXPECT_EQ(signIn("Ада").at("userId"), ada.at("userId"));
  EXPECT_EQ(signIn("АДА").at("userId"), "SECOND");
  EXPECT_EQ(signIn("аДа").at("userId"), ada.at("userId"));
  EXPECT_EQ(signIn("аДа").at("name"), "Ада");
}

TEST_F(AccountsTest, AnAvatarIsOnAPublicHostOrThePlayersOwnPicture) {
  const std::string ticket = Join("Ada");
  const std::string socialId = Post("GetIdentity", {{"provider", "social"}, {"token", TokenOf("Ada")}}).at("userId");
  // Without this link the picture path below would not be the player's own, and the two addresses
  // with private hosts would be refused.
  Post("LinkSocial", {{"token", TokenOf("Ada")}}, ticket);
  const std::string otherId = Post("GetIdentity", {{"provider", "social"}, {"token", TokenOf("Bob")}}).at("userId");
  const std::string ownPicture = "/social/" + socialId + "/picture";

  // The last two hosts are loopback and private; they pass only because the path is the picture of
  // the social user linked to this player.
  const std::vector<std::string> taken = {
      "https://graph.example.org/123/picture?type=square",
      "http://93.184.216.34/a.png",
      "https://[2606:2800:220:1::]/x",
      "http://example.org:8080/x",
      "http://cdn.example.org./a.png",
      "http://127.0.0.1:8470" + ownPicture + "?type=square",
      "http://192.168.1.5:8470" + ownPicture,
  };
  for (const std::string& url : taken) {
    EXPECT_EQ(ErrorOf("UpdateAvatarUrl", {{"imageUrl", url}}, ticket), ErrorCode::None) << url;
  }
  // Besides the plain private ranges, these hide a loopback host as a single number, in
  // hexadecimal, octal or shortened form, mapped into IPv6, behind a user name, or
  // percent-encoded. The last two come close to the allowed picture: one belongs to another user,
  // and one climbs out of the path.
  const std::vector<std::string> refused = {
      "http://127.0.0.1/x",
      "http://localhost:8470/x",
      "http://LOCALHOST./x",
      "http://app.localhost/x",
      "http://169.254.169.254/latest/meta-data",
      "http://10.0.0.1/",
      "http://172.16.0.1/",
      "http://192.168.1.1/",
      "http://100.64.0.1/",
      "http://0.0.0.0/",
      "http://[::1]/",
      "http://[fe80::1]/",
      "http://[fd00::1]/",
      "http://[::ffff:127.0.0.1]/",
      "http://2130706433/",
      "http://0x7f.1/",
      "http://127.1/",
      "http://017700000001/",
      "http://example.org@127.0.0.1/",
      "http://printer.local/",
      "http://intranet/",
      "ftp://example.org/",
      "http://example.org:99999999/",
      "http://%31%32%37.0.0.1/",
      "http://127.0.0.1:8470/social/" + otherId + "/picture",
      "http://127.0.0.1:8470" + ownPicture + "/../../api",
  };
  for (const std::string& url : refused) {
    EXPECT_EQ(ErrorOf("UpdateAvatarUrl", {{"imageUrl", url}}, ticket), ErrorCode::InvalidRequest) << url;
  }
}

// What the server's hashing processes make, the game's own threads read, and a hasher that dies takes no
// sign-in with it.
TEST(PassphraseQueueTest, HashesInProcessesOfItsOwnAndByItselfOnceTheyAreGone) {
  // Declared before the queue, which keeps a pointer to it, so that it is destroyed after the
  // queue.
  HashingProcesses processes(2);
  PassphraseQueue queue(2, 4, &processes);
  const std::string hash = queue.Hash("correct horse", "");
  // A hash from the queue is checked here, and one made here is checked by the queue, so both
  // sides must agree on the format.
  EXPECT_TRUE(MatchesPassphrase(hash, "correct horse"));
  EXPECT_TRUE(queue.Matches(HashPassphrase("battery staple"), "battery staple", ""));
  EXPECT_FALSE(queue.Matches(hash, "correct horsE", ""));

  // Linux lists here the children started by this one thread, which is the thread that built the
  // processes above.
  std::ifstream children(fmt::format("/proc/self/task/{}/children", gettid()));
  for (pid_t child = 0; children >> child;) {
    // Waiting for each child makes sure that it is gone before the queue is used again.
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
  }
  for (int i = 0; i < 2; ++i) {
    EXPECT_TRUE(queue.Matches(hash, "correct horse", ""));
    EXPECT_TRUE(MatchesPassphrase(queue.Hash("staple", ""), "staple"));
  }
}

// A full table forgets the address left alone longest, and counts a newcomer like any other.
TEST(AddressQuotaTest, AFullTableForgetsTheLeastRecentAddressAndCountsANewcomer) {
  const std::chrono::sys_seconds now{std::chrono::hours(1000)};
  AddressQuota quota(64, "bytes", 3);
  // All calls carry the same time, so only their order tells which address is the least recent.
  // The extra unit makes the first address the latest, with 61 used, and leaves the second as the
  // oldest.
  for (const char* address : {"10.0.0.1", "10.0.0.2", "10.0.0.3"}) quota.Take(address, 60, now);
  quota.Take("10.0.0.1", 1, now);

  // The table is full, yet a newcomer's first call is held to the limit of 64. The refused 65 are
  // not charged, or the 64 that follow would not fit.
  EXPECT_THROW(quota.Take("10.0.0.4", 65, now), Refusal);
  quota.Take("10.0.0.4", 64, now);
  EXPECT_THROW(quota.Take("10.0.0.4", 1, now), Refusal);
  // 61 and 4 make 65, so the first address is still remembered. The second had used 60 and can
  // take 64 more only because it was forgotten.
  EXPECT_THROW(quota.Take("10.0.0.1", 4, now), Refusal);
  EXPECT_NO_THROW(quota.Take("10.0.0.2", 64, now));
}

}  // namespace
}  // namespace backend
