// One owned ship: its cards, level, experience and energy.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/cards/card_type.h"
#include "core/progress/progress_enums.h"
#include "core/progress/ship_energy_model.h"

namespace core {

class Progress;

struct ShipDeckModel {
  CardDeck FullDeck;              // regular cards only
  CardAttributes DeckAttributes;  // this ship's level and value of every special card

  static ShipDeckModel DefaultShipDeckForType(ShipType type);
};

struct ShipModel {
  ShipType Type{};
  ShipDeckModel ShipDeck;
  int Level = 0;
  int64_t Experience = 0;  // gathered within the current level
  int64_t LevelPercentCompleted = 0;
  bool HasBulletTime = false;
  float BulletTimeSeconds = 0;
  std::vector<int> ShipHullsIdList;
  int SelectedShipHullId = 0;
  std::shared_ptr<ShipEnergyModel> Energy;

  // Not used, but part of the stored format. The combo row's size is in Constants::DEFAULT_SHIP_OPTIONS.
  int Lives = 0;
  std::string Name;
  int ComboCards = 0;

  static std::shared_ptr<ShipModel> DefaultShipForType(ShipType type);

  // Grants the type to the player and selects the new ship. False when they own one already.
  static bool BuyShip(ShipType shipType);
  // The same for a record that is not the current one yet: nothing is selected or saved.
  static bool BuyShipMigrationEdition(ShipType shipType, Progress& progress);

  std::string TypeName() const;
  bool ComboEnabled() const { return true; }

  // Call after storing a new level and experience.
  void UpdatePercent();
  // Rebuilds, from the stored percent, an experience that no longer fits its level.
  void FixExperience();
};

// The level of each ship type, 0 for one that is not owned. The backend matches players by it.
struct ShipsLvStruct {
  int fighterLv = 0;
  int rocketLv = 0;
  int goldDroneLv = 0;
  int lightningLv = 0;

  static ShipsLvStruct Create();
};

}  // namespace core
