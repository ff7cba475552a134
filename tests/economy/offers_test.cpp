/*
 * Takes up the offers around a run, the doublers of gold and experience and the refill of energy,
 * each for a diamond or a video. The tests watch when the goods arrive, that one purchase pays out
 * once, and that the result outlives a restart.
 */
#include "economy/economy_fixture.h"
#include "economy/offers/multiplier_scripts.h"

namespace tests {
namespace {

using core::Record;
using core::Tr;
using testing::ElementsAre;

using Offers = EconomyTest;

TEST_F(Offers, OneDiamondDoublesTheGoldAndEndsBothDoublersForTheRun) {
  FlyScramble({.Xp = 40, .Gold = 96});
  Game->Wait(2);
  Tap("GoldMultiplierButtonAction");
  Tap("CloseAction");
  EXPECT_EQ(Balance(), (Purse{1096, 10}));

  Tap("GoldMultiplierButtonAction");
  const engine::Ref doubler = engine::Find<economy::GoldMultiplierScript>("GoldMultiplier");
  // Called on the script itself, to get past the keys. Only the first of the three calls may
  // count: 1096 + 96 = 1192 gold for 1 diamond. The next run adds 4 + 4 for another, which makes
  // 1200 and 8.
  doubler->HardCurrencyButtonAction();
  doubler->HardCurrencyButtonAction();
  doubler->ViewAdButtonAction();
  Game->Wait(1);
  EXPECT_FALSE(Game->FindWidget("CloseVideoAction")) << "a paid offer plays a video";
  EXPECT_TRUE(Shows("192"));
  EXPECT_FALSE(Game->FindWidget("XpMultiplierButtonAction"));
  EXPECT_FALSE(Game->FindWidget("GoldMultiplierButtonAction"));

  FlyScramble({.Gold = 4});
  Game->Wait(2);
  Tap("GoldMultiplierButtonAction");
  Tap("HardCurrencyButtonAction");
  EXPECT_THAT(Reported("Diamonds"), ElementsAre(1, 2));
  ExpectAlsoAfterRestart({1200, 8});
}

TEST_F(Offers, AVideoDoublesTheExperienceOfAPlayerWithoutDiamonds) {
  SetPurse({0, 0});
  FlyMission(42, {}, {.Xp = 40});
  Game->Wait(3);
  Tap("XpMultiplierButtonAction");
  Tap("HardCurrencyButtonAction");
  EXPECT_TRUE(Shows(Tr("StoreNotEnoughDiamondsContext")));
  Tap("CloseButtonAction");

  // The video has paid for it, so it is the ship's before the alert that says so is answered.
  WatchVideo("ViewAdButtonAction");
  EXPECT_EQ(core::CurrentShip().Experience, 80);
  Tap("ButtonAction");
  EXPECT_THAT(Reported("Ads-XPMultiplier"), ElementsAre(1));
  ExpectAlsoAfterRestart({0, 0});
  EXPECT_EQ(core::CurrentShip().Experience, 80);
}

TEST_F(Offers, EnergyIsSoldForADiamondOrAVideoAndSaved) {
  const auto energy = [] { return core::CurrentShip().Energy->CurrentEnergy(); };
  const auto openOffer = [&] {
    // Leaves 2, too little for the mission, so its key opens the offer.
    core::CurrentShip().Energy->SpentEnergy(energy() - 2);
    OpenBriefing(101);
    Tap("FightButton");
    // With the 2 in the file, a purchase that was not saved would show as 2 after the restart, not
    // as 2 + 15 = 17.
    core::Status().PersistCurrentProgress(true);
  };
  PlayUpTo(101);
  openOffer();
  Tap("CancelButtonAction");
  EXPECT_EQ(energy(), 2);

  Tap("FightButton");
  Tap("HardCurrencyButtonAction");
  EXPECT_THAT(Game->Scenes(), ElementsAre("LevelBegin"));
  ExpectAlsoAfterRestart({1000, 9});
  EXPECT_EQ(energy(), 17);

  for (int video = 0; video < 2; ++video) {
    openOffer();
    WatchVideo("ViewAdButtonAction");
    // The video has paid for the energy, so it is the ship's before the confirmation's key.
    EXPECT_EQ(energy(), 17);
    Game->Wait(6);
    // The key only confirms; a second grant would make 32.
    Tap("ButtonAction");
    EXPECT_EQ(energy(), 17);
    ExpectAlsoAfterRestart({1000, 9});
    EXPECT_EQ(energy(), 17);
  }
}

}  // namespace
}  // namespace tests
