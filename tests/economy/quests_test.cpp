/*
 * Tests the quest rules on the record alone, with no screens. Definitions go in through
 * `RefreshArchievements`, `Perform` reports what the player did, and quests are then read back for
 * their count, their status and their place in a tab. A second refresh keeps the progress made so
 * far, which is how the tests change a target or withdraw a quest. The last two tests refresh
 * nothing and work on the game's own definitions.
 */
#include <set>

#include "core/cards/cards_controller.h"
#include "economy/quests/challenge_controller.h"
#include "support/hub_test.h"

namespace tests {
namespace {

using core::AchievementsType;
using core::ChallengeModel;
using core::ChallengeType;
using economy::ChallengeController;
using namespace std::chrono_literals;

class Quests : public HubTest {
 protected:
  // What the targets mean goes with the kind: `DestroyEnemies` takes its number from the first,
  // `LevelUpShip` a ship from the first and the level from the second.
  static ChallengeModel Quest(int id, std::string tab, std::string kind, int target = 0, int target2 = 0) {
    ChallengeModel model;
    model.ChallengeId = id;
    model.Achievements = std::move(tab);
    model.Challenge = std::move(kind);
    model.ChallengeExtraInt = target;
    model.ChallengeExtra2Int = target2;
    model.Award = "Gold";
    model.AwardExtra = "10";
    return model;
  }

  static core::Challenge& Saved(int id) { return *ChallengeController::GetAchievement(id); }

  static void Kill(int enemies) {
    for (int i = 0; i < enemies; ++i) ChallengeController::Perform(ChallengeType::DestroyEnemies);
  }

