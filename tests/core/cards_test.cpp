/*
 * Checks the card rules against a real record and ship: templates and texts, random draws,
 * dealing, lists, buying, selling and merging. Tests set copies through Own and money through
 * Gold, call CardsController, then read the same record back. Copies of one-use cards lie in a
 * deck of the record, the others in the deck of the current ship, so the choice of ship matters to
 * the second kind only. Both Count helpers turn results into maps by card type, which makes the
 * comparisons independent of order.
 */
#include "core/cards/cards_controller.h"
#include "engine/ui/text.h"
#include "support/hub_test.h"

namespace core {
namespace {

using enum CardType;
using enum ShipType;
using testing::Pair;
using testing::UnorderedElementsAre;
using Cards = CardsController;

class CardsTest : public tests::HubTest {
 protected:
  // Dereferences without a check, so the type must have a template;
  // EveryKindHasATemplateWithItsTexts asserts that for all of them.
  static const CardTemplate& Card(CardType type) { return *Cards::GetCard(type); }
  static int Copies(CardType type) { return Cards::GetCardsInDeck(Card(type), CurrentShip()); }
  // A reference into the record, so a test can set the gold by assigning to it.
  static int64_t& Gold() { return Record().TotalGoldAmount; }

  // Sets the number of copies rather than adding to it. The deck of the card's own pad must exist
  // already, since at() throws otherwise, while the entry for the type is created when absent.
  static void Own(CardType type, int copies) {
    CardDeck& deck = IsDisposable(type) ? Record().DisposableDeck : CurrentShip().ShipDeck.FullDeck;
    deck.at(Card(type).cardDeck)[type] = copies;
  }

  // Here a card counts once for each time it appears in the list.
  static CardCounts Count(const CardList& cards) {
    CardCounts counts;
    for (const CardTemplate* card : cards) ++counts[card->cardType];
    return counts;
  }

