// Every decision of chance in the economy: the size of a box, the tier of a card, what a box or a new level gives.
//
// Chances and quantities are tuned remotely (RemoteVariables), so no value of them can make a draw fail or hang.
#pragma once

#include <string_view>
#include <vector>

#include "core/progress/progress_enums.h"

namespace economy {

struct LootBoxContentModel;
struct RaisedLevelContent;

struct Chance {
  int Key = 0;
  float Probability = 0;
};

class RaffleController {
 public:
  // Of each kind, whatever the formula says: the player answers one panel for every card.
  static constexpr int MostCardsInBox = 50;

  // Each key in turn fills its share of `precision` cells, rounded down, and one cell is drawn. Keys that come too late
  // get what is left; cells that stay empty answer 0.
  static int RaffleGeneric(const std::vector<Chance>& table, int precision = 100);
  static bool ShouldRaffle(float probability);

  static core::LootBoxSizeType RaffleLootBoxSize();
  // Tiers run from 1 to 4; 0 is a draw that came up empty.
  static int RaffleLootBoxesDisposableSpecialCardTier(core::LootBoxSizeType size);
  static int RaffleLootBoxesSpecialCardTier(core::LootBoxSizeType size);
  static int RaffleRaisedLevelSpecialCardTier();

  // `content` must have its Model.
  static void RaffleLootBoxItems(LootBoxContentModel& content);
  static void RaffleRaisedLevelContent(RaisedLevelContent& content, core::ShipType shipType, std::string_view level);
};

}  // namespace economy
