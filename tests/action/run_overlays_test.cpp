/*
 * Checks what is laid over a run: the HUD with its goals and rival, the pause and help screens,
 * the offer after a loss and the row of lives. Tests start a run through the pad fixture or load
 * an arcade or scramble directly, then press buttons by name and read texts, scenes and the time
 * scale. LoseTheShip brings a run to the open offer, from which the countdown, giving up and the
 * revive are tried.
 */
#include "action/overlays/give_up_script.h"
#include "action/overlays/goal_row_script.h"
#include "action/overlays/lives_container_script.h"
#include "action/overlays/run_hud.h"
#include "action/pad_fixture.h"
#include "online/backend/arcade_records.h"
#include "online/backend/play_fab_controller.h"

namespace tests {
namespace {

using action::MarkerKind;
using core::Overlay;
using frontend::GoalType;
using enum core::CardType;

class RunOverlays : public PadTest {
 protected:
  static action::RunHud& Hud() { return *action::CardCanvas().Hud; }

  // Flies the ship into an asteroid one cell ahead. A new run starts with a shield, which would
  // destroy the rock, so that has to run out first.
  void LoseTheShip() {
    Fly({CardUp2, CardUp2}, {{MarkerKind::Asteroid, 0, 1}});
    Game->WaitFor("the shield to end", [] { return !Ship().ShieldEnabled; });
    Tap({"verticalUpDeck", "StartComboActions"});
    Game->WaitFor("the offer", [this] { return Shows("GiveUpAction"); });
    Settle();
  }
};

TEST_F(RunOverlays, TheGoalRowsAndTotalsFollowTheRun) {
  // The first move of two cells reaches only the gold in row 1, the second only that in row 3.
  Fly({CardUp2, CardUp2, CardUp2, CardSimpleLaser}, {{MarkerKind::Gold, 0, 1}, {MarkerKind::Gold, 0, 3}});
  frontend::Mission& mission = *core::Hub().CurrentMission();
  mission.firstGoal = {.goalType = GoalType::goldCollected, .valueToMet = 2};
  // A goal met and stored in an earlier attempt has no row in this one.
  mission.secondGoal = {.goalType = GoalType::goldCollected, .valueToMet = 1, .accomplishedAndCommitted = true};
  mission.thirdGoal = {.goalType = GoalType::elapsedTime, .valueToMet = 60};

  Tap({"verticalUpDeck", "specialDeck", "StartComboActions"});
  // Two cards in the combo double the one piece to 2 in the total, while the goal counts pieces
  // and stands at 1/2.
  EXPECT_EQ(Hud().goldAmountText->Value, "2");
  EXPECT_EQ(Hud().MovesAmountText->Value, "1");
  EXPECT_EQ(Hud().GoalRows[0]->AmountLabel->Value, "1/2");
  EXPECT_FALSE(Hud().GoalRows[1]->Object().IsActive());
  EXPECT_TRUE(Says("00:03"));

  Tap({"verticalUpDeck", "StartComboActions"});
  // The second piece meets the goal, and its check mark takes the place of the numbers.
  EXPECT_EQ(Hud().GoalRows[0]->AmountLabel->Value, "");
  EXPECT_TRUE(Hud().GoalRows[0]->Check->Object().IsActive());
}

TEST_F(RunOverlays, PauseAndHelpStopTheGameUntilTheyAreClosed) {
  Fly({CardUp2});
  Tap({"PauseButtonAction"});
  EXPECT_TRUE(IsStopped());
  EXPECT_TRUE(Says(core::Hub().CurrentMission()->MissionDesc()));
  Tap({"CloseButtonAction"});
  EXPECT_FALSE(IsStopped());

  Tap({"HelpAction"});
  EXPECT_TRUE(IsStopped());
  // A trip to the background must not put the pause screen, and its way back into play, over the help.
  Game->Background(5);
  Tap({"CloseAction"});
  EXPECT_FALSE(IsStopped());

  Tap({"PauseButtonAction", "EnergyButtonAction"});
  Game->Until("LevelBegin");
}

TEST_F(RunOverlays, AScramblePausesWithItsRulesInPlaceOfGoals) {
  // This run doesn't come from Fly, so the test waits for it by time instead of by a mission's
  // name.
  core::Scenes().StartInstantAction();
  Game->Wait(2);
  EXPECT_FALSE(Shows("HelpAction"));
  Tap({"PauseButtonAction"});
  EXPECT_TRUE(Says(core::Tr("GamePausedScrambleHelp")));
  EXPECT_FALSE(Says(core::Tr("GamePausedArcadeHelp")));
  EXPECT_FALSE(Shows("EnergyButtonAction"));
  Tap({"GiveUpButtonAction"});
  Game->WaitFor(
      "the end of the run", [] { return !core::Hub().IsRunOnScreen(); }, 2);
}

TEST_F(RunOverlays, TheArcadesRivalIsTheNextOneToBeat) {
  online::LeaderboardResponse board;
  // The second player has no name, so the row is expected to show their id, b.
  board.results.Leaderboard = {{0, "Ada", "a", 300}, {1, {}, "b", 200}, {2, "Cy", "c", 100}, {3, "Me", "me", 0}};
  // The board and the player's own id must be in place before the level loads, as the HUD takes
  // its rival from them.
  core::Scenes().LeaderboardResponse = std::make_shared<online::LeaderboardResponse>(board);
  core::Hub().PlayFabController->PlayFabPlayerId = "me";
  core::Scenes().LoadArcadeLevel("Arcade1");
  Game->Until("Arcade1");

  // The gains add up. At 99 Cy's 100 is still ahead; at 100 the tie already counts as beaten and b
  // is next; 250 passes b's 200. At 1150 nobody is left to beat and Ada stays on show.
  const std::pair<int, const char*> rivalAfterGaining[] = {{99, "Cy"}, {1, "b"}, {150, "Ada"}, {900, "Ada"}};
  for (const auto& [xp, rival] : rivalAfterGaining) {
    core::Status().AddCurrentActionLoopPointsAmount(xp, 1);
    EXPECT_TRUE(Says(rival)) << xp;
  }
  EXPECT_TRUE(Says("1150"));
}

TEST_F(RunOverlays, TheArcadesLeaderRacesTheirOwnBestScore) {
  online::LeaderboardResponse board;
  // The player leads, so the mark to beat is their own 500 and not the score of the next in line.
  board.results.Leaderboard = {{0, "Me", "me", 500}, {1, "Ada", "a", 300}};
  core::Scenes().LeaderboardResponse = std::make_shared<online::LeaderboardResponse>(board);
  core::Hub().PlayFabController->PlayFabPlayerId = "me";
  core::Scenes().LoadArcadeLevel("Arcade1");
  Game->Until("Arcade1");
  EXPECT_TRUE(Says("Me"));
  EXPECT_TRUE(Says("500"));
  EXPECT_FALSE(Says("Ada"));
}

TEST_F(RunOverlays, TheCountdownEndsInTheGameOverScreen) {
  LoseTheShip();
  // Checks shortly before the end as well, so a countdown that runs too fast fails too.
  Game->Wait(action::GiveUpScript::CountdownSeconds - 2);
  EXPECT_FALSE(core::Scenes().IsLoaded(Overlay::GameOver));
  Game->Wait(2);
  Game->Tap("GameOverAction");
  Game->WaitFor(
      "the end of the run", [] { return !core::Hub().IsRunOnScreen(); }, 2);
}

TEST_F(RunOverlays, ATripToTheBackgroundStopsTheCountdownButNotTheButton) {
  LoseTheShip();
  Game->Background(5);
  // Twice the whole countdown: had it gone on, the game over screen would be there by now.
  Game->Wait(2 * action::GiveUpScript::CountdownSeconds);
  EXPECT_FALSE(core::Scenes().IsLoaded(Overlay::GameOver));
  Tap({"GiveUpAction"});
  EXPECT_TRUE(core::Scenes().IsLoaded(Overlay::GameOver));
}

TEST_F(RunOverlays, ARevivedShipGetsItsPadBack) {
  // Pays for the revive that is bought below.
  core::Record().totalDiamondAmount = 50;
  LoseTheShip();
  Tap({"HardCurrencyButtonAction"});
  // The countdown must have ended with the offer, or it would close the run that has just been
  // revived.
  Game->Wait(2 * action::GiveUpScript::CountdownSeconds);
  Tap({"verticalUpDeck", "verticalUpDeck"});
  // Both taps add a card only if the pad takes input again.
  EXPECT_EQ(Row().size(), 2);
}

TEST_F(RunOverlays, TheLivesRowLightsThoseThatAreLeft) {
  // The row is tested alone, without a run, in whatever scene is active.
  auto& lives = engine::Scenes::Active().Add("Lives").Add<action::LivesContainerScript>(engine::Fill());
  lives.SetLivesAmount(5);
  // Going from 5 to 3 must also remove units; otherwise the list below would have five entries.
  lives.SetLivesAmount(3);
  lives.SetRemainingLivesAmount(2);
  std::vector<bool> lit;
  for (const engine::GameObject* life : lives.Object().Children())
    lit.push_back(life->Get<action::LifeUnitScript>()->IsOn());
  EXPECT_THAT(lit, testing::ElementsAre(true, true, false));
}

}  // namespace
}  // namespace tests
