// The two offers of a run, in a real mission.
#include <array>
#include <map>

#include "action/ship/player_controller.h"
#include "core/save/progress_codec.h"
#include "driver/tiles.h"
#include "economy/economy_fixture.h"
#include "engine/ui/widget.h"
#include "platform/storage/data_folder.h"

namespace tests {
namespace {

using core::Record;
using core::Tr;
using testing::ElementsAre;

class Continues : public EconomyTest {
 protected:
  static constexpr int Mission = 43;

  void SetUp() override {
    LaunchPlayer();
    PlayUpTo(Mission);
    Record().OutOfCardsBuyTutorialDone = true;
    core::CurrentShip().ShipDeck.FullDeck[core::CardDeckType::verticalDeck] = {{core::CardType::CardUp1, 1}};
    StartRun();
  }

  void StartRun() {
    OpenBriefing(Mission);
    Game->Tap("FightButton");
    Game->Until(MissionTemplate(Mission).SceneName);
    Game->Wait(2);
  }

  void Crash() {
    core::Hub().PlayerController()->PlayerDamageReceived();
    Game->Until("outOfShips");
    Game->Wait(0.5);
  }

  // The deck has a single card that moves forward.
  void RunOutOfCards() {
    Tap("verticalUpDeck");
    Game->Tap("StartComboActions");
    Game->Until("outOfCards");
    Game->Wait(0.5);
  }

  // Where each key of an offer stands, which a player learns at its first showing.
  std::map<std::string, std::array<float, 4>> KeyPlaces() const {
    std::map<std::string, std::array<float, 4>> places;
    for (const char* key : {"HardCurrencyButtonAction", "GiveUpAction"}) {
      const engine::Rect box = Game->FindWidget(key)->Bounds();
      places[key] = {box.Min.x, box.Min.y, box.Max.x, box.Max.y};
    }
    return places;
  }

  void ExpectFlying() {
    Game->Wait(2);
    EXPECT_THAT(Game->Scenes(), ElementsAre(MissionTemplate(Mission).SceneName));
    EXPECT_FALSE(core::Hub().PlayerController()->PlayerDead);
  }
};

TEST_F(Continues, ThePriceDoublesAcrossBothOffersAndEachTakesOnePayment) {
  Crash();
  Game->Tap("HardCurrencyButtonAction");
  EXPECT_THROW(Game->Tap("HardCurrencyButtonAction"), driver::DriveError);
  ExpectFlying();

  RunOutOfCards();
  Tap("HardCurrencyButtonAction");
  Tap("FightAction");
  ExpectFlying();

  Crash();
  EXPECT_TRUE(Shows("4"));
  Tap("HardCurrencyButtonAction");
  ExpectFlying();
  EXPECT_EQ(Balance(), (Purse{1000, 3}));

  StartRun();
  Crash();
  Tap("HardCurrencyButtonAction");
  EXPECT_THAT(Reported("Diamonds"), ElementsAre(1, 3, 7, 8));
  ExpectAlsoAfterRestart({1000, 2});
}

// What a continue took is in the file as the run goes on, so a game stopped in that run does not give it back.
TEST_F(Continues, TheDiamondsOfAContinueAreSavedWithIt) {
  Crash();
  Game->Tap("HardCurrencyButtonAction");
  platform::Data().Flush();
  const auto saved = core::ByteArrayToProgress(ReadFile(Options.Platform.DataFolder / "saveGame.gd"));
  EXPECT_EQ(saved->totalDiamondAmount, 9);
}

TEST_F(Continues, ARunHasOneVideo) {
  Crash();
  WatchVideo("ViewAdButtonAction");
  Game->Wait(15);
  Tap("ButtonAction");
  ExpectFlying();

  RunOutOfCards();
  EXPECT_FALSE(Game->FindWidget("ViewAdButtonAction"));
  Tap("OpenStore");
  EXPECT_FALSE(Game->FindWidget(driver::tiles::VideoDeal));

  StartRun();
  RunOutOfCards();
  WatchVideo("ViewAdButtonAction");
  Tap("ButtonAction");
  Tap("FightAction");
  ExpectFlying();
  EXPECT_THAT(Reported("Ads"), ElementsAre(1, 2));
  ExpectAlsoAfterRestart({1000, 10});
}

// The video is there at the first showing of each offer and gone at the next, yet GIVE UP stays under the finger.
TEST_F(Continues, NoKeyMovesOnceTheRunsVideoIsSpent) {
  RunOutOfCards();
  const auto outOfCards = KeyPlaces();
  Tap("HardCurrencyButtonAction");
  Tap("FightAction");
  ExpectFlying();

  Crash();
  const auto outOfShips = KeyPlaces();
  WatchVideo("ViewAdButtonAction");
  Tap("ButtonAction");
  ExpectFlying();

  Crash();
  EXPECT_FALSE(Game->FindWidget("ViewAdButtonAction"));
  EXPECT_EQ(KeyPlaces(), outOfShips);
  Tap("HardCurrencyButtonAction");
  ExpectFlying();

  RunOutOfCards();
  EXPECT_FALSE(Game->FindWidget("ViewAdButtonAction"));
  EXPECT_EQ(KeyPlaces(), outOfCards);
}

TEST_F(Continues, AFailedPaymentOpensTheStoreAndStopsTheCountdown) {
  SetPurse({0, 0});
  Crash();
  Tap("HardCurrencyButtonAction");
  EXPECT_TRUE(Shows(Tr("StoreNotEnoughDiamondsContext")));
  Tap("CloseButtonAction");
  Game->Wait(15);
  EXPECT_FALSE(Game->HasScene("GameOver"));
  Tap("GiveUpAction");
  EXPECT_TRUE(Game->HasScene("GameOver"));
}

TEST_F(Continues, APlayersFirstRefillIsFree) {
  Record().OutOfCardsBuyTutorialDone = false;
  RunOutOfCards();
  EXPECT_TRUE(Shows(Tr("OutOfCardsTutorialText")));
  EXPECT_FALSE(Game->FindWidget("ViewAdButtonAction"));
  Tap("HardCurrencyButtonAction");
  EXPECT_TRUE(Game->HasScene("EditShips"));
  EXPECT_EQ(Balance(), (Purse{1000, 10}));
}

}  // namespace
}  // namespace tests
