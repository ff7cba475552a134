/*
 * Exercises saved games, remote settings, promotion files and public pictures, both with the
 * backend inside the game and with real servers. A test selects a server by restarting the
 * platform with its address, then sends requests whose callbacks run during AwaitAnswers. The
 * helpers wrap that pattern and return the answer as a value.
 */
#include "platform/backend/backend_connection.h"

#include "engine/render/picture.h"
#include "platform/backend/cloud_saves.h"
#include "platform/backend/identity_provider.h"
#include "platform/backend/remote_settings.h"
#include "platform/net/web_client.h"
#include "support/faulty_server.h"
#include "support/platform_test.h"
#include "support/server_process.h"

namespace platform {
namespace {

using namespace std::chrono_literals;

class BackendConnectionTest : public tests::PlatformTest {
 protected:
  // Restarts the platform with this one setting. The address goes into the JSON unescaped, so it
  // must hold no quotes or backslashes.
  void UseServer(const std::string& url) { RestartPlatform(R"({"Server": ")" + url + R"("})"); }

  std::pair<CloudStatus, std::string> ReadSave() {
    // The initial value passes for no real answer: its text differs from the expected saves, and
    // its Success fails the test that expects an error.
    std::pair<CloudStatus, std::string> result(CloudStatus::Success, "unanswered");
    CloudSaves::Read(Engine, "game", [&](CloudStatus status, std::string bytes) {
      result = {status, std::move(bytes)};
    });
    AwaitAnswers();
    return result;
  }

  WebResponse Download(const std::string& url) {
    WebResponse result;
    Web().Send(Engine, {url}, [&](WebResponse response) { result = std::move(response); });
    AwaitAnswers();
    return result;
  }
};

TEST_F(BackendConnectionTest, TheLastCommitBeforeQuittingIsFoundAgainAlsoAfterTheTicketHasExpired) {
  // Holds a zero byte and a byte that is not valid UTF-8. The length of 6 is given because the
  // literal would otherwise end at its leading zero.
  const std::string last("\0last\xFF", 6);
  for (const std::string& bytes : {std::string("first"), last})
    CloudSaves::Commit(Engine, "game", bytes, [](CloudStatus) {});
  // Nothing waits for the commits, so quitting itself has to deliver them, and the later one has
  // to win.
  RestartPlatform();
  EXPECT_EQ(ReadSave(), std::pair(CloudStatus::Success, last));
  Clock.SetUtcNow(Clock.UtcNow() + 48h);
  EXPECT_EQ(ReadSave(), std::pair(CloudStatus::Success, last));
}

TEST_F(BackendConnectionTest, AServerBringsItsSettingsAndPromotionFiles) {
  Scratch.Write("remote.json", R"({"Chance": 0.25, "Formula": "1R2"})");
  Scratch.Write("server/xpromo/global.json", "{}");
  // Port 0 lets the system choose a free port, which Url then reports.
  const tests::ServerProcess server(Scratch.Path() / "server",
                                    {"--port", "0", "--remote-settings", Scratch.Path() / "remote.json"});
  UseServer(server.Url());

  RemoteSettings settings;
  // Not awaited here: the AwaitAnswers inside the following Download delivers this answer too, so
  // the settings are checked after it.
  RemoteSettings::Fetch(Engine, [&](const RemoteSettings& fetched) { settings = fetched; });
  EXPECT_EQ(Download(Backend().PromotionUrl() + "global.json").Body, "{}");
  EXPECT_EQ(settings.GetFloat("Chance", 1), 0.25f);
  EXPECT_EQ(settings.GetString("Formula", ""), "1R2");
  EXPECT_EQ(settings.GetFloat("Formula", 1), 1);
}

// No server is set, so the addresses lead to the backend within the game, which must answer them
// like a web server, with 404 for an unknown user or file.
TEST_F(BackendConnectionTest, PublicFilesOfTheBackendInsideTheGameNeedNoNetwork) {
  Identity user;
  IdentityProvider::Social.SignIn(Engine, "Ada", "correct horse", [&](const Identity& made) { user = made; });
  AwaitAnswers();
  ASSERT_TRUE(user.Ok()) << user.Error;
  const std::string picture = "/picture?type=square";
  EXPECT_TRUE(engine::Picture::Decode(Download(Backend().SocialGraphUrl() + "/" + user.UserId + picture).Body));
  EXPECT_EQ(Download(Backend().SocialGraphUrl() + "/1234" + picture).Status, 404);
  EXPECT_EQ(Download(Backend().PromotionUrl() + "none.json").Status, 404);
}

// Were a fault taken for an empty save, a player with progress would look like one without. Each
// round restarts the platform, so the login is made anew and can be spoiled too.
TEST_F(BackendConnectionTest, AFaultyAnswerNeverPassesForAnEmptySavedGame) {
  tests::FaultyServer server(Scratch.Path() / "server", {});
  for (const char* step : {"LoginWithCustomId", "ReadSavedGame"}) {
    for (const auto fault :
         {tests::Fault::HangsUp, tests::Fault::Stalls, tests::Fault::Rubbish, tests::Fault::WrongTypes}) {
      UseServer(server.Url());
      // Set after UseServer, because the restart brings a backend with the usual timeout.
      if (fault == tests::Fault::Stalls) Backend().Timeout = 100ms;
      server.Spoil(step, fault);
      EXPECT_NE(ReadSave().first, CloudStatus::Success) << step << static_cast<int>(fault);
    }
  }
  server.Spoil("", {});
  // The healthy counterpart: a player who has saved nothing gets Success with empty bytes.
  EXPECT_EQ(ReadSave(), std::pair(CloudStatus::Success, std::string()));
}

}  // namespace
}  // namespace platform