  // Here the amount comes from the entry. An amount of 0 stays in the map, which is how a locked
  // card can be matched as a pair with 0.
  static CardCounts Count(const std::vector<ShipCardStruct>& list) {
    CardCounts counts;
    for (const ShipCardStruct& entry : list) counts[entry.Card->cardType] = entry.Amount;
    return counts;
  }
};

TEST_F(CardsTest, EveryKindHasATemplateWithItsTexts) {
  for (const CardType type : EnumValues<CardType>()) {
    const CardTemplate* card = Cards::GetCard(type);
    ASSERT_NE(card, nullptr) << EnumName(type);
    // A missing text shows as its key.
    const std::string texts = engine::ToUpper(card->ShortDesc() + card->Desc() + card->AttributeName());
    // Raising the texts to capitals first lets one pattern find a leftover key however it is
    // cased.
    EXPECT_THAT(texts, testing::Not(testing::ContainsRegex("DESC|ATTRIBUTE"))) << EnumName(type);
  }
  EXPECT_EQ(Card(DisposableCardDiagonalLeft3).vector, engine::Vec3(-3, 0, 3));
  EXPECT_EQ(Card(CardDown4).vector, engine::Vec3(0, 0, -4));
  EXPECT_EQ(Cards::ShipTypeForSpecialCard(Card(DisposableCardDoubleLaser)), "Bomber, Harvester");
  I18nManager::Instance().SetLocale("de-DE");
  EXPECT_EQ(Card(DisposableCardGoldMagnetMedium).ShortDesc() + Card(DisposableCardGrenadeMedium).ShortDesc(),
            "GROSSMAGNETMÖRSER");
}

TEST_F(CardsTest, EveryTierThatRewardsAskForHasACard) {
  for (int tier = 1; tier <= 4; ++tier) {
    // There is no mega card of tier 1, so the optional is empty there and filled for tiers 2 to 4.
    EXPECT_EQ(Cards::GetRandomMegaCard(tier).has_value(), tier > 1);
    for (const ShipType ship : EnumValues<ShipType>()) {
      const CardTemplate* card = Cards::GetRandomSpecialCardType(tier, false, ship);
      ASSERT_NE(card, nullptr) << EnumName(ship) << tier;
      EXPECT_EQ(card->Tier, tier);
      EXPECT_THAT(Cards::ShipTypeForSpecialCard(*card), testing::HasSubstr(Tr(EnumName(ship))));
    }
  }
}

TEST_F(CardsTest, AStackShufflesTheShipsCardsWithTheOneUseOnes) {
  Own(DisposableCardUp2, 2);
  std::set<CardList> orders;
  // Five cards of one type and two of another can lie in 21 distinct orders, so ten fair deals
  // giving three or fewer is next to impossible.
  for (int deal = 0; deal < 10; ++deal) orders.insert(Cards::DealPad(CurrentShip(), CardDeckPadType::verticalUpDeck));
  EXPECT_GT(orders.size(), 3);
  EXPECT_THAT(Count(*orders.begin()), UnorderedElementsAre(Pair(CardUp2, 5), Pair(DisposableCardUp2, 2)));
  EXPECT_TRUE(Cards::DealPad(CurrentShip(), CardDeckPadType::diagonalLeftDeck).empty());

  // One removal more than there are copies: the third must leave the count at 0, not at -1.
  for (int played = 0; played < 3; ++played) Cards::RemoveDisposableCard(Card(DisposableCardUp2));
  EXPECT_EQ(Copies(DisposableCardUp2), 0);
}

TEST_F(CardsTest, TheListsTellOwnedFromLocked) {
  Own(CardSimpleLaser, 0);
  Own(CardGatlingGun, 2);
  Own(DisposableCardKamikaze, 0);
  Own(DisposableCardShieldBig, 4);
  EXPECT_THAT(Count(Cards::CurrentShipSpecialCardsNonDisposable()), UnorderedElementsAre(Pair(CardGatlingGun, 2)));
  EXPECT_THAT(Count(Cards::DisposableCards()), UnorderedElementsAre(Pair(DisposableCardShieldBig, 4)));
  // Five locked cards and the one owned Gatling make up the fighter's six special cards, the 6 in
  // the sum of ACardOfTwoOwnedShipsEntersTheDrawTwice.
  EXPECT_THAT(Count(Cards::CurrentShipLockedCardsNonDisposable()),
              testing::AllOf(testing::SizeIs(5), testing::Contains(Pair(CardSimpleLaser, 0))));
  EXPECT_THAT(Count(Cards::InitialMovementCardsNonDisposableForShipType(ShipTypeFighter)),
              UnorderedElementsAre(Pair(CardUp2, 5), Pair(CardDown2, 2), Pair(CardLeft2, 3), Pair(CardRight2, 3)));
}

TEST_F(CardsTest, EachCopyCostsMoreUntilThePriceTableEnds) {
  // The price depends on the copies owned: the first is free, the third costs 1500, so 1499 is
  // refused and left untouched. The hundredth costs 2,475,000, and with 100 owned no amount of
  // gold buys another.
  const struct {
    int Owned;
    int64_t GoldBefore;
    bool Bought;
    int64_t GoldAfter;
  } cases[] = {{0, 0, true, 0},
               {2, 1499, false, 1499},
               {2, 1500, true, 0},
               {99, 2'475'000, true, 0},
               {100, 9'000'000, false, 9'000'000}};
  for (const auto& c : cases) {
    Own(CardUp3, c.Owned);
    Gold() = c.GoldBefore;
    EXPECT_EQ(Cards::BuyCard(Card(CardUp3), CurrentShip()), c.Bought) << c.Owned;
    // The bool adds 1 after a purchase and 0 after a refusal.
    EXPECT_EQ(Copies(CardUp3), c.Owned + c.Bought);
    EXPECT_EQ(Gold(), c.GoldAfter);
  }
  // Three rows end in a purchase but the total is 2, so not every copy gained adds to it.
  EXPECT_EQ(Record().TotalCardsPurchased, 2);
}

TEST_F(CardsTest, OnlyCopiesThatAreOwnedAndCanBeSparedAreSold) {
  // Rows come in pairs on either side of a limit. CardUp2 must keep five copies and CardUp3 one,
  // while a special or one-use card may be sold down to none.
  const std::tuple<CardType, int, bool> cases[] = {
      {CardUp2, 5, false},          {CardUp2, 6, true},
      {CardUp3, 1, false},          {CardUp3, 2, true},
      {CardSimpleLaser, 1, true},   {CardSimpleLaser, 0, false},
      {DisposableCardUp2, 1, true}, {DisposableCardUp2, 0, false},
  };
  for (const auto& [type, owned, sold] : cases) {
    Own(type, owned);
    Gold() = 0;
    EXPECT_EQ(Cards::SellCard(Card(type), CurrentShip()), sold) << EnumName(type) << owned;
    EXPECT_EQ(Copies(type), owned - sold);
    EXPECT_EQ(Gold(), sold ? 100 : 0);
  }
}

TEST_F(CardsTest, MergingTurnsThreeCopiesIntoOneOfTheNextLevelOnThatShipOnly) {
  const CardTemplate& gatling = Card(CardGatlingGun);
  Own(CardGatlingGun, 4);
  Gold() = 999;
  // Gold plays no part in this count: the card is listed although 999 is one short of the 1000
  // that the merge costs.
  EXPECT_EQ(Cards::GetAllShipsUpgradableCards(), 1);
  EXPECT_FALSE(Cards::UpgradeCard(gatling, CurrentShip()));

  Gold() = 5000;
  EXPECT_TRUE(Cards::UpgradeCard(gatling, CurrentShip()));
  // The first merge took three of the four copies and gave one back, leaving two. The second fails
  // for want of a third copy, though 4000 gold remain.
  EXPECT_FALSE(Cards::UpgradeCard(gatling, CurrentShip()));
  EXPECT_EQ(gatling.Attributes(CurrentShip()), (CardTypeAttributesStruct{CardAttributeType::Shots, 15, 2}));
  EXPECT_EQ(Cards::AttributeValueForCardAndLevel(CardGatlingGun, 2), 15);
  EXPECT_EQ(Copies(CardGatlingGun), 2);
  EXPECT_EQ(Gold(), 4000);
  EXPECT_EQ(gatling.Attributes(*ShipModel::DefaultShipForType(ShipTypeFighter)).Level, 1);

  Own(CardGatlingGun, 3);
  Gold() = 9'000'000;
  // At level 100 neither three copies nor plenty of gold allow a merge, and the card leaves the
  // upgradable count too.
  CurrentShip().ShipDeck.DeckAttributes.at(CardGatlingGun).Level = 100;
  EXPECT_FALSE(Cards::UpgradeCard(gatling, CurrentShip()));
  EXPECT_EQ(Cards::GetAllShipsUpgradableCards(), 0);
}

TEST_F(CardsTest, ACardOfTwoOwnedShipsEntersTheDrawTwice) {
  ShipModel::BuyShip(ShipTypeBomber);
  ShipModel::BuyShip(ShipTypeHarvester);
  const auto pairs = Cards::GetSpecialCardsUnlockedShips();
  EXPECT_EQ(pairs.size(), 6 + 7 + 7);
  // The projection compares the card of each pair, so the laser is found once for the Bomber and
  // once for the Harvester.
  EXPECT_EQ(std::ranges::count(pairs, &Card(CardDoubleLaser), &ShipSpecialCard::Card), 2);
}

}  // namespace
}  // namespace core
