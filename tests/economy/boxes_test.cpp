/*
 * Plays loot boxes through the game's own screens, from a run's result to the warehouse slots and
 * on to the rewards. A typical test names the haul of a run, stores the boxes, lets time, videos
 * or diamonds end the wait, and compares cards and purse with fixed amounts. Those amounts hold
 * because the fixture tunes the draw; the sums start from 1000 gold and 10 diamonds unless a test
 * sets its own purse.
 */
#include "bot/bot.h"
#include "core/tuning/remote_variables.h"
#include "driver/story.h"
#include "economy/economy_fixture.h"
#include "economy/raffles/raffle_loot_box_script.h"

namespace tests {
namespace {

using namespace std::chrono_literals;
using core::Record;
using core::Tr;
using testing::ElementsAre;
using Remote = core::RemoteVariables;

class Boxes : public EconomyTest {
 protected:
  void SetUp() override {
    EconomyTest::SetUp();
    Record().FirstBoxCollected = true;
    TuneBoxes();
  }

  // Every box but the first is medium: an hour or two diamonds, for 200 gold, a diamond and three cards.
  static void TuneBoxes() {
    Remote::BoxProbSmall = 0;
    Remote::BoxProbMedium = 1;
    Remote::SoftCurrencyMediumBoxQuantity = "200";
    Remote::HardCurrencyMediumBoxQuantity = "1";
    Remote::SoftCurrencySmallBoxQuantity = "100";
  }

  void ContinueFromResult(int boxes) {
    FlyScramble({.Boxes = boxes});
    Game->Wait(2);
    Game->Tap("ContinueButtonPressed");
    Game->Until("SuppliesRecovered");
  }

  // One tap puts one box away. This does for up to three boxes: with nothing unlocking, the fourth
  // brings up a warning that needs an answer of its own.
  void BringToWarehouse(int boxes) {
    ContinueFromResult(boxes);
    for (int box = 0; box < boxes; ++box) {
      Tap("ContinueAction");
      Game->Wait(0.5);
    }
    Game->Until("NewHome");
    Tap("WarehouseAction");
  }

  // What the modal's second key does depends on the state of the boxes. It starts an unlock only
  // while no box is unlocking; with one under way it asks for diamonds, and a box that is ready it
  // opens free.
  void BeginUnlock() {
    Tap("BoxTapped");
    Tap("SecondButtonAction");
  }

