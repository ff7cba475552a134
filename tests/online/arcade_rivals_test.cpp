// Two games against the real server, from their first sign-in to the next day's awards.
#include "arcade_fixture.h"
#include "bot/bot.h"
#include "driver/story.h"
#include "platform/analytics/analytics_log.h"

namespace online {
namespace {

using namespace std::chrono_literals;
using core::Record;
using core::Tr;
using testing::ElementsAre;

// Adds the steps of a race to the arcade's screens: taking off, flying to a given row, and
// collecting an award. Both players share one server but use separate data folders, and only one
// game runs at a time.
class ArcadeRivalsTest : public ArcadeTest {
 protected:
  void TakeOff() {
    driver::GiveStoryCards(201);
    // The first tap leads to the editor and the second, on the editor's own button, starts the
    // run. The level's name comes from the current arcade level, which must be known by then, as
    // value() throws without one.
    Tap("FightAction");
    Game->Until("EditShips");
    Tap("FightAction");
    Game->Until(PlayFab().CurrentArcadeLevel.value().level);
  }

  // Keeps ahead of the death wall up to that row, gives up there, and waits for the upload. Gives the score.
  std::int64_t FlyTo(int row) {
    bot::Autoplay(*Game, row);
    Tap("PauseButtonAction");
    Tap("GiveUpButtonAction");
    Await("GameOverContinueButtonPressed");
    return core::Status().CurrentActionLoopGoldAmount() + core::Status().CurrentActionLoopXpAmount();
  }

  // Keeps the order in which the texts are listed and any repeats, so comparing the result checks
  // both who is shown and in which place.
  std::vector<std::string> NamesShown() const {
    std::vector<std::string> names = Game->Texts();
    std::erase_if(names, [](const std::string& text) { return text != "Ada" && text != "Bob"; });
    return names;
  }

  // Gives the gold that it paid.
  std::int64_t CollectAward(const std::string& title, const std::vector<std::string>& order) {
    // Taken before anything is collected, so the difference at the end is what the whole sequence
    // paid.
    const auto gold = Record().TotalGoldAmount;
    Tap("CheckResultsAction");
    Game->Until("YesterdayStandings");
    Game->Wait(1);
    EXPECT_EQ(NamesShown(), order);
    Tap("ButtonAction");
    AwaitText(Tr(title));
    Tap("ButtonAction");
    Tap("MainAction");  // diamonds
    Tap("MainAction");  // gold
    AwaitText(Tr("YesterdayFriendsLeaderboardTitle"));
    Game->Wait(1);
    EXPECT_EQ(NamesShown(), order);
    Tap("ButtonAction");
    Await("LoadTodayMission");
    return Record().TotalGoldAmount - gold;
  }
};

TEST_F(ArcadeRivalsTest, TwoPlayersRaceEachOtherAndCollectTheirAwardsOnce) {
  StartServer();
  StartAtHome("Ada");
  EnterArcade();
  Tap("FbConnectButtonAction");
  FillSignInDialog("Ada");
  Game->Until("ArcadeEditUsername");
  // An empty name keeps the one from signing in: the boards show "Ada" later.
  SaveName("");
  AwaitLobby();
  TakeOff();
  const auto adasScore = FlyTo(30);
  ASSERT_GT(adasScore, 0);
  const auto events = platform::Analytics().Read();
  for (const char* name : {"Arcade Go", "Arcade Login", "Arcade Play", "arcade_start", "arcade_complete",
                           "Arcade [Fighter-Segment1Daily]"}) {
    // One sign-in and one run must log each of these exactly once; a repeated event fails as much
    // as a missing one.
    EXPECT_EQ(std::ranges::count(events, name, &platform::AnalyticsEvent::Name), 1) << name;
  }

  // Bob starts with a name alone, and connects later.
  StartAtHome("Bob");
  JoinByName("Bob");
  // Bob has not flown yet, so he stands below Ada.
  EXPECT_THAT(NamesShown(), ElementsAre("Ada", "Bob"));
  EXPECT_TRUE(Shows(std::to_string(adasScore)));
  Tap("FriendsLeaderboardAction");
  Tap("ConnectAction");
  // The account is called Bobby, yet the boards must go on showing Bob, the name he joined with.
  FillSignInDialog("Bobby");
  Game->Wait(1);
  AwaitLobby();
  Tap("FriendsLeaderboardAction");
  Game->Wait(1);
  EXPECT_THAT(NamesShown(), ElementsAre("Ada", "Bob"));
  TakeOff();
  EXPECT_THAT(NamesShown(), ElementsAre("Ada")) << "the rival to beat";
  // Bob flies to row 100 against Ada's 30 and must beat her score, since the order of the awards
  // below depends on it.
  ASSERT_GT(FlyTo(100), adasScore);
  const std::vector<std::string> order = {"Bob", "Ada"};
  Tap("GameOverContinueButtonPressed");
  Await("ContinueNextScene");
  EXPECT_EQ(NamesShown(), order);

  Quit();
  // The server's clock offset is fixed when it starts, so it has to be started again after the
  // games' clock moves. It reuses the same folder, which is how yesterday's scores are still
  // there.
  Options.Now += 12h;
  StartServer();
  const std::tuple<std::string, std::string, int> awards[] = {{order[0], "ChallengeAwards-First", 1000},
                                                              {order[1], "ChallengeAwards-Second", 800}};
  for (const auto& [player, title, gold] : awards) {
    // The player's name is also the data folder, so each returns to their own record and session.
    StartAtHome(player, [] { Record().ArcadeRookieUnlocked = true; });
    EXPECT_EQ(CollectAward(title, order), gold);
    StartAtHome(player);
    // Being signed in shows that the missing button below means the award is spent, not that the
    // game is offline.
    EXPECT_NE(PlayFab().PlayFabPlayerId, "");
    EXPECT_EQ(Game->FindWidget("CheckResultsAction"), nullptr);
    EXPECT_EQ(Record().TotalRewardsCollected, 1);
  }
}

}  // namespace
}  // namespace online
