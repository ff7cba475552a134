// The enumerations of the saved record (those of cards are in core/cards/card_type.h).
//
// Each counts from 0. The values are stored in saved games and the names are text keys or appear in content files:
// add at the end, and never rename or reorder.
#pragma once

#include "core/progress/enum_names.h"

namespace core {

enum class ShipType { ShipTypeFighter, ShipTypeBomber, ShipTypeHarvester, ShipTypeScout };

enum class GameTouchMode { DragDrop, ArcadeTap, ComboTap };

// None: not drawn yet.
enum class LootBoxSizeType { None, Small, Medium, Big };

// The two quest lists: daily quests start over each local day, career quests are done once.
enum class AchievementsType { Daily, Career };

// The game events that quests count.
enum class ChallengeType {
  FinishMission,
  FindDiamondInstantAction,
  LevelUp,
  LevelUpShip,
  CompleteArcade,
  LevelUpSpecialCard,
  DestroyEnemies,
  CollectGoldNuggets,
  UnlockShip,
  UnlockAllShipCards,
  UnlockRookie,
  UnlockProfessionalShip,
  FinishChapter,
  CompleteChapter
};

enum class AwardType { Gold, Diamond, Card };

// How a daily deal is paid: diamonds, gold or a rewarded video.
enum class DealType { hard, soft, ad };

// The tutorial counter of records older than layout 16. It has no named values.
enum class TrainingStep {};

EnumTable<ShipType> Enumerators(ShipType);
EnumTable<GameTouchMode> Enumerators(GameTouchMode);
EnumTable<LootBoxSizeType> Enumerators(LootBoxSizeType);
EnumTable<AchievementsType> Enumerators(AchievementsType);
EnumTable<ChallengeType> Enumerators(ChallengeType);
EnumTable<AwardType> Enumerators(AwardType);
EnumTable<DealType> Enumerators(DealType);

}  // namespace core
