// The pieces that show a card outside a mission: copies, stacks, its clip and the offer to merge it.
// A card shows the level and value that it has on the given ship.
#pragma once

#include <memory>

#include "core/cards/card_template.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "frontend/ships/stream_video.h"

namespace frontend {

using ShipPtr = std::shared_ptr<core::ShipModel>;

// A copy that cannot be played, centred in its parent, `scale` times as large as on the pad.
engine::Widget& AddCardCopy(engine::GameObject& parent, const core::CardTemplate& card, const ShipPtr& ship,
                            float scale = 1, bool previousLevel = false);

// Replaces the container's children with a fan of copies: at least one, and no more than can be told apart.
void FillCardStack(engine::GameObject& container, const core::CardTemplate& card, const ShipPtr& ship, int copies,
                   float scale = 1);

// A screen for a special card's clip. It shows the card's icon until the clip plays.
StreamVideo& AddCardClip(engine::GameObject& parent, engine::Placement place, const core::CardTemplate& card);

// What merging a special card would gain and cost, over the key that does it.
struct MergeOffer {
  // Hides the offer when the card cannot be merged. The key's text takes the number of copies.
  void Show(const core::CardTemplate& card, const core::ShipModel& ship, const char* headlineKey,
            const char* buttonKey) const;

  engine::Ref<engine::GameObject> Box;
  engine::Ref<engine::Text> UpgradeAvailable;
  engine::Ref<engine::Text> Attribute;
  engine::Ref<engine::Text> AttributeGain;
  engine::Ref<engine::Text> MergeButton;
  engine::Ref<engine::Text> Cost;
};

// An item of a column.
MergeOffer AddMergeOffer(engine::GameObject& column, engine::Handler merge);

}  // namespace frontend
