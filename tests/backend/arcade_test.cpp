/*
 * Plays the daily arcade through ExecuteFunction and checks segments, scores, friends, awards and
 * faulty calls. Function builds a call, Run signs the player in and sends it, and Summary turns
 * the returned board into one line of text to compare. The clock starts at noon, so moving it by
 * 12 hours lands exactly on the next day. A player's first call that needs a segment fixes it for
 * that day, so the ship levels passed to early calls decide what later ones see.
 */
#include "backend/arcade/arcade_rules.h"
#include "backend_fixture.h"

namespace backend {
namespace {

using namespace std::chrono_literals;

// Players are known by name alone: each helper that takes a player joins that player again.
// Joining also sets the display name, so a name changed by a test is put back by the next Run for
// that player.
class ArcadeRulesTest : public BackendTest {
 protected:
  static json Function(const std::string& name, const json& extra, ShipLevels levels = {1, 0, 0, 0}) {
    json parameter = {{"fighterLv", levels[0]},   {"rocketLv", levels[1]}, {"goldDroneLv", levels[2]},
                      {"lightningLv", levels[3]}, {"version", 4},          {"maxResultsCount", 50}};
    // A call without extra members passes a null value here, and update throws on anything but an
    // object. Members in extra replace the defaults, such as version or maxResultsCount.
    if (extra.is_object()) parameter.update(extra);
    return {{"functionName", name}, {"functionParameter", parameter}};
  }

  json Run(const std::string& player, const std::string& name, const json& extra = {},
           ShipLevels levels = {1, 0, 0, 0}) {
    // Reading functionResult with at makes a refused call throw, so a test cannot go on after an
    // upload that failed unnoticed.
    return Post("ExecuteFunction", Function(name, extra, levels), Join(player)).at("functionResult");
  }

  void Upload(const std::string& player, int score, ShipLevels levels = {1, 0, 0, 0}) {
    Run(player, "UploadArcadeScore", {{"score", score}}, levels);
  }

  // "position:name:score" for each row.
  static std::string Summary(const json& board) {
    std::string text;
    for (const json& row : board.at("results").at("Leaderboard")) {
      text += (text.empty() ? "" : " ") + row.at("Position").dump() + ":" + row.at("DisplayName").get<std::string>() +
              ":" + row.at("StatValue").dump();
    }
    return text;
  }

