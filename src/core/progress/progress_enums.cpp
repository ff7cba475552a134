/*
 * Supplies the table of enumerators for each enumeration of the saved record that has named
 * values. The overload is chosen by the argument's type alone; its value is ignored. Each table is
 * static and so outlives the call. A value added to an enumeration needs a row here as well, or
 * code that works from the table will not find it.
 */
#include "core/progress/progress_enums.h"

namespace core {

EnumTable<ShipType> Enumerators(ShipType) {
  using enum ShipType;
  static constexpr Enumerator<ShipType> Table[] = {
      ENUMERATOR(ShipTypeFighter),
      ENUMERATOR(ShipTypeBomber),
      ENUMERATOR(ShipTypeHarvester),
      ENUMERATOR(ShipTypeScout),
  };
  return Table;
}

EnumTable<GameTouchMode> Enumerators(GameTouchMode) {
  using enum GameTouchMode;
  static constexpr Enumerator<GameTouchMode> Table[] = {
      ENUMERATOR(DragDrop),
      ENUMERATOR(ArcadeTap),
      ENUMERATOR(ComboTap),
  };
  return Table;
}

// None has a row too, so a walk over this table also meets the size of a box not drawn yet.
EnumTable<LootBoxSizeType> Enumerators(LootBoxSizeType) {
  using enum LootBoxSizeType;
  static constexpr Enumerator<LootBoxSizeType> Table[] = {
      ENUMERATOR(None),
      ENUMERATOR(Small),
      ENUMERATOR(Medium),
      ENUMERATOR(Big),
  };
  return Table;
}

EnumTable<AchievementsType> Enumerators(AchievementsType) {
  using enum AchievementsType;
  static constexpr Enumerator<AchievementsType> Table[] = {
      ENUMERATOR(Daily),
      ENUMERATOR(Career),
  };
  return Table;
}

EnumTable<ChallengeType> Enumerators(ChallengeType) {
  using enum ChallengeType;
  // The rows read across, left then right, in the order of the declaration.
  static constexpr Enumerator<ChallengeType> Table[] = {
      ENUMERATOR(FinishMission),  ENUMERATOR(FindDiamondInstantAction),
      ENUMERATOR(LevelUp),        ENUMERATOR(LevelUpShip),
      ENUMERATOR(CompleteArcade), ENUMERATOR(LevelUpSpecialCard),
      ENUMERATOR(DestroyEnemies), ENUMERATOR(CollectGoldNuggets),
      ENUMERATOR(UnlockShip),     ENUMERATOR(UnlockAllShipCards),
      ENUMERATOR(UnlockRookie),   ENUMERATOR(UnlockProfessionalShip),
      ENUMERATOR(FinishChapter),  ENUMERATOR(CompleteChapter),
  };
  return Table;
}

EnumTable<AwardType> Enumerators(AwardType) {
  using enum AwardType;
  static constexpr Enumerator<AwardType> Table[] = {
      ENUMERATOR(Gold),
      ENUMERATOR(Diamond),
      ENUMERATOR(Card),
  };
  return Table;
}

// The lower-case names are the enumerators' real spelling, so they must stay as they are.
EnumTable<DealType> Enumerators(DealType) {
  using enum DealType;
  static constexpr Enumerator<DealType> Table[] = {
      ENUMERATOR(hard),
      ENUMERATOR(soft),
      ENUMERATOR(ad),
  };
  return Table;
}

}  // namespace core
