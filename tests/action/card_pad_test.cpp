/*
 * Works the card pad with presses, taps and drags and checks where the cards end up: in their
 * decks, in the Hold or in the row to be played. Fly starts a flight with the given cards and,
 * where a test needs them, markers on the lane, each with a kind, an x and a z. A card such as
 * CardUp2 takes the ship 2 units along z, which decides the markers it meets.
 */
#include "action/pad_fixture.h"
#include "engine/ui/input.h"

namespace tests {
namespace {

using action::CardCanvas;
using action::MarkerKind;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
using testing::UnorderedElementsAre;
using enum core::CardType;

using CardPad = PadTest;

TEST_F(CardPad, EachStackGetsTheShipsCardsAndTheOneUseOnes) {
  Fly({CardUp2, CardUp2, CardUp3, CardLeft1, CardDiagonalRight2, CardSimpleLaser, DisposableCardKamikaze});
  EXPECT_THAT(CardsIn("verticalUpDeck"), UnorderedElementsAre(CardUp2, CardUp2, CardUp3));
  EXPECT_THAT(CardsIn("horizontalLeftDeck"), ElementsAre(CardLeft1));
  EXPECT_THAT(CardsIn("diagonalRightDeck"), ElementsAre(CardDiagonalRight2));
  EXPECT_THAT(CardsIn("specialDeck"), UnorderedElementsAre(CardSimpleLaser, DisposableCardKamikaze));
  EXPECT_THAT(CardsIn("verticalDownDeck"), IsEmpty());
}

TEST_F(CardPad, ADroppedCardGoesWhereItsTargetSays) {
  Fly({CardUp2, CardLeft1});
  const struct {
    const char* From;
    const char* DroppedOn;
    const char* LiesIn;
  } drags[] = {
      {"verticalUpDeck", "Hold", "Hold"},
      {"Hold", "verticalUpDeck", "verticalUpDeck"},
      {"verticalUpDeck", "horizontalLeftDeck", "Hold"},
      {"Hold", "diagonalLeftDeck", "verticalUpDeck"},
  };
  // One CardUp2 makes all four drags, each starting where the last one left it. The last two drop
  // it on a deck of another kind: coming from its own deck it goes to the Hold, and coming from
  // the Hold it goes home.
  for (const auto& drag : drags) {
    Drag(drag.From, drag.DroppedOn);
    EXPECT_THAT(CardsIn(drag.LiesIn), ElementsAre(CardUp2)) << drag.From << " to " << drag.DroppedOn;
    EXPECT_EQ(Shows("ResetButtonAction"), !CardsIn("Hold").empty());
  }

  // Lifted and put back; then only nudged, which is a tap.
  Drag("verticalUpDeck", engine::Vec2(0, 70));
  // A move of 70 counts as a drag, so the card returns unplayed, while the 58 below still plays
  // it; the limit between tap and drag lies between those numbers.
  EXPECT_THAT(Row(), IsEmpty());
  Drag("verticalUpDeck", engine::Vec2(0, 58));
  Drag("horizontalLeftDeck", IntoTheLane);
  EXPECT_THAT(Row(), ElementsAre(CardUp2, CardLeft1));
}

TEST_F(CardPad, QuickTapsAreAllTakenButNoneOfASecondFingerOrDuringACombo) {
  Fly(Cards(5, CardUp2));
  engine::Input::Press(1, PixelOf("verticalUpDeck"));
  engine::Input::Release(1, PixelOf("verticalUpDeck"));
  Settle();
  EXPECT_THAT(Row(), IsEmpty());

  for (int i = 0; i < 3; ++i) Game->Tap("verticalUpDeck");
  EXPECT_THAT(Row(), SizeIs(3));
  Game->Tap("StartComboActions");
  Game->Tap("verticalUpDeck");
  Game->Wait(2);
  // Five less the three taken before the combo; a fourth would be gone if the tap during it had
  // counted. Three steps of 2 bring the ship to z 6.
  EXPECT_THAT(CardsIn("verticalUpDeck"), SizeIs(2));
  EXPECT_EQ(Ship().CurrentPlayerPosition().z, 6);
  EXPECT_THAT(engine::FindAllWithTag("GhostCard"), IsEmpty());
}

TEST_F(CardPad, ALongTapExplainsTheCardWhileTheGameWaits) {
  Fly({CardUp2, CardSimpleLaser});
  LongTap("specialDeck");
  EXPECT_TRUE(IsStopped());
  EXPECT_TRUE(Says(core::Tr("CardSimpleLaserDesc")));
  EXPECT_THAT(Row(), IsEmpty());

  Tap({"CloseButtonAction"});
  EXPECT_FALSE(IsStopped());
  EXPECT_TRUE(CardCanvas().FreeLookObject->Object().IsActive());
}

TEST_F(CardPad, APressThatLosesItsCardOrItsWindowLeavesThePadWorking) {
  // One CardUp2 takes the ship to the marker at z 2, so the deck is refilled while the finger
  // rests on it: two cards are left after the tap, and three again after the reload.
  Fly({CardUp2, CardUp2, CardUp2}, {{MarkerKind::DeckReload, 0, 2}});
  Tap({"verticalUpDeck"});
  Game->Tap("StartComboActions");
  Game->Press(PixelOf("verticalUpDeck"));
  Game->Wait(1);
  Game->Release();
  ASSERT_THAT(CardsIn("verticalUpDeck"), SizeIs(3));

  Game->Press(PixelOf("verticalUpDeck"));
  Game->Move(PixelOf("PauseButtonAction"));
  Game->Background(5);
  // The finger comes up only after the game has been in the background, and that late release must
  // not play a card.
  Game->Release();
  Settle();
  Tap({"CloseButtonAction"});
  EXPECT_THAT(Row(), IsEmpty());

  Tap({"verticalUpDeck"});
  EXPECT_THAT(Row(), SizeIs(1));
}

TEST_F(CardPad, TheHoldGivesItsCardsBackTopFirstAndAGateEmptiesIt) {
  Fly({CardUp2, CardLeft1, CardRight1}, {{MarkerKind::DeckReload, 0, 2}});
  Drag("horizontalLeftDeck", "Hold");
  Drag("horizontalRightDeck", "Hold");
  // The right card went in last, so one reset returns it and leaves the left one.
  Tap({"ResetButtonAction"});
  EXPECT_THAT(CardsIn("Hold"), ElementsAre(CardLeft1));
  EXPECT_THAT(CardsIn("horizontalRightDeck"), ElementsAre(CardRight1));

  // The step ends on the reload marker at z 2, which sends the held card home to its own deck,
  // once and not doubled.
  Tap({"verticalUpDeck", "StartComboActions"});
  EXPECT_THAT(CardsIn("Hold"), IsEmpty());
  EXPECT_THAT(CardsIn("horizontalLeftDeck"), ElementsAre(CardLeft1));
  EXPECT_FALSE(Shows("ResetButtonAction"));
}

TEST_F(CardPad, ForwardCardsInTheHoldMakeItsButtonBlinkAndPutOffTheOffer) {
  const auto blinks = [this] {
    float least = 1;
    for (int frame = 0; frame < 40; ++frame, Game->Frame())
      least = std::min(least, CardCanvas().Hold->ResetHold->Alpha);
    return least < 0.5f;
  };
  // One forward card goes to the Hold and one stays in the deck, so nothing blinks yet. Once the
  // deck's is played, the Hold has the only one: its button blinks, and the offer waits until that
  // card is played too and only CardLeft1 is left.
  Fly({CardUp2, CardUp2, CardLeft1});
  Drag("verticalUpDeck", "Hold");
  EXPECT_FALSE(blinks());
  Tap({"verticalUpDeck", "StartComboActions"});
  EXPECT_TRUE(blinks());
  EXPECT_FALSE(core::Scenes().IsLoaded(core::Overlay::OutOfCards));

  Tap({"Hold", "StartComboActions"});
  EXPECT_TRUE(core::Scenes().IsLoaded(core::Overlay::OutOfCards));
  EXPECT_TRUE(IsStopped());
}

TEST_F(CardPad, AOneUseCardIsSpentOnlyWhenItIsPlayed) {
  const auto owned = [] {
    return core::Record().DisposableDeck.at(core::CardDeckType::specialDeck).at(DisposableCardKamikaze);
  };
  Fly({CardUp2, CardUp2, DisposableCardKamikaze, DisposableCardKamikaze}, {{MarkerKind::Asteroid, 0, 1}});
  // With its shield up the ship could survive the rock at z 1, and the test needs it lost.
  Game->WaitFor("the shield to end", [] { return !Ship().ShieldEnabled; });
  // The ship is lost between the two.
  Tap({"specialDeck", "verticalUpDeck", "specialDeck", "StartComboActions"});
  ASSERT_TRUE(Ship().PlayerDead);
  // The first of the two was played before CardUp2 met the rock; the second was in the row, but
  // its turn never came.
  EXPECT_EQ(owned(), 1);
  EXPECT_THAT(Row(), IsEmpty());
}

TEST_F(CardPad, ASpecialCardsFaceShowsItsLevelUnlessItIsOneUse) {
  core::CurrentShip().ShipDeck.DeckAttributes[CardGatlingGun] = {
      core::CardAttributeType::Shots, core::CardsController::AttributeValueForCardAndLevel(CardGatlingGun, 3), 3};
  const auto make = [](core::CardType type) -> action::CardScript& {
    return action::AddCard(engine::Scenes::Active().Add("Holder"), engine::Fill(),
                           *core::CardsController::GetCard(type));
  };
  action::CardScript& card = make(CardGatlingGun);
  // Read before the switch below, since the same face then shows level 2, which has 5 shots fewer.
  const int shots = std::stoi(card.Face.ValueText);
  EXPECT_EQ(card.Face.LevelText, "3");
  EXPECT_EQ(make(DisposableCardGatlingGun).Face.LevelText, "");

  card.PreviousLevelAttributes = true;
  Game->Frame();
  EXPECT_EQ(card.Face.LevelText, "2");
  EXPECT_EQ(std::stoi(card.Face.ValueText), shots - 5);
}

}  // namespace
}  // namespace tests
