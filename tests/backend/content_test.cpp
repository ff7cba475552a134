/*
 * Checks what the service stores and serves besides accounts: saved games, remote settings and
 * promotion files, and that it keeps its folder to itself. Most refusals are followed or preceded
 * by a good request, so that an error is known to come from the one thing that was wrong. Saved
 * games go through a player's ticket, while settings and promotion files are reached on the
 * service directly.
 */
#include <fstream>

#include "backend/protocol/base64.h"
#include "backend_fixture.h"

namespace backend {
namespace {

using ContentTest = BackendTest;

TEST_F(ContentTest, ASavedGameIsOpenOnlyToItsOwnerAndSurvivesARefusedCommit) {
  const std::string ada = Join("Ada");
  const std::string eve = Join("Eve");
  // The length is given because the bytes hold NULs, at which a plain literal would end.
  const std::string data = ToBase64(std::string("\0\xFF\0save", 7));
  const json name = {{"name", "game"}};
  Post("CommitSavedGame", {{"name", "game"}, {"data", data}}, ada);

  EXPECT_EQ(Post("ListSavedGames", json::object(), eve).at("names"), json::array());
  // Another player's game reads like one that does not exist, with empty data and no error, and
  // deleting it leaves Ada's alone.
  EXPECT_EQ(Post("ReadSavedGame", name, eve).at("data"), "");
  Post("DeleteSavedGame", name, eve);
  EXPECT_EQ(ErrorOf("CommitSavedGame", {{"name", "game"}, {"data", "not base64!"}}, ada), ErrorCode::InvalidRequest);
  // This is valid base64 and within the 1500000 bytes that the text may have, but it decodes to
  // 1050000 bytes, which is refused as too large.
  EXPECT_EQ(ErrorOf("CommitSavedGame", {{"name", "game"}, {"data", std::string(1'400'000, 'A')}}, ada),
            ErrorCode::TooLarge);
  EXPECT_EQ(Post("ReadSavedGame", name, ada).at("data"), data);

  Post("DeleteSavedGame", name, ada);
  EXPECT_EQ(Post("ListSavedGames", json::object(), ada).at("names"), json::array());
}

// A saved game's body is read for its own members alone, which must give the answers of reading it whole.
TEST_F(ContentTest, ASavedGamesBodyIsAnsweredAsIfReadWhole) {
  const std::string ada = Join("Ada");
  const std::string data = ToBase64("save");
  const std::string members = R"("name":"game","data":")" + data + '"';
  // Sends the text as it stands, since a json value could not hold a repeated member or a broken
  // body.
  const auto commit = [&](const std::string& body) { return service->Post({"CommitSavedGame", body, ada}); };
  // Unknown members are skipped, the last of two equal names counts, and an escaped name is the
  // same as a plain one. A text nested inside data must not be taken for data. When the body is
  // both cut short and wrong in a member, the broken body is what gets reported.
  const struct {
    std::string Body;
    std::string Answer;  // the error's message, or empty when it saves
  } cases[] = {
      {"{" + members + R"(,"junk":[{"a":0},{"b":[1,{"c":null}]}],"n":1.5})", ""},
      {R"({"name":"other",)" + members + "}", ""},
      {R"({"na\u006de":"game","data":")" + data + R"("})", ""},
      {"{" + members + "}" + std::string(1, '\0') + "junk", "the body must be a JSON object"},
      {"{" + members, "the body must be a JSON object"},
      {"[{" + members + "}]", "the body must be a JSON object"},
      {R"({"name":"game","data":{"text":"save"}})", "'data' must be a text of 0 to 1500000 bytes"},
      {R"({"name":["game"],"data":"")", "the body must be a JSON object"},
      {R"({"name":["game"],"data":""})", "'name' must be a text of 1 to 64 bytes"},
  };
  for (const auto& one : cases) {
    SCOPED_TRACE(one.Body);
    // Clears what the case before may have saved, so that the read below tells whether this one
    // did.
    Post("DeleteSavedGame", {{"name", "game"}}, ada);
    const json answer = json::parse(commit(one.Body).Body);
    EXPECT_EQ(answer.value("errorMessage", ""), one.Answer);
    EXPECT_EQ(Post("ReadSavedGame", {{"name", "game"}}, ada).at("data"), one.Answer.empty() ? data : "");
  }
  // As any other operation's.
  const std::string login = Login("phone").dump() + std::string(1, '\0') + "junk";
  EXPECT_EQ(json::parse(service->Post({"LoginWithCustomId", login}).Body).value("errorMessage", ""),
            "the body must be a JSON object");
}

TEST_F(ContentTest, RemoteSettingsAreReplacedWholeOrNotAtAll) {
  service->ReplaceRemoteSettings(R"({"Old": 1})");
  service->ReplaceRemoteSettings(R"({"Chance": 0.25, "Formula": "1R2"})");
  // The list is not a value that a setting can have. "A" comes before it and is fine, yet must not
  // be kept either.
  EXPECT_THROW(service->ReplaceRemoteSettings(R"({"A": 1, "B": []})"), std::runtime_error);
  EXPECT_EQ(Post("GetRemoteSettings", json::object(), Join("Ada")).at("settings"),
            json({{"Chance", 0.25}, {"Formula", "1R2"}}));
}

TEST_F(ContentTest, PromotionPathsCannotLeaveTheirFolder) {
  const auto database = folder.Path() / "backend.sqlite";
  std::filesystem::create_directories(folder.Path() / "xpromo/starhand");
  // The temporary stream closes at the end of the statement, so the text is on disk before it is
  // asked for.
  std::ofstream(folder.Path() / "xpromo/starhand/starhand.json") << "{}";
  std::filesystem::create_symlink(database, folder.Path() / "xpromo/link");

  EXPECT_EQ(service->Get("/xpromo/starhand/starhand.json").Body, "{}");
  for (const std::string path :
       {"../backend.sqlite", "starhand/../../backend.sqlite", database.c_str(), "link", "starhand", "none"}) {
    EXPECT_EQ(service->Get("/xpromo/" + path).Status, 404) << path;
  }
}

TEST_F(ContentTest, ASecondBackendIsKeptOutOfTheFolder) {
  // The fixture's own service holds the folder. Restart gets by because emplace destroys the old
  // service before it builds the new one.
  EXPECT_THROW(Service({folder.Path(), {}, {}}), std::runtime_error);
}

}  // namespace
}  // namespace backend