  std::string BoardOf(const std::string& player, int rows = 50) {
    return Summary(Run(player, "GetSegmentedLeaderboard", {{"maxResultsCount", rows}}));
  }
};

TEST_F(ArcadeRulesTest, ShipsDecideTheSegmentAndTheDaysFirstCallFixesIt) {
  // One ship at level 10 or a second ship is enough to leave the first segment. The third takes a
  // rocket at 20: "near" has 19 and stays in the second although its other ships are at 50.
  const struct {
    std::string Player;
    ShipLevels Levels;
    std::string Board;
    int Ship;
  } cases[] = {
      {"new", {9, 0, 0, 0}, "Segment1Daily", 0},     {"ten", {10, 0, 0, 0}, "Segment2Daily", 1},
      {"two", {1, 0, 0, 1}, "Segment2Daily", 1},     {"near", {50, 19, 50, 50}, "Segment2Daily", 1},
      {"expert", {1, 20, 0, 0}, "Segment3Daily", 1},
  };
  for (const auto& row : cases) {
    // The friends' board must not fix the segment, or these zero levels would decide it.
    // GetArcadeLevel does, and so the levels of 99 that follow change nothing.
    Run(row.Player, "GetFriendsLeaderboard", {}, {0, 0, 0, 0});
    EXPECT_EQ(Run(row.Player, "GetArcadeLevel", {}, row.Levels).at("egg"), row.Ship) << row.Player;
    EXPECT_EQ(Run(row.Player, "GetSegmentedLeaderboard", {}, {99, 99, 99, 99}).at("leaderboard"), row.Board);
  }
  const json today = Run("ten", "GetArcadeLevel");
  EXPECT_EQ(Run("ten", "GetSegmentedLeaderboard").at("results").at("NextReset"), "2026-03-14T00:00:00Z");
  now += 12h;
  // At midnight the segment is chosen afresh, so "new" leaves the first one. There egg was 0;
  // elsewhere it is 1 on the first day and 2 on the next.
  const json tomorrow = Run("new", "GetArcadeLevel", {}, {10, 0, 0, 0});
  EXPECT_EQ(tomorrow.at("egg"), 2);
  EXPECT_NE(tomorrow.at("level"), today.at("level"));
}

TEST_F(ArcadeRulesTest, ABoardKeepsBestScoresEarlierFirstAndAnswersAroundTheCaller) {
  // Ada reaches 30 before Bob and stays above him; her second 30 does not count as a later one.
  // Dot's 1 does not lower her 20.
  for (const auto& [player, score] :
       {std::pair("Bob", 5), {"Ada", 30}, {"Cyd", 10}, {"Dot", 20}, {"Bob", 30}, {"Ada", 30}, {"Dot", 1}}) {
    Upload(player, score);
  }
  // None of these three may show up below: Pro is in another segment, Dev in another title, and
  // Idle has no score.
  Upload("Pro", 99, {50, 50, 50, 50});
  Post("ExecuteFunction", Function("UploadArcadeScore", {{"score", 99}}), Join("Dev", "Other"));
  Run("Idle", "GetArcadeLevel");

  // The second pass runs after a Restart, so the order, ties included, has to come back from
  // storage.
  for (int pass = 0; pass < 2; ++pass, Restart()) {
    EXPECT_EQ(BoardOf("Eve"), "0:Ada:30 1:Bob:30 2:Dot:20 3:Cyd:10 4:Eve:0");
    // The caller is always among the rows. Eve has no score and stands after the four who do, at
    // position 4. With three rows the caller is in the middle, as Dot is, except at the ends,
    // where the window shifts to stay full: Ada gets 0 to 2 and Cyd 1 to 3.
    EXPECT_EQ(BoardOf("Eve", 1), "4:Eve:0");
    EXPECT_EQ(BoardOf("Ada", 3), "0:Ada:30 1:Bob:30 2:Dot:20");
    EXPECT_EQ(BoardOf("Dot", 3), "1:Bob:30 2:Dot:20 3:Cyd:10");
    EXPECT_EQ(BoardOf("Cyd", 3), "1:Bob:30 2:Dot:20 3:Cyd:10");
  }
}

TEST_F(ArcadeRulesTest, ABoardShowsEachPlayersNameAndPictureAsTheyAreNow) {
  Upload("Ada", 30);
  Upload("Bob", 20);
  EXPECT_EQ(BoardOf("Eve"), "0:Ada:30 1:Bob:20 2:Eve:0");
  const std::string ada = Join("Ada");
  Post("UpdateDisplayName", {{"displayName", "Ada L"}}, ada);
  Post("UpdateAvatarUrl", {{"imageUrl", "https://pictures.example.com/ada.png"}}, ada);
  // Eve looks at the board because a Run for Ada would join her again and undo the new name.
  EXPECT_EQ(BoardOf("Eve"), "0:Ada L:30 1:Bob:20 2:Eve:0");
  EXPECT_EQ(Run("Eve", "GetSegmentedLeaderboard").at("/results/Leaderboard/0/Profile/AvatarUrl"_json_pointer),
            "https://pictures.example.com/ada.png");
}

TEST_F(ArcadeRulesTest, SocialUsersAreFriendsAcrossSegmentsFromTheMomentTheyLink) {
  Post("LinkSocial", {{"token", TokenOf("ada")}}, Join("Ada"));
  Upload("Ada", 10);
  Upload("Bob", 20, {50, 50, 50, 50});
  // Ada is linked but Bob is not yet, so each sees only their own row. Once he links, his earlier
  // score appears at once, although it was made in another segment.
  EXPECT_EQ(Summary(Run("Ada", "GetFriendsLeaderboard")), "0:Ada:10");
  EXPECT_EQ(Summary(Run("Bob", "GetFriendsLeaderboard")), "0:Bob:20");
  Post("LinkSocial", {{"token", TokenOf("bob")}}, Join("Bob"));
  EXPECT_EQ(Summary(Run("Ada", "GetFriendsLeaderboard")), "0:Bob:20 1:Ada:10");
  Upload("Ada", 25);
  EXPECT_EQ(Summary(Run("Bob", "GetFriendsLeaderboard")), "0:Ada:25 1:Bob:20");
}

TEST_F(ArcadeRulesTest, YesterdaysAwardGoesOnceToThoseWhoScored) {
  // Scores run from 100 down to 49, so the number in a name is also the player's position.
  for (int place = 0; place < 52; ++place) Upload("No." + std::to_string(place), 100 - place);
  Run("Idle", "GetArcadeLevel");
  EXPECT_EQ(Run("No.0", "ShouldGetPreviousLeaderboard").at("result"), false);
  now += 12h;
  EXPECT_EQ(BoardOf("No.0"), "0:No.0:0");
  EXPECT_EQ(Run("Idle", "ShouldGetPreviousLeaderboard").at("result"), false);

  // Place, award and the last position that the award covers, all counted from 0. Places 9 and 10
  // lie on either side of a boundary, and the last award ends at 51, the last of the 52 players.
  const std::tuple<int, const char*, int> awards[] = {{0, "First", 0}, {1, "Second", 1},  {2, "Third", 2},
                                                      {9, "Top10", 9}, {10, "Top50", 49}, {50, "Finisher", 51}};
  for (const auto& [place, name, lastPlace] : awards) {
    const std::string player = "No." + std::to_string(place);
    EXPECT_EQ(Run(player, "ShouldGetPreviousLeaderboard").at("result"), true);
    const json results = Run(player, "GetPreviousLeaderboard");
    EXPECT_EQ(results.at("rankRewards").at("name"), name);
    EXPECT_EQ(results.at("rankRewards").at("to"), lastPlace);
    EXPECT_FALSE(results.contains("friendsResults"));
    // Asking whether there is an award does not use it up; fetching the results does, and a second
    // fetch gives an empty object.
    EXPECT_EQ(Run(player, "ShouldGetPreviousLeaderboard").at("result"), false);
    EXPECT_EQ(Run(player, "GetPreviousLeaderboard"), json::object());
  }
}

TEST_F(ArcadeRulesTest, FaultyCallsChangeNothing) {
  const std::string ticket = Join("Ada");
  const ShipLevels expert = {50, 50, 50, 50};
  // 2^31 is one more than a signed 32-bit number holds, and the last value would turn into -1 if
  // it were read as signed.
  for (const json& score : {json(-1), json(0), json(1.5), json("9"), json(1ULL << 31), json(~0ULL)}) {
    EXPECT_EQ(ErrorOf("ExecuteFunction", Function("UploadArcadeScore", {{"score", score}}, expert), ticket),
              ErrorCode::InvalidRequest)
        << score;
  }
  EXPECT_EQ(ErrorOf("ExecuteFunction", Function("GetSegmentedLeaderboard", {{"maxResultsCount", 101}}, expert), ticket),
            ErrorCode::InvalidRequest);
  EXPECT_TRUE(Post("ExecuteFunction", Function("UploadArcadeScore", {{"score", 9}, {"version", 3}}), ticket)
                  .contains("functionError"));
  // The refused calls carried expert levels. Had one of them fixed the segment, this would be the
  // third board.
  EXPECT_EQ(Run("Ada", "GetSegmentedLeaderboard").at("leaderboard"), "Segment1Daily");
  EXPECT_EQ(BoardOf("Ada"), "0:Ada:0");
}

}  // namespace
}  // namespace backend