  static std::vector<int> Listed(AchievementsType type = AchievementsType::Career) {
    std::vector<int> ids;
    for (const auto& quest : ChallengeController::GetAchievements(type)) ids.push_back(quest->ChallengeId);
    return ids;
  }
};

TEST_F(Quests, ADailyQuestStartsOverAtLocalMidnightAndACareerQuestNever) {
  Clock.Zone = 2h;
  ChallengeController::RefreshArchievements(
      {Quest(1, "Daily", "DestroyEnemies", 10), Quest(3, "Career", "DestroyEnemies", 10)});
  Kill(12);
  EXPECT_EQ(Saved(1).Status, "10/10");

  // The two steps stop just before and just after local midnight, which is two hours off midnight
  // in UTC, so a reset by UTC would fail here.
  Clock.SetUtcNow(Clock.UtcNow() + 9h + 59min);
  EXPECT_TRUE(Saved(1).IsDone());
  Clock.SetUtcNow(Clock.UtcNow() + 2min);
  EXPECT_FALSE(Saved(1).IsDone());
  EXPECT_EQ(Saved(1).Count, 0);
  EXPECT_TRUE(Saved(3).IsDone());
}

TEST_F(Quests, ADailyQuestStartsOverOnTheSameDayOfTheNextMonth) {
  ChallengeController::RefreshArchievements({Quest(1, "Daily", "DestroyEnemies", 1)});
  Kill(1);
  // The day of the month is the same again, so a comparison of that number alone would miss the
  // reset.
  Clock.SetUtcNow(Clock.UtcNow() + 31 * 24h);
  EXPECT_FALSE(Saved(1).IsDone());
}

TEST_F(Quests, AQuestWhoseTargetWasLoweredBelowItsCountStillCompletes) {
  ChallengeController::RefreshArchievements({Quest(1, "Career", "DestroyEnemies", 10)});
  Kill(6);
  ChallengeController::RefreshArchievements({Quest(1, "Career", "DestroyEnemies", 5)});
  // The count of 6 is already past the new target of 5, so a check for equality would never fire.
  // `Completion` stays at 1 and does not go above it.
  Kill(1);
  EXPECT_TRUE(Saved(1).IsDone());
  EXPECT_EQ(Saved(1).Completion, 1);
}

TEST_F(Quests, ALevelQuestNeedsItsShipAndItsLevel) {
  ChallengeController::RefreshArchievements({Quest(1, "Career", "LevelUpShip", 1, 5)});
  // The right ship at another level, then the right level on another ship.
  ChallengeController::Perform(ChallengeType::LevelUpShip, 1, 6);
  ChallengeController::Perform(ChallengeType::LevelUpShip, 0, 5);
  EXPECT_FALSE(Saved(1).IsDone());
  EXPECT_EQ(Saved(1).Completion, std::nullopt);

  core::ShipModel::BuyShip(core::ShipType::ShipTypeBomber);
  core::CurrentShip().Level = 5;
  ChallengeController::Perform(ChallengeType::LevelUpShip, 1, 5);
  EXPECT_TRUE(Saved(1).IsDone());
  EXPECT_EQ(Saved(1).Status, "5/5");
}

TEST_F(Quests, ALevelThatWasNeverReportedCountsAtTheNextLaunch) {
  core::CurrentShip().Level = 7;
  // Nothing reported level 7, so the refresh itself has to compare: 7 reaches 5 but not 8.
  ChallengeController::RefreshArchievements(
      {Quest(1, "Career", "LevelUpShip", 0, 5), Quest(3, "Career", "LevelUpShip", 0, 8)});
  EXPECT_TRUE(Saved(1).IsDone());
  EXPECT_FALSE(Saved(3).IsDone());
}

TEST_F(Quests, AQuestThatLostItsDefinitionStaysOnlyIfItIsDone) {
  ChallengeController::RefreshArchievements({Quest(1, "Career", "UnlockRookie"), Quest(3, "Career", "LevelUp", 4)});
  ChallengeController::Perform(ChallengeType::UnlockRookie);
  ChallengeController::RefreshArchievements({});
  EXPECT_THAT(Listed(), testing::ElementsAre(1));
}

TEST_F(Quests, ATabListsWhatIsUnlockedAndUnclaimedTheMostAdvancedFirst) {
  std::vector models = {Quest(10, "Career", "DestroyEnemies", 2), Quest(11, "Career", "DestroyEnemies", 2),
                        Quest(12, "Career", "UnlockRookie"),      Quest(13, "Career", "LevelUp", 1),
                        Quest(14, "Career", "LevelUp", 1),        Quest(15, "Career", "LevelUp", 1),
                        Quest(16, "Daily", "LevelUp", 1)};
  models[0].Order = 2;
  models[1].Order = 1;
  models[3].Require = 10;
  models[4].Require = 999;
  models[5].Require = 10000;
  ChallengeController::RefreshArchievements(models);
  Kill(1);
  // Both kill quests stand at 1 of 2, so `Order` puts 11 before 10, and 12 has not begun. Quest 13
  // waits for 10, 14 for an id that no quest here has, and 16 is on the other tab.
  EXPECT_THAT(Listed(), testing::ElementsAre(11, 10, 12));
  EXPECT_FALSE(ChallengeController::IsThereAnyNotificationOfType());

  Kill(1);
  Saved(11).Reclaim();
  Saved(11).Reclaim();
  // 11 is claimed and gone, and its second claim adds nothing to the total. 10 only has to be
  // done, not claimed, to let 13 in.
  EXPECT_THAT(Listed(), testing::ElementsAre(10, 13, 12));
  EXPECT_EQ(core::Record().TotalQuestCareerCollected, 1);
  EXPECT_TRUE(ChallengeController::IsThereAnyNotificationOfType(AchievementsType::Career));
  EXPECT_FALSE(ChallengeController::IsThereAnyNotificationOfType(AchievementsType::Daily));
}

TEST_F(Quests, TheEmperorCanBeClaimedBeforeHeLeavesTheList) {
  const auto finish = [](int missionId) {
    SaveGoals(missionId, true);
    if (missionId > 100) ChallengeController::Perform(ChallengeType::FinishMission);
  };
  for (int chapter = 0; chapter <= 11; ++chapter) {
    for (const auto& mission : core::Story().Chapters[chapter].Missions) finish(mission.MissionId);
  }
  EXPECT_TRUE(Saved(core::Constants::QUEST_EMPEROR).IsDone());

  // The quest is done by now and stays on the list until mission 1206 is won. That win removes it,
  // and its badge has to go at the same moment.
  for (int id = 1201; id <= 1205; ++id) finish(id);
  EXPECT_THAT(Listed(), testing::Contains(core::Constants::QUEST_EMPEROR));
  EXPECT_TRUE(ChallengeController::IsThereAnyNotificationOfType());
  finish(1206);
  EXPECT_FALSE(ChallengeController::IsThereAnyNotificationOfType()) << "a badge that nothing can clear";
  EXPECT_THAT(Listed(), testing::Not(testing::Contains(core::Constants::QUEST_EMPEROR)));
}

TEST_F(Quests, EveryDefinitionCanBeShownReachedAndPaid) {
  std::set<ChallengeType> kinds;
  for (const auto& quest : core::Record().Challenges) {
    SCOPED_TRACE(quest->ChallengeId);
    const ChallengeModel& model = quest->Model;
    const core::ShipType ship{model.ChallengeExtraInt};
    kinds.insert(quest->ChallengeEnum);

    // A text key that was not found, or a blank that was not filled in, would leave one of these
    // in the text.
    for (const std::string& text : {quest->GetName(), quest->GetDesc()}) {
      EXPECT_THAT(text, testing::Not(testing::ContainsRegex("Challenge|ShipType|\\{")));
    }
    EXPECT_TRUE(model.Require <= 0 || model.Require >= 10000 || ChallengeController::GetAchievement(model.Require));
    // Only a mission's first win counts, so a daily quest of that kind would run dry with the story.
    EXPECT_FALSE(quest->AchievementsEnum == AchievementsType::Daily &&
                 quest->ChallengeEnum == ChallengeType::FinishMission);
    if (quest->ChallengeEnum == ChallengeType::UnlockAllShipCards) {
      // A higher target could not be reached, and a lower one would pay before all the cards are
      // unlocked.
      EXPECT_EQ(model.ChallengeExtra2Int,
                std::ssize(core::CardsController::InitialSpecialCardsNonDisposableForShipType(ship)));
    }

    if (quest->AwardEnum != core::AwardType::Card) {
      EXPECT_GT(std::stoi(model.AwardExtra), 0);
    } else if (const core::CardType prize = quest->GetPrizeCard(); core::IsDisposable(prize)) {
      // Asked twice, since the card that is shown has to be the card that is paid.
      EXPECT_EQ(quest->GetPrizeCard(), prize);
    } else {
      EXPECT_TRUE(
          core::Constants::INITIAL_CARD_DECK_BY_SHIP_TYPE.at(ship).at(core::CardDeckType::specialDeck).contains(prize));
    }
  }
  EXPECT_EQ(kinds.size(), core::EnumValues<ChallengeType>().size());
  EXPECT_EQ(core::Record().Challenges.size(), ChallengeController::ChallengeModels().size()) << "an id is used twice";
}

}  // namespace
}  // namespace tests
