/*
 * Plays cards into the combo row and checks that all that follows from it agrees: the label and
 * keys, the path's points and boxes, the lit items and the view. The path begins at the ship, and
 * a moving card adds a step as long as the number in its name, up along z and left along negative
 * x. ClearComboAction takes back the last card with its step, so the tests build a path and then
 * undo it one card at a time.
 */
#include "action/enemies/enemy_behaviour.h"
#include "action/pad_fixture.h"
#include "action/stage/touchable.h"

namespace tests {
namespace {

using action::MarkerKind;
using engine::Vec3;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
using enum core::CardType;

class ComboRow : public PadTest {
 protected:
  // The rows of the items whose indicator is lit.
  static std::vector<int> LitRows() {
    std::vector<int> rows;
    for (const engine::GameObject* item : engine::FindAllWithTag("ItemCollider")) {
      if (item->GetInParent<action::Touchable>()->TouchedIndicatorContainer->IsActive())
        rows.push_back(static_cast<int>(std::lround(item->Position().z)));
    }
    return rows;
  }

  static size_t Boxes() { return engine::FindAllWithTag("LineRendererCollider").size(); }

  // How clearly the pad shows that text at its clearest, from 0 (not at all) to 1.
  static float Clearest(const std::string& value) {
    // Takes the largest alpha, since several texts may hold the same words. Disabled texts are
    // passed over, so 0 also means that none was found.
    float clearest = 0;
    action::CardCanvas().Pad->Object().Visit([&](engine::GameObject& object) {
      const auto* text = object.Get<engine::Text>();
      if (text && text->IsEnabled() && text->Value == value) clearest = std::max(clearest, text->SeenAlpha());
    });
    return clearest;
  }
};

TEST_F(ComboRow, TheLabelAndTheButtonsAlwaysMatchTheRow) {
  Fly(Cards(7, CardUp1));
  EXPECT_FALSE(Shows("StartComboActions"));
  for (int i = 0; i < 7; ++i) Tap({"verticalUpDeck"});
  // Seven taps against a limit of six: the seventh card stays in its deck, so taking one back
  // leaves two there.
  EXPECT_THAT(Row(), SizeIs(6));
  EXPECT_EQ(action::CardCanvas().currentMultiplierText->Value, "x6");
  EXPECT_EQ(action::CardCanvas().ComboText->Value, "Max!");
  EXPECT_TRUE(Says("Play up to 6 cards"));

  Tap({"ClearComboAction"});
  EXPECT_TRUE(Says("x5"));
  EXPECT_EQ(action::CardCanvas().ComboText->Value, "Combo");
  EXPECT_THAT(CardsIn("verticalUpDeck"), SizeIs(2));

  for (int i = 0; i < 5; ++i) Tap({"ClearComboAction"});
  EXPECT_FALSE(Shows("StartComboActions"));
  EXPECT_FALSE(Shows("ClearComboAction"));
  EXPECT_THAT(Path().Points(), IsEmpty());
  EXPECT_EQ(Ship().ViewFollow->Position(), Ship().PlayerVisibleObject->Position());
}

TEST_F(ComboRow, TheKeysEmptyPlaceNeverShowsThroughTheBlinkingKey) {
  Fly(Cards(6, CardUp1));
  // Proves that the word can be found at all, since the loop below checks only its absence. The
  // key of a full row reads Max!, so Combo could then come only from the place behind it.
  EXPECT_TRUE(Says("Combo"));
  for (int i = 0; i < 6; ++i) Tap({"verticalUpDeck"});
  for (int frame = 0; frame < 30; ++frame) {
    Game->Wait(1 / 60.);
    EXPECT_FALSE(Says("Combo")) << "frame " << frame;
  }
}

// Its blink dims the key, but never to an empty box: what the key says stays readable throughout.
TEST_F(ComboRow, TheBlinkingKeyKeepsSayingWhatItPlays) {
  Fly(Cards(6, CardUp1));
  for (int i = 0; i < 6; ++i) Tap({"verticalUpDeck"});
  for (int frame = 0; frame < 30; ++frame) {
    Game->Wait(1 / 60.);
    EXPECT_GE(Clearest("Max!"), 0.9f) << "frame " << frame;
    EXPECT_GE(Clearest("x6"), 0.9f) << "frame " << frame;
  }
}

TEST_F(ComboRow, TheHarvesterTakesEightCards) {
  core::ShipModel::BuyShip(core::ShipType::ShipTypeHarvester);
  // Chosen before Fly, so that the flight starts with the ship whose row holds eight; the ninth
  // tap is refused.
  core::Status().CurrentShipIndex = 1;
  Fly(Cards(9, CardUp1));
  for (int i = 0; i < 9; ++i) Game->Tap("verticalUpDeck");
  EXPECT_THAT(Row(), SizeIs(8));
}

TEST_F(ComboRow, ACrashRefusesCardsAndHidesTheButtonUntilItIsTakenBack) {
  Fly({CardLeft3, CardLeft3, CardUp2, CardDown1});
  Tap({"verticalDownDeck"});
  EXPECT_TRUE(Path().ComboCrash());
  // Refused as a full row is: the hint comes up and says why.
  Tap({"verticalUpDeck"});
  EXPECT_TRUE(Says(core::Tr("ComboPathCrashedHelpText")));
  // The first left step reaches x -3; the second, heading for -6, leaves the lane and is cut at
  // -4.7, so CardUp2 is refused. With the second taken back, the path goes on from -3 to z 2.
  Tap({"ClearComboAction", "horizontalLeftDeck", "horizontalLeftDeck", "verticalUpDeck"});
  EXPECT_THAT(Row(), ElementsAre(CardLeft3, CardLeft3));
  EXPECT_NEAR(Path().Points().back().x, -4.7, 0.01);
  EXPECT_FALSE(Shows("StartComboActions"));

  Tap({"ClearComboAction"});
  EXPECT_TRUE(Shows("StartComboActions"));
  EXPECT_TRUE(Says("x1"));
  Tap({"verticalUpDeck"});
  EXPECT_THAT(Path().Points(), ElementsAre(Vec3(0), Vec3(-3, 0, 0), Vec3(-3, 0, 2)));
}

// The key stays hidden while the path runs off the lane, and a press at its place is refused as a card is then.
TEST_F(ComboRow, APressWhereTheHiddenKeyStoodSaysWhyNothingPlays) {
  Fly({CardUp1, CardDown1, CardDown1});
  Tap({"verticalUpDeck"});
  // Read while the key still shows: the next two cards lead from z 1 back to 0 and then off the
  // lane to -1, which hides it.
  const engine::Vec2 keyPlace = PixelOf("StartComboActions");
  Tap({"verticalDownDeck", "verticalDownDeck"});
  ASSERT_TRUE(Path().ComboCrash());
  // Gives any earlier hint time to go, so that the one seen below must come from the press.
  Game->Wait(2);
  ASSERT_FALSE(Says(core::Tr("ComboPathCrashedHelpText")));

  Game->Press(keyPlace);
  Game->Release();
  EXPECT_TRUE(Says(core::Tr("ComboPathCrashedHelpText")));
  EXPECT_FALSE(Shows("StartComboActions"));
  EXPECT_THAT(Row(), SizeIs(3));
}

TEST_F(ComboRow, ThePathLightsWhatItTouchesAndAStepTakesItsBoxAlong) {
  Fly({CardUp2, CardDiagonalRight2, CardSimpleLaser},
      {{MarkerKind::Gold, 0, 2}, {MarkerKind::Gold, 1, 3}, {MarkerKind::Gold, 1, 4}, {MarkerKind::Gold, 1, 1}});
  // The path runs to (0, 2) and on to (2, 4), through the gold at (1, 3); the laser adds no step.
  // The gold at (1, 4) and (1, 1) lies beside the path and must stay dark.
  Tap({"verticalUpDeck", "diagonalRightDeck", "specialDeck"});
  EXPECT_THAT(LitRows(), ElementsAre(2, 3));
  Tap({"ClearComboAction"});
  EXPECT_THAT(Path().Points(), SizeIs(3));

  // The gold at the corner is touched by both steps.
  Tap({"ClearComboAction"});
  EXPECT_THAT(LitRows(), ElementsAre(2));
  EXPECT_EQ(Boxes(), 1);
  EXPECT_EQ(Ship().ViewFollow->Position(), Vec3(0, 0, 2));
  Tap({"ClearComboAction"});
  EXPECT_THAT(LitRows(), IsEmpty());
}

// A patrol inside a step's box when the step is taken back, and crossing its place again later.
TEST_F(ComboRow, AStepTakenBackLeavesNoBoxForAMoverToTouch) {
  // The steps of 1 and 2 end at z 3, the row that the patrol crosses from x -3 to 3 in a second.
  // It therefore enters the second step's box, and would meet it again if the box stayed behind.
  Fly({CardUp1, CardUp2}, {{.Kind = MarkerKind::ShipSimpleMoving, .X = -3, .Z = 3, .Travel = 6, .LegSeconds = 1}});
  const auto lit = [] {
    return engine::FindWithTag(action::FoeTag)->Get<action::Touchable>()->TouchedIndicatorContainer->IsActive();
  };
  Tap({"verticalUpDeck", "verticalUpDeck"});
  Game->WaitFor("the patrol in the second step's box", lit, 3);

  Game->Tap("ClearComboAction");
  EXPECT_FALSE(lit());
  for (int frame = 0; frame < 150; ++frame, Game->Frame()) ASSERT_FALSE(lit()) << frame;
  EXPECT_EQ(Boxes(), 1);
}

TEST_F(ComboRow, ARockCutsTheStepShortButNotTheView) {
  Fly({CardUp4, CardUp4}, {{MarkerKind::Asteroid, 0, 2}});
  Tap({"verticalUpDeck"});
  // The rock at z 2 stops the path at 1.875, but the view goes to 4, where the whole step would
  // have led. A step cut short this way is no crash, so the row can still be played.
  EXPECT_NEAR(Path().Points().back().z, 1.875, 0.01);
  EXPECT_NEAR(Ship().ViewFollow->Position().z, 4, 0.01);
  EXPECT_TRUE(Shows("StartComboActions"));

  // The next step has no length.
  Tap({"verticalUpDeck"});
  EXPECT_NEAR(Path().Points().back().z, 1.875, 0.01);
  // Only the first step has a box; one without length gets none.
  EXPECT_EQ(Boxes(), 1);
  Tap({"ClearComboAction"});
  EXPECT_THAT(Path().Points(), SizeIs(2));
}

TEST_F(ComboRow, APathOverTheFinishLineTakesNoMoreCardsAndEndsTheMission) {
  Fly({CardUp5, CardUp5, CardLeft1}, {}, 9);
  // Two steps of 5 would reach z 10, past the finish at 9, so the third card is refused.
  Tap({"verticalUpDeck", "verticalUpDeck", "horizontalLeftDeck"});
  EXPECT_TRUE(Path().EndStage());
  EXPECT_THAT(Row(), SizeIs(2));
  EXPECT_TRUE(Says(core::Tr("ComboPathEndedHelpText")));

  Tap({"StartComboActions"});
  Game->WaitFor("the hint", [this] { return Says("Tap to skip"); });
  Game->Tap("TapToSkip");
  Game->WaitFor(
      "the result", [this] { return Game->HasScene("MissionEnd"); }, 1.5);
}

}  // namespace
}  // namespace tests
