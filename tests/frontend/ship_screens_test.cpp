/*
 * Drives the ship editor and the ship catalogue by tapping widgets by name, and checks the deck,
 * the gold and the texts afterwards. The fixture starts on an almost untouched record and opens
 * the editor in one of two ways: as the ordinary shop, or as the lesson for a player who is out of
 * cards. In the lesson the editor reports back through a callback, which the fixture counts. Card
 * counts are those of the current ship.
 */
#include "core/cards/cards_controller.h"
#include "driver/tiles.h"
#include "frontend/ships/manage_ship_controller.h"
#include "support/game_test.h"

namespace frontend {
namespace {

using enum core::CardType;
using core::CardsController;
using core::Record;
using testing::Contains;
using testing::IsSupersetOf;
using testing::Not;

class ShipScreens : public tests::GameTest {
 protected:
  void SetUp() override {
    LaunchWithRecord();
    core::Scenes().LoadScene(core::SceneId::WelcomeFirstTime);
    Game->Until("WelcomeFirstTime");
  }

  static int Copies(core::CardType type) {
    return CardsController::GetCardsInDeck(*CardsController::GetCard(type), core::CurrentShip());
  }

  // Puts the copies straight into the deck, so that no gold is spent and the editor's buying rules
  // play no part. Call it before the editor opens, as the tests here do.
  static void Give(core::CardType type, int copies) {
    while (copies-- > 0) CardsController::AddCard(*CardsController::GetCard(type), core::CurrentShip());
  }

  void OpenEditor() {
    core::Scenes().LoadEditShip([](ManageShipController& editor) { editor.SetupFromShipItem(); });
    Game->Until("EditShips");
  }

  void OpenEditorOutOfCards() {
    // The time scale is 0 before the editor loads, so the whole lesson has to work while scaled
    // time stands still.
    engine::Time::SetScale(0);
    core::Scenes().LoadEditShip(
        [this](ManageShipController& editor) { editor.SetupFromOutOfCards([this] { ++Continued; }); });
    Game->Until("EditShips");
    Game->Wait(1);
  }

  // Each tap is followed by half a second for the screen to settle and a check that no text
  // overflows, so every screen reached this way has its layout checked too.
  void Tap(std::string_view name) {
    Game->Tap(name);
    Game->Wait(0.5);
    EXPECT_THAT(Game->OverflowingTexts(), testing::IsEmpty());
  }

  // The close button stands for the whole card panel: the panel counts as open while that widget
  // can be found.
  bool PanelIsOpen() { return Game->FindWidget("CloseButtonAction") != nullptr; }

