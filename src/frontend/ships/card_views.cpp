/*
 * Builds the card pieces shared by the ship editor's list items and the card panel. FillCardStack
 * draws through AddCardCopy, so single copies and stacks alike take their level and value from the
 * ship that is passed in. AddCardClip layers rays, icon, player and frame in that order.
 * AddMergeOffer only creates empty labels and a key; MergeOffer::Show fills them, and has to be
 * called again whenever the card, the ship or the number of copies changes.
 */
#include "frontend/ships/card_views.h"

#include <algorithm>

#include "action/pad/card_script.h"
#include "core/cards/cards_controller.h"
#include "core/text/i18n_manager.h"
#include "look/kit.h"

namespace frontend {

using namespace engine;

namespace {

constexpr int MostCopiesShown = 3;
constexpr float FanDegrees = 4;
const Vec2 FanStep{-7, -2};

}  // namespace

Widget& AddCardCopy(GameObject& parent, const core::CardTemplate& card, const ShipPtr& ship, float scale,
                    bool previousLevel) {
  const Vec2 size(core::Constants::SHIP_CARDS_ITEM_W, core::Constants::SHIP_CARDS_ITEM_H);
  auto& copy = action::AddCard(parent, Centered(size * scale), card);
  copy.SetupView(*ship, previousLevel);
  return copy;
}

void FillCardStack(GameObject& container, const core::CardTemplate& card, const ShipPtr& ship, int copies,
                   float scale) {
  DestroyChildren(container);
  // The deepest copy is added first, so that the upright one at depth 0 ends up in front. With 5
  // copies the clamp gives 3 and depth runs 2, 1, 0: at scale 1 the copies are turned by -8, -4
  // and 0 degrees and shifted by (-14, -4), (-7, -2) and nothing. With 0 copies one card is still
  // drawn.
  for (float depth = std::clamp(copies, 1, MostCopiesShown) - 1; depth >= 0; --depth) {
    Widget& copy = AddCardCopy(container, card, ship, scale);
    copy.Rotation = -FanDegrees * depth;
    copy.Place.Offset = FanStep * depth * scale;
  }
}

StreamVideo& AddCardClip(GameObject& parent, Placement place, const core::CardTemplate& card) {
  auto& screen = look::Panel(parent, place, look::Tile(look::Night));
  look::Rays(screen, Centered({420, 420}), look::Violet.Faded(0.4f));
  screen.ClipsChildren = true;
  look::Icon(screen, Fill(36), Picture("cards/" + card.CardName()));
  auto& player = AddWidget<StreamVideo>(screen, Fill(5));
  player.Scales = Scaling::Cover;
  // Over the clip's square corners.
  look::Panel(screen, Fill(), {.Fill = Clear, .Radius = 18, .OutlineWidth = 9, .Outline = look::Ink});
  return player;
}

MergeOffer AddMergeOffer(GameObject& column, Handler merge) {
  auto& box = look::Panel(column, Item(), look::Slot(), Column(12, {20, 16}));
  auto& line = Group(box, Item(0, 48), Row(10));
  look::Icon(line, Item(44, 44), "icons/upgrade").Object().Add<look::Bobbing>(Vec2(0, -6), 0.8f);
  auto& headline = look::Label(line, Grow(), look::Caption().In(look::Lime).Left());
  auto& attribute = look::Label(line, Item(), look::Number().In(look::Paper));
  auto& gain = look::Label(line, Item(), look::Number().In(look::Lime));

  auto& key = look::Button(box, Item(), look::Golden, std::move(merge));
  key.AddIcon("icons/gold");
  auto& cost = key.AddLabel();
  key.Label->Style.Wraps = cost.Style.Wraps = false;
  return {box, headline, attribute, gain, *key.Label, cost};
}

void MergeOffer::Show(const core::CardTemplate& card, const core::ShipModel& ship, const char* headlineKey,
                      const char* buttonKey) const {
  using core::CardsController;
  const auto attributes = card.Attributes(ship);
  const auto costs = CardsController::GetUpgradeLevelCardCosts(card.cardType, ship);
  // Set on each call in both directions, so an offer that was hidden for one card comes back for
  // the next. The texts below are filled even while the box is hidden.
  Box->SetActive(CardsController::CanMerge(card, ship));
  UpgradeAvailable->Value = core::Tr(headlineKey);
  Attribute->Value = card.AttributeName() + " " + std::to_string(attributes.Value);
  AttributeGain->Value = "+" + std::to_string(CardsController::UpgradableValueCard(attributes));
  MergeButton->Value = core::Tr(buttonKey, costs.Cards);
  Cost->Value = look::Grouped(costs.Gold);
}

}  // namespace frontend