  // The box was opened with `cards` copies owned. Its cards are the player's before their panels show.
  void ExpectContentsOfMediumBox(int cards, Purse expected) {
    // The five panels are the gold, the diamond and the three cards. The restart leaves the game
    // at home, so this comes after a test's last tap.
    EXPECT_EQ(CardsOwned(), cards + 3);
    EXPECT_EQ(AcceptRewards(), 5);
    ExpectAlsoAfterRestart(expected);
    EXPECT_EQ(CardsOwned(), cards + 3);
  }
};

TEST_F(Boxes, TheFirstBoxCannotBePutAwayAndOpensFree) {
  Record().FirstBoxCollected = false;
  BringToWarehouse(2);
  EXPECT_TRUE(Shows(Tr("BoxCollectedTutorial")));
  EXPECT_FALSE(Record().GetWareHouse(1)->tutorial);

  Tap("BoxTapped");
  EXPECT_FALSE(Game->FindWidget("CloseButtonAction"));
  Tap("SecondButtonAction");
  EXPECT_EQ(AcceptRewards(), 2);
  EXPECT_FALSE(Shows(Tr("BoxCollectedTutorial")));
  EXPECT_TRUE(engine::Find<economy::RaffleLootBoxScript>("Canvas-raffle-lootbox")->TutPointer->Object().IsActive());
  // The small first box adds its 100 gold and leaves the 10 diamonds alone, so it opened free.
  // Slot 0 is then empty while the second box keeps slot 1: boxes do not move up.
  ExpectAlsoAfterRestart({1100, 10});
  EXPECT_FALSE(Record().GetWareHouse(0));
  EXPECT_TRUE(Record().GetWareHouse(1));
  EXPECT_FALSE(Record().GetWareHouse(2)) << "the home screen collected a box";
}

TEST_F(Boxes, ABoxPickedUpInAMissionReachesTheWarehouse) {
  Options.Scenes = app::FindScene;
  RestartAtHome();
  driver::StartMission(*Game, 308);  // Its main goal is the box.
  bot::Autoplay(*Game);
  Game->Wait(3);
  Tap("ContinueButtonPressed");
  Game->Wait(1);
  AcceptRewards();
  Game->Until("SuppliesRecovered");

  // The box is in the record before its own screen is answered, so a restart from here must not
  // lose it.
  const auto size = Record().GetWareHouse(0)->lootBoxSize;
  EXPECT_NE(size, core::LootBoxSizeType::None);
  RestartAtHome();
  EXPECT_EQ(Record().GetWareHouse(0)->lootBoxSize, size);
  EXPECT_FALSE(Record().GetWareHouse(1));
}

TEST_F(Boxes, ABoxUnlocksWhileTheGameIsClosedAndThenOpensAtATap) {
  BringToWarehouse(1);
  EXPECT_TRUE(Shows("1 hour"));
  Tap("BoxTapped");
  Tap("CloseButtonAction");
  EXPECT_TRUE(Record().GetWareHouse(0)->Locked());
  BeginUnlock();

  Quit();
  Options.Now += 59min;
  RestartAtHome();
  TuneBoxes();
  Tap("WarehouseAction");
  EXPECT_FALSE(Shows(Tr("WareHouseBoxReady")));
  // 59 minutes closed and 1 in the background make up the hour. The tap below then opens the box
  // with no key in between.
  Sleep(1min);
  const int cards = CardsOwned();
  Tap("BoxTapped");
  ExpectContentsOfMediumBox(cards, {1200, 11});
  EXPECT_FALSE(Record().GetWareHouse(0));
}

TEST_F(Boxes, EachWholeVideoTakesHalfAnHourOff) {
  BringToWarehouse(1);
  BeginUnlock();
  Tap("BoxTapped");
  Tap("FirstButtonAction");
  Tap("CloseVideoAction");
  EXPECT_EQ(Record().GetWareHouse(0)->HardCurrencyPriceForForceOpen(), 2);

  const int cards = CardsOwned();
  // 60 minutes less 30 less 30 leaves 0. The last tap of the first round therefore brings the
  // modal back for another video, while that of the second opens the box, which is why the cards
  // are counted before the loop.
  for (int video = 0; video < 2; ++video) {
    WatchVideo("FirstButtonAction");
    EXPECT_TRUE(Shows(Tr("ModalAlertSeenAdBoxText", 30)));
    Tap("ButtonAction");
    Tap("BoxTapped");
  }
  EXPECT_THAT(Reported("Ads-OpenBox"), ElementsAre(1, 2));
  ExpectContentsOfMediumBox(cards, {1200, 11});
}

TEST_F(Boxes, DiamondsPayForTheTimeLeftAndOnlyOneBoxUnlocksAtATime) {
  BringToWarehouse(2);
  BeginUnlock();
  SetPurse({0, 1});
  Tap("BoxTapped#2");
  EXPECT_TRUE(Shows(Tr("WareHouseBoxLockedAlertText")));
  Tap("SecondButtonAction");
  EXPECT_TRUE(Shows(Tr("StoreNotEnoughDiamondsContext")));
  Tap("CloseButtonAction");
  EXPECT_EQ(Balance(), (Purse{0, 1}));

  // The second box has its whole hour left and costs 2, and its contents give 1 back: 2 - 2 + 1 =
  // 1. After 31 minutes the first box costs only 1, so the purse ends at 1 again.
  SetPurse({0, 2});
  Tap("SecondButtonAction");
  AcceptRewards();
  EXPECT_EQ(Balance(), (Purse{200, 1}));

  Tap("BoxTapped");
  Game->Clock().Advance(31 * 60);
  const int cards = CardsOwned();
  Tap("SecondButtonAction");
  EXPECT_THAT(Reported("Diamonds"), ElementsAre(2, 3));
  ExpectContentsOfMediumBox(cards, {400, 1});
}

TEST_F(Boxes, ABoxThatTurnsReadyInItsModalOpensFree) {
  BringToWarehouse(2);
  BeginUnlock();
  Tap("BoxTapped");
  Game->Clock().Advance(3600);
  Game->Wait(1.1);
  EXPECT_TRUE(Shows("0H"));
  EXPECT_FALSE(Game->FindWidget("FirstButtonAction"));
  Tap("SecondButtonAction");
  AcceptRewards();

  // This one turns ready between two ticks of the modal's timer.
  BeginUnlock();
  // A plain tap and 0.4 seconds stay within one tick, where `Tap` would wait 0.8. With its start
  // moved back an hour the box is ready while the modal still offers the video, and the second key
  // must charge nothing: 10 + 1 + 1 = 12 diamonds.
  Game->Tap("BoxTapped");
  Game->Wait(0.4);
  Record().GetWareHouse(1)->TimeStarted -= 3600;
  ASSERT_TRUE(Game->FindWidget("FirstButtonAction"));
  const int cards = CardsOwned();
  Tap("SecondButtonAction");
  ExpectContentsOfMediumBox(cards, {1400, 12});
}

// Its first reward enters once the box has burst open on the screen, with no tap to get there; a touch cuts it short.
TEST_F(Boxes, ABoxBurstsOpenOnTheScreenBeforeItsRewardsEnter) {
  BringToWarehouse(2);
  for (const bool cutShort : {false, true}) {
    BeginUnlock();
    Game->Clock().Advance(3600);
    Game->Wait(1.1);
    Game->Tap("BoxTapped");
    Game->Wait(0.5);
    EXPECT_TRUE(engine::Find("BoxOpening"));
    EXPECT_FALSE(Game->FindWidget("MainAction"));
    if (cutShort) {
      Game->Press({270, 300});
      Game->Release();
      Game->Wait(0.1);
    } else {
      Game->WaitFor(
          "the burst", [] { return !engine::Find("BoxOpening"); }, 2);
    }
    EXPECT_FALSE(engine::Find("BoxOpening"));
    EXPECT_TRUE(Game->FindWidget("MainAction"));
    // Five panels either way: the touch that ends the burst must not accept the first reward as
    // well.
    EXPECT_EQ(AcceptRewards(), 5);
  }
}

TEST_F(Boxes, AFullWarehouseWarnsAndLosesTheFifthBox) {
  ContinueFromResult(5);
  for (int box = 1; box <= 3; ++box) {
    Tap("ContinueAction");
    Game->Wait(0.5);
  }
  // The fourth box would fill the warehouse with nothing unlocking, hence the warning. One answer
  // returns to the same box, the other goes on, and the fifth box finds no slot.
  Tap("ContinueAction");
  EXPECT_TRUE(Shows(Tr("BoxCollectedNoneInProgressTitle")));
  Tap("ButtonAction");
  EXPECT_TRUE(Shows(Tr("BoxCollectedRecoveredTitle")));
  Tap("ContinueAction");
  Tap("SecondButtonAction");
  Game->Wait(0.5);
  EXPECT_TRUE(Shows(Tr("BoxCollectedWarehouseFullTitle")));

  Record().GetWareHouse(0)->Unlock();
  Tap("ContinueAction");
  Game->Until("NewHome");
}

// The tool box can fill the warehouse before the first box ever comes back. That box is lost, and its tutorial with it.
TEST_F(Boxes, AFirstBoxThatFindsTheWarehouseFullEndsNoTutorial) {
  Record().FirstBoxCollected = false;
  for (int slot = 0; slot < 4; ++slot) {
    auto box = std::make_shared<core::LootBoxModel>();
    box->placeholder = false;
    Record().AddLootBoxToWareHouse(box);
  }
  Record().GetWareHouse(0)->Unlock();
  ContinueFromResult(1);
  EXPECT_TRUE(Shows(Tr("BoxCollectedWarehouseFullTitle")));
  Tap("ContinueAction");
  Game->Until("NewHome");
  EXPECT_EQ(std::ranges::count(platform::Analytics().Read(), "BoxTutStep3", &platform::AnalyticsEvent::Name), 0);

  // The counterpart, with room in the warehouse. Here the event does come, so the 0 above is not
  // just a wrong name.
  Record().FirstBoxCollected = false;
  Record().RemoveAllLootBoxes();
  ContinueFromResult(1);
  Tap("ContinueAction");
  Game->Until("NewHome");
  EXPECT_EQ(std::ranges::count(platform::Analytics().Read(), "BoxTutStep3", &platform::AnalyticsEvent::Name), 2)
      << "one for each service, for the first box that was stored";
}

}  // namespace
}  // namespace tests