  int Continued = 0;
};

TEST_F(ShipScreens, AMovementCardIsBoughtAndSoldDownToItsStartingAmount) {
  Record().TotalGoldAmount = 3000;
  OpenEditor();
  Tap("CardLeft2Item");
  Tap("BuyButtonAction");
  EXPECT_EQ(Copies(CardLeft2), 4);
  EXPECT_THAT(Game->Texts(), IsSupersetOf({"4", "5 000"}));

  // The first sale takes the count from 4 back to 3. The second is refused with an alert, whose
  // button must be tapped before the panel can be used again.
  Tap("SellButtonAction");
  Tap("SellButtonAction");
  EXPECT_THAT(Game->Texts(), Contains(core::Tr("ModalAlertInitialAmountText")));
  Tap("ButtonAction");
  EXPECT_EQ(Copies(CardLeft2), 3);
  // From 3000 gold, one purchase and one sale leave 100, so the round trip costs 2900 and the
  // refused sale pays nothing.
  EXPECT_EQ(Record().TotalGoldAmount, 100);

  Tap("CloseButtonAction");
  Tap("GoBack");
  EXPECT_FALSE(Game->HasScene("EditShips"));
}

TEST_F(ShipScreens, SellingTheLastOneUseCopyClosesItsPanelAndRemovesItsItem) {
  Give(DisposableCardDoubleLaser, 2);
  OpenEditor();
  Tap("DisposableCardDoubleLaserItem");
  EXPECT_THAT(Game->Texts(), Contains(testing::HasSubstr("Bomber, Harvester")));
  EXPECT_EQ(Game->FindWidget("BuyButtonAction"), nullptr);
  // With 2 copies, the first sale leaves the panel open for the one that remains. The second
  // empties the stack, so both the panel and the item in the list have to go.
  Tap("SellButtonAction");
  EXPECT_TRUE(PanelIsOpen());
  Tap("SellButtonAction");
  EXPECT_FALSE(PanelIsOpen());
  EXPECT_EQ(Game->FindWidget("DisposableCardDoubleLaserItem"), nullptr);
  EXPECT_EQ(Record().TotalGoldAmount, 1200);
}

TEST_F(ShipScreens, ThreeCopiesMergeAndALockedCardOffersNothing) {
  Give(CardGatlingGun, 3);
  OpenEditor();
  Tap("CardPulseLaserItem");
  for (const char* key : {"BuyButtonAction", "SellButtonAction", "UpgradeCards"})
    EXPECT_EQ(Game->FindWidget(key), nullptr) << key;
  Tap("CloseButtonAction");

  Tap("CardGatlingGunItem");
  Tap("UpgradeCards");
  // Merging takes a moment before the result and its continue button can be read.
  Game->Wait(1);
  EXPECT_THAT(Game->Texts(), Contains("Shots +5"));
  Tap("ContinueButtonAction");
  EXPECT_FALSE(PanelIsOpen());
  EXPECT_THAT(Game->Texts(), Not(Contains("3/3")));
  // The level belongs to the card type and is read without naming a ship; the merge of 3 copies
  // raises it to 2.
  EXPECT_EQ(CardsController::GetAttributesStructForCard(CardGatlingGun).Level, 2);
}

TEST_F(ShipScreens, TheBuyingLessonLetsThePlayerDoNothingButTakeOneFreeCard) {
  OpenEditorOutOfCards();
  EXPECT_EQ(Game->FindWidget("GoBack"), nullptr);
  // Nothing is checked right after this tap. The last line covers it: Continued must be exactly 1
  // there, so a fight started here would make it 2.
  Tap("FightAction");
  Tap("CardLeft2Item");
  EXPECT_FALSE(PanelIsOpen());

  Tap("CardUp2Item");
  // The order matters. Closing and selling come first, while they must still be ignored: if the
  // panel closed, the buy taps would find no button. Buying is tapped twice to show that only one
  // card is free, and the gold stays at 1000.
  for (const char* key : {"CloseButtonAction", "SellButtonAction", "BuyButtonAction", "BuyButtonAction"}) Tap(key);
  EXPECT_EQ(Copies(CardUp2), 6);
  EXPECT_EQ(Record().TotalGoldAmount, 1000);

  Tap("CloseButtonAction");
  EXPECT_TRUE(Record().OutOfCardsBuyTutorialDone);
  Tap("FightAction");
  EXPECT_EQ(Continued, 1);
}

TEST_F(ShipScreens, ALessonThatWasQuitAfterItsFreeCardDoesNotTrapThePlayer) {
  // The free card is already counted but the lesson is not marked as done, which is the state left
  // by quitting in between. The fight button must then work at once, with no card left to take.
  Record().OutOfCardsTutorialFreeCardsBought = 1;
  OpenEditorOutOfCards();
  Tap("FightAction");
  EXPECT_EQ(Continued, 1);
}

TEST_F(ShipScreens, TheCatalogueNamesTheUnlockingChaptersAndTradesNothing) {
  core::ShipModel::BuyShip(core::ShipType::ShipTypeBomber);
  core::Scenes().LoadBuyShip();
  Game->Until("BuyShips");
  Game->Wait(0.5);
  // With the bomber owned, the unlocking text for chapter 2 must be absent while the one for
  // chapter 3 is still shown.
  EXPECT_THAT(Game->Texts(), Contains(core::Tr("BuyShipUnlockedText", 3)));
  EXPECT_THAT(Game->Texts(), Not(Contains(core::Tr("BuyShipUnlockedText", 2))));

  Tap(driver::tiles::ScoutInfo);
  Tap("CardDiagonalLeft3Item");
  EXPECT_THAT(Game->Texts(), IsSupersetOf({"Diagonal Left 3", "2"}));
  EXPECT_EQ(Game->FindWidget("BuyButtonAction"), nullptr);
  // Leaves layer by layer, from the card's panel through the ship's details to the catalogue
  // itself.
  for (const char* key : {"CloseButtonAction", "CloseButtonBack", "GoBack"}) Tap(key);
  EXPECT_FALSE(Game->HasScene("BuyShips"));
}

}  // namespace
}  // namespace frontend
