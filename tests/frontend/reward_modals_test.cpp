/*
 * Checks the panels that hand out rewards, and the alerts. A reward is credited as soon as it is
 * shown; its panels then queue up, and each Answer closes or acts on the one in front. OnQueueEnd
 * fires after the last panel, which the tests count in QueuesEnded. They compare the record before
 * and after each answer to tell crediting apart from selling and merging.
 */
#include "action/pad/card_script.h"
#include "core/cards/cards_controller.h"
#include "core/helpers/utils.h"
#include "driver/tiles.h"
#include "economy/raffles/loot_box_content_model.h"
#include "frontend/modals/modal_set_controller.h"
#include "frontend/ships/card_upgraded_script.h"
#include "support/game_test.h"

namespace frontend {
namespace {

using enum core::CardType;
using enum core::ShipType;
using core::CardsController;
using core::Record;
using testing::Contains;
using testing::ElementsAre;

class RewardModals : public tests::GameTest {
 protected:
  void SetUp() override {
    LaunchWithRecord();
    // The welcome screen lies beneath the panels. Its ButtonAction serves to tell whether the
    // panels block what is under them.
    core::Scenes().LoadScene(core::SceneId::WelcomeFirstTime);
    Game->Until("WelcomeFirstTime");
    Modals = AddModalSet(engine::Scenes::Active());
    Modals->OnQueueEnd = [this] { ++QueuesEnded; };
  }

  static const core::CardTemplate* Card(core::CardType type) { return CardsController::GetCard(type); }

  // The ship must be owned, since the result of GetShip is dereferenced.
  static int Copies(core::CardType type, core::ShipType ship = ShipTypeFighter) {
    return CardsController::GetCardsInDeck(*Card(type), *Record().GetShip(ship));
  }

  // Waits for the panel to come in, since a tap too early would miss its key. It also checks that
  // no text overflows, so each panel answered in these tests gets that check.
  void Answer(std::string_view button) {
    Game->Wait(0.6);
    EXPECT_THAT(Game->OverflowingTexts(), testing::IsEmpty());
    Game->Tap(button);
  }

