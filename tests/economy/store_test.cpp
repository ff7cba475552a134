/*
 * Buys gold packs and daily deals through the store's own keys and checks the purse, the cards and
 * the reported events after each step. Purses are set either just short of a price or exactly at
 * it, so that a refusal and a purchase are both seen at the boundary. Balances are read again
 * after a restart to show that they were saved.
 */
#include "core/audio/music_controller.h"
#include "driver/tiles.h"
#include "economy/economy_fixture.h"
#include "engine/audio/audio_source.h"

namespace tests {
namespace {

using namespace std::chrono_literals;
namespace tiles = driver::tiles;
using core::Record;
using core::Tr;
using testing::ElementsAre;
using testing::IsEmpty;

class Store : public EconomyTest {
 protected:
  static int Copies(const core::DealModel& deal) {
    return core::CardsController::GetCardsInDeck(*core::CardsController::GetCard(deal.CardType), core::CurrentShip());
  }

  int DealsOnOffer() { return static_cast<int>(std::ranges::count(Game->Buttons(), "DefaultAction")); }
};

TEST_F(Store, AGoldPackCostsExactlyItsDiamonds) {
  // One diamond short of the first pack, which costs 5.
  SetPurse({0, 4});
  Tap("OpenStore");
  Tap("ButtonAction");
  EXPECT_TRUE(Shows(Tr("StoreNotEnoughDiamondsContext")));
  EXPECT_EQ(Balance(), (Purse{0, 4}));

  // Exactly enough for both packs, 5 and 25. The event reports the running total, hence 5 and then
  // 30.
  SetPurse({0, 30});
  for (const std::string_view pack : {tiles::FirstGoldPack, tiles::SecondGoldPack}) {
    Tap(pack);
    EXPECT_TRUE(Shows(Tr("StoreModalAlertSuccessGoldPurchaseText")));
    Tap("ButtonAction");
  }
  EXPECT_FALSE(Shows(Tr("StoreNotEnoughDiamondsContext")));
  EXPECT_THAT(Reported("Buy Gold", "accumulatedUsedDiamonds"), ElementsAre(5, 30));
  ExpectAlsoAfterRestart({52'500, 0});
}

TEST_F(Store, EachDealIsBoughtOnceADayInItsOwnCurrency) {
  // One gold and one diamond short of the two prices.
  SetPurse({499, 0});
  Tap("OpenStore");
  Tap(tiles::DiamondDeal);
  EXPECT_TRUE(Shows(Tr("StoreNotEnoughDiamondsContext")));
  Tap(tiles::GoldDeal);
  EXPECT_TRUE(Shows(Tr("StoreNotEnoughGoldContext")));
  ASSERT_EQ(DealsOnOffer(), 3);

  SetPurse({500, 1});
  // Indexed by the number of the deal type. The balances hold only if the diamond deal comes
  // first, then the gold one, then the video, which costs nothing.
  const Purse after[] = {{500, 0}, {0, 0}, {0, 0}};
  for (const auto& deal : Record().DailyDeals.GetTodayDeals()) {
    const int copies = Copies(*deal);
    if (deal->DealType == core::DealType::ad) {
      WatchVideo("DefaultAction");
    } else {
      Tap("DefaultAction");
    }
    EXPECT_EQ(AcceptRewards(), 1);
    EXPECT_EQ(Copies(*deal), copies + 1);
    EXPECT_EQ(Balance(), after[static_cast<int>(deal->DealType)]);
  }
  for (const char* event : {"Purchase-DailyDeal-Diamonds", "Purchase-DailyDeal-Gold", "Purchase-DailyDeal-Ad"}) {
    EXPECT_THAT(Reported(event), ElementsAre(1)) << event;
  }

  const int cards = CardsOwned();
  ExpectAlsoAfterRestart({0, 0});
  EXPECT_EQ(CardsOwned(), cards);
  Tap("OpenStore");
  EXPECT_EQ(DealsOnOffer(), 0);
  Sleep(12h);
  Tap("OpenStore");
  EXPECT_EQ(DealsOnOffer(), 3);
}

TEST_F(Store, AVideoClosedEarlyBuysNothingCountsForNothingAndTheMusicComesBack) {
  const engine::AudioSource& music = *core::Hub().MusicController->AudioSource;
  // Kept from before, since the event reports the new total and not the number 1.
  const std::int64_t watched = Record().TotalAdsAccumulated;
  Tap("OpenStore");
  Tap(tiles::VideoDeal);
  EXPECT_FALSE(music.IsPlaying());
  Tap("CloseVideoAction");
  EXPECT_TRUE(music.IsPlaying());
  EXPECT_EQ(AcceptRewards(), 0);
  EXPECT_EQ(Record().TotalAdsAccumulated, watched);
  EXPECT_THAT(Reported("Ads"), IsEmpty());

  WatchVideo(tiles::VideoDeal);
  EXPECT_TRUE(music.IsPlaying());
  EXPECT_EQ(AcceptRewards(), 1);
  EXPECT_THAT(Reported("Ads"), ElementsAre(watched + 1));
}

}  // namespace
}  // namespace tests
