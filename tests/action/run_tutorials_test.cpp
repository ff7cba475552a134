/*
 * Plays the tutorial missions with the taps, long taps and drags of a player, and checks which
 * moves a lesson refuses, what it shows and which events it reports. A test that needs a certain
 * record or deck sets it before Begin starts the mission by number. After that it acts on the
 * stopped or running game and reads the outcome from the row, the panel and the shared core
 * records.
 */
#include "action/pad_fixture.h"
#include "action/tutorials/pause_tutorial_script.h"
#include "action/tutorials/tutorial_combo_script.h"
#include "core/progress/xp_level_status.h"

namespace tests {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using enum core::CardType;

class RunTutorials : public PadTest {
 protected:
  void SetUp() override {
    PadTest::SetUp();
    // Or the gift of cards would come before the lesson on the hold.
    core::Record().GetCardsInfo2Done = true;
  }

  // Does whatever the current step asks for. A panel with a button is answered by the button;
  // otherwise the press lands on the pixel where the hand points, and the extra frame lets the
  // game take in the release.
  void FollowTheHand() {
    Game->WaitFor("the panel", IsStopped, 3);
    if (Shows("ButtonAction")) {
      Game->Tap("ButtonAction");
      return;
    }
    Game->Press(PixelOf("TutorialHand"));
    Game->Release();
    Game->Frame();
  }
};

TEST_F(RunTutorials, FollowingTheHandFinishesTheFirstMission) {
  Begin(41);
  EXPECT_THROW(Game->Tap("horizontalLeftDeck"), driver::DriveError);
  LongTap("verticalUpDeck");
  EXPECT_THAT(Row(), ElementsAre(CardUp2)) << "a long tap is only a tap here";

  // Starts at 2 because the long tap above has already done step 1. The text is checked before the
  // move and the report after it, since the move ends the step.
  for (int step = 2; step <= action::TutorialComboScript::StepCount; ++step) {
    Game->WaitFor("the panel", IsStopped, 3);
    EXPECT_TRUE(Says(core::Tr("TutorialComboStep" + std::to_string(step) + "Text")));
    EXPECT_EQ(Shows("SkipButtonAction"), step != 4);
    FollowTheHand();
    EXPECT_TRUE(WasReported("ComboTutStep" + std::to_string(step)));
  }
  Game->Until("MissionEnd");
  EXPECT_TRUE(core::Story().GetMission(41)->AllGoalsCompleted());
}

TEST_F(RunTutorials, SkippingTheFirstMissionMeetsItsGoalsAndKeepsItsLoot) {
  core::Record().TutorialComboDone = false;
  const std::int64_t gold = core::Record().TotalGoldAmount;
  Begin(41);
  // Step 4 shows no skip button, so the skip has to come after it.
  for (int step = 1; step <= 4; ++step) FollowTheHand();
  Settle();
  const std::int64_t loot = core::Status().CurrentActionLoopGoldAmount();
  std::int64_t xp = core::Status().CurrentActionLoopXpAmount();
  for (const frontend::GoalStruct* goal : core::Story().GetMission(41)->Goals()) xp += goal->points;
  // Worked out before the skip, because the skip changes the ship that this starts from. The xp is
  // what the run has earned so far plus the points of every goal, met or not.
  const auto expected =
      core::XpProgressionStatusStruct::StatusStructWithData(core::CurrentShip(), xp).CurrentlevelStatus;

  Game->Tap("SkipButtonAction");
  Game->Until("TutShipIncomplete");
  EXPECT_TRUE(core::Story().GetMission(41)->AllGoalsCompleted());
  EXPECT_TRUE(core::Record().TutorialComboDone);
  // Without loot, the gold check below would hold even if the skip dropped it.
  EXPECT_GT(loot, 0);
  EXPECT_EQ(core::Record().TotalGoldAmount, gold + loot);
  EXPECT_EQ(core::CurrentShip().Level, expected.Level);
  EXPECT_EQ(core::CurrentShip().Experience, expected.XpPoints);
}

TEST_F(RunTutorials, TheHoldLessonWantsACardParkedAndThenOnePlayed) {
  // The last two cards differ, so the checks can tell the parked card, CardUp2, from the played
  // one, CardUp3.
  GiveDeck({CardUp1, CardUp1, CardUp1, CardUp1, CardUp2, CardUp3});
  Begin(48);
  Tap({"verticalUpDeck"});
  Drag("verticalUpDeck", IntoTheLane);
  EXPECT_THAT(Row(), IsEmpty());

  Drag("verticalUpDeck", "Hold");
  EXPECT_THAT(CardsIn("Hold"), ElementsAre(CardUp2));
  // Now even a drag is a tap.
  Drag("verticalUpDeck", "Hold");
  EXPECT_THAT(Row(), ElementsAre(CardUp3));
  EXPECT_FALSE(Shows("TutorialHand"));
  EXPECT_TRUE(WasReported("DiscardTutStep1") && WasReported("DiscardTutStep2"));
}

TEST_F(RunTutorials, TheCardInfoLessonWaitsForALongTapAndThenLeaves) {
  Begin(46);
  Tap({"specialDeck"});
  EXPECT_TRUE(IsStopped());
  EXPECT_THAT(Row(), IsEmpty());

  // The plain tap above left the game stopped; the long tap opens the card's info, which must be
  // closed before the deck takes the next tap.
  LongTap("specialDeck");
  Tap({"CloseButtonAction", "verticalUpDeck"});
  EXPECT_FALSE(IsStopped());
  EXPECT_FALSE(Says(core::Tr("PauseTutorialHoldDesc2")));
  const auto& lesson = *engine::Find<action::PauseTutorialScript>(action::PauseTutorialScript::ObjectName);
  for (const auto& part : {lesson.HoldMask, lesson.HoldText, lesson.HoldPointer, action::CardCanvas().BackgroundFade})
    EXPECT_FALSE(part->Object().IsActive()) << part->Object().Name();
  EXPECT_THAT(Row(), ElementsAre(CardUp2));
}

TEST_F(RunTutorials, EachInfoPanelShowsInItsMissionAndReportsItsButton) {
  const struct {
    int Mission;
    const char* Title;
    const char* Event;
  } panels[] = {{42, "ReminderComboTutorialTitle", "ReminderComboInfo"},
                {45, "CanvasTutorialMinesTitle", "TutorialMines"},
                {49, "CanvasTutorialResetTitle", "TutorialReset"}};
  for (const auto& panel : panels) {
    Begin(panel.Mission);
    EXPECT_TRUE(Says(core::Tr(panel.Title)));
    // Unlike the lessons with a hand, these panels leave the game running.
    EXPECT_FALSE(IsStopped());
    Tap({"ButtonAction", "verticalUpDeck"});
    EXPECT_TRUE(WasReported(panel.Event));
  }
}

}  // namespace
}  // namespace tests