  engine::Ref<ModalSetController> Modals;
  int QueuesEnded = 0;
};

TEST_F(RewardModals, ABoxCreditsAllItHoldsBeforeItsPanelsAndAPanelMaySellItsCard) {
  Modals->ShowLootBoxContentModals(
      {.GoldAmount = 200,
       .DiamondAmount = 5,
       .DisposableSpecialCardArray = {Card(DisposableCardKamikaze), Card(DisposableCardShieldBig)},
       .SpecialCardArray = {Card(CardShieldSmall), Card(CardGatlingGun)},
       .SpecialCardShipTypeArray = {ShipTypeScout, ShipTypeFighter}});
  // The player starts with 1000 gold, and the 200 are there before a panel has been answered.
  EXPECT_EQ(Record().TotalGoldAmount, 1200);
  EXPECT_EQ(Record().totalDiamondAmount, 5);
  // The scout is not owned, so its card is skipped.
  EXPECT_EQ(Copies(DisposableCardKamikaze), 1);
  EXPECT_EQ(Copies(DisposableCardShieldBig), 1);
  EXPECT_EQ(Copies(CardGatlingGun), 1);
  Game->Wait(0.5);
  EXPECT_THAT(Game->Texts(), Contains("Diamonds"));
  EXPECT_THROW(Game->Tap("ButtonAction"), driver::DriveError);  // of the screen underneath
  // These two answers dismiss the panels for gold and diamonds; the cards follow in the order they
  // were given.
  Answer("MainAction");
  Answer("MainAction");

  Answer("MainAction");
  EXPECT_EQ(Copies(DisposableCardKamikaze), 1);
  // The second key sells the card: its one copy leaves the deck and 100 gold come in, from 1200 to
  // 1300.
  Answer("SecondaryAction");
  EXPECT_EQ(Copies(DisposableCardShieldBig), 0);
  EXPECT_EQ(Record().TotalGoldAmount, 1300);

  EXPECT_EQ(QueuesEnded, 0);
  // This is the fifth and last panel, the scout's card having none. The queue ends once, and the
  // screen beneath can be tapped again.
  Answer("MainAction");
  EXPECT_EQ(Copies(CardGatlingGun), 1);
  EXPECT_EQ(QueuesEnded, 1);
  EXPECT_THAT(Game->Buttons(), Contains("ButtonAction"));
}

TEST_F(RewardModals, AThirdCopyOffersTheMergeWithTheValuesOfTheShipThatGetsIt) {
  core::ShipModel::BuyShip(ShipTypeBomber);
  // The reference is taken while the bomber is the current ship. The index then goes back to the
  // first ship, so a panel that took its values from the current ship would show the wrong ones.
  core::ShipDeckModel& deck = core::CurrentShip().ShipDeck;
  deck.FullDeck[core::CardDeckType::specialDeck][CardDoubleLaser] = 2;
  deck.DeckAttributes[CardDoubleLaser] = {core::CardAttributeType::Range, 5, 2};
  core::Status().CurrentShipIndex = 0;
  // One gold short of the 3000 the merge costs, so the first try leads to the store.
  Record().TotalGoldAmount = 2999;

  Modals->ShowDailyDeal({.CardType = CardDoubleLaser, .ShipType = ShipTypeBomber});
  Game->Wait(0.5);
  EXPECT_EQ(Copies(CardDoubleLaser, ShipTypeBomber), 3);
  EXPECT_THAT(Game->Texts(), testing::IsSupersetOf({"Range 5", "3 000"}));
  EXPECT_EQ(engine::Find<action::CardScript>("CardDoubleLaser")->Face.LevelText, "2");

  Answer("SecondaryAction");
  Game->Until("Store");
  // Closing the store returns to the same panel, with the merge still on offer.
  Answer("CloseButtonAction");
  Record().TotalGoldAmount = 3000;
  Answer("SecondaryAction");
  Game->Until("CardUpgraded");
  Game->Wait(1.5);
  const engine::GameObject& merged = *engine::Find<CardUpgradedScript>("CardUpgraded")->CardContainerFinal;
  // The merge lifts the range from 5 to 6, turns three copies into one and takes all 3000 gold.
  EXPECT_EQ(merged.GetInChildren<action::CardScript>()->Face.ValueText, "6");
  Answer("ContinueButtonAction");
  EXPECT_EQ(Copies(CardDoubleLaser, ShipTypeBomber), 1);
  EXPECT_EQ(Record().TotalGoldAmount, 0);
  EXPECT_EQ(QueuesEnded, 1);
}

// Both copies are the ship's before the first panel, and each panel still counts the copies as they came.
TEST_F(RewardModals, TwoCopiesOfOneCardInOneRewardShowTheCountEachOfThemMade) {
  core::CurrentShip().ShipDeck.FullDeck[core::CardDeckType::specialDeck][CardSimpleLaser] = 1;
  Modals->ShowLootBoxContentModals({.SpecialCardArray = {Card(CardSimpleLaser), Card(CardSimpleLaser)},
                                    .SpecialCardShipTypeArray = {ShipTypeFighter, ShipTypeFighter}});
  // One copy owned and two credited make 3 at once. The panels still say 2 of 3 and then 3 of 3,
  // and only the second offers the merge.
  EXPECT_EQ(Copies(CardSimpleLaser), 3);
  Game->Wait(0.5);
  EXPECT_THAT(Game->Texts(), Contains(core::Tr("ModalUpgradeCardAdded", 2, 3)));
  EXPECT_FALSE(Game->FindWidget("SecondaryAction")) << "no merge with two copies";
  Answer("MainAction");
  Game->Wait(0.5);
  EXPECT_THAT(Game->Texts(), Contains(core::Tr("ModalUpgradeCardAdded", 3, 3)));
  EXPECT_TRUE(Game->FindWidget("SecondaryAction"));
  Answer("MainAction");
  EXPECT_EQ(QueuesEnded, 1);
}

TEST_F(RewardModals, AMergeOverTheStoreSaysSoWhenGoldIsShort) {
  core::CurrentShip().ShipDeck.FullDeck[core::CardDeckType::specialDeck][CardSimpleLaser] = 2;
  Record().TotalGoldAmount = 0;
  // The store is already open below the overlay, so lack of gold brings up an alert here instead
  // of a trip to the store.
  core::Scenes().LoadStore();
  core::Scenes().LoadModalSetAdditive(
      [](ModalSetController& modals) { modals.ShowDailyDeal({.CardType = CardSimpleLaser}); });
  Game->Until("ModalSetAdditive");
  Answer("SecondaryAction");
  Game->Wait(0.5);
  EXPECT_THAT(Game->Texts(), Contains(core::Tr("ModalAlertNotEnoughGoldText")));
  Answer("ButtonAction");
  Answer("MainAction");
  // The failed merge costs nothing: the two old copies and the new one are all still there.
  EXPECT_EQ(Copies(CardSimpleLaser), 3);
}

TEST_F(RewardModals, ALevelUpShowsTheLevelThenItsCardsThenItsGold) {
  Modals->ShowRaisedLevelModals("7", core::Status().CurrentShip());
  Game->Wait(0.5);
  EXPECT_THAT(Game->Texts(), testing::IsSupersetOf({"7", "Fighter"}));
  Answer("MainAction");
  // Without this check the loop below would pass even if no card had been shown. The loop itself
  // does not depend on how many cards a level brings.
  EXPECT_NE(Modals->Object().GetInChildren<action::CardScript>(), nullptr);
  while (Modals->Object().GetInChildren<action::CardScript>()) Answer("MainAction");
  Game->Wait(0.5);
  EXPECT_THAT(Game->Texts(), testing::IsSupersetOf({"300", "Gold"}));
  Answer("MainAction");
  EXPECT_EQ(QueuesEnded, 1);
}

TEST_F(RewardModals, ARewardOfNothingEndsAtOnceAndTheOverlayUnloadsItself) {
  Modals->ShowDailyReward({.Model = {1, "Card", "Random"}, .CardType = CardGatlingGun});
  // No panel comes up for this reward, so the queue has to end within the call itself; otherwise
  // whoever waits for the end would wait forever.
  EXPECT_EQ(QueuesEnded, 1);

  core::Scenes().LoadModalSetAdditive([](ModalSetController& modals) { modals.ShowDailyReward({{1, "Gold", "50"}}); });
  Game->Until("ModalSetAdditive");
  Answer("MainAction");
  Game->Wait(0.1);
  EXPECT_FALSE(Game->HasScene("ModalSetAdditive"));
  // The starting 1000 and the 50 of the reward.
  EXPECT_EQ(Record().TotalGoldAmount, 1050);
}

TEST_F(RewardModals, AnAlertAnswersWithItsButtonAndMayOpenTheNextOverAStoppedGame) {
  // With time stopped, the alerts must still appear and take taps.
  engine::Time::SetScale(0);
  std::vector<int> answers;
  core::Utils::ShowAlert("Sure?", "Really?", "No", "Yes", [&](int button) {
    answers.push_back(button);
    // Opens the second alert from within the first one's callback, so the first must be able to
    // close while another comes up.
    core::Utils::ShowAlert("Done", "It is.", "OK", {}, [&](int next) { answers.push_back(next); });
  });
  Answer("SecondButtonAction");
  // The second alert was given no second label, so there is no upper key to tap.
  EXPECT_THROW(Game->Tap(driver::tiles::UpperAlertButton), driver::DriveError);
  Answer("ButtonAction");
  // The second button reports 1 and the first reports 0.
  EXPECT_THAT(answers, ElementsAre(1, 0));
  EXPECT_THAT(Game->Texts(), testing::Not(Contains("It is.")));
}

}  // namespace
}  // namespace frontend
