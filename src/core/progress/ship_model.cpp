/*
 * Builds ships with their starting cards and energy, adds them to a progress record, and keeps the
 * stored level percentage in line with experience. A purchase and a grant during migration share
 * one routine that works on the record it is given. The purchase alone goes on to select the ship
 * and save.
 */
#include "core/progress/ship_model.h"

#include <algorithm>

#include "core/cards/cards_controller.h"
#include "core/hub/game.h"
#include "core/progress/player_status.h"
#include "core/progress/xp_level_status.h"
#include "economy/quests/challenge_controller.h"
#include "engine/time/time.h"

namespace core {

ShipDeckModel ShipDeckModel::DefaultShipDeckForType(ShipType type) {
  ShipDeckModel deck{.DeckAttributes = Constants::CARD_TYPE_ATTRIBUTES};
  for (const auto& [deckType, cards] : Constants::INITIAL_CARD_DECK_BY_SHIP_TYPE.at(type)) {
    deck.FullDeck[deckType] = CardsController::ParseInitialCardDeck(cards);
  }
  return deck;
}

std::shared_ptr<ShipModel> ShipModel::DefaultShipForType(ShipType type) {
  const DefaultShipOptions& options = Constants::DEFAULT_SHIP_OPTIONS.at(type);
  return std::make_shared<ShipModel>(ShipModel{
      .Type = type,
      .ShipDeck = ShipDeckModel::DefaultShipDeckForType(type),
      .Level = options.Level,
      .Experience = options.Experience,
      .HasBulletTime = options.HasBulletTime,
      .BulletTimeSeconds = options.BulletTimeSeconds,
      .ShipHullsIdList = {options.SelectedShipHullId},
      .SelectedShipHullId = options.SelectedShipHullId,
      .Energy = ShipEnergyModel::DefaultEnergy(engine::Time::UtcNow()),
      .Lives = options.Lives,
  });
}

bool ShipModel::BuyShip(ShipType shipType) {
  if (!BuyShipMigrationEdition(shipType, Record())) return false;
  // The shared routine appends the new ship at the end, so its index is the size minus one.
  Status().CurrentShipIndex = static_cast<int>(Record().AllShips.size()) - 1;
  PersistNow();
  return true;
}

bool ShipModel::BuyShipMigrationEdition(ShipType shipType, Progress& progress) {
  // A type that is already owned returns before the list or the challenges are touched, so a
  // repeated grant adds no second ship.
  if (progress.GetShip(shipType)) return false;
  progress.AllShips.push_back(DefaultShipForType(shipType));
  economy::ChallengeController::PerformMigrationEdition(ChallengeType::UnlockShip, static_cast<int>(shipType), {},
                                                        progress);
  return true;
}

std::string ShipModel::TypeName() const { return Tr(EnumName(Type)); }

void ShipModel::UpdatePercent() {
  // The cast drops the fraction: 378 of 1000 points give 37. At the top level Fraction is 1, so
  // the result is 100.
  LevelPercentCompleted = static_cast<int64_t>(XpLevelStatusStruct{Level, Experience}.Fraction() * 100);
}

void ShipModel::FixExperience() {
  const XpLevelStatusStruct status{Level, Experience};
  if (!status.IsTopLevel() && Experience >= status.AbsolutePointsNextLevel()) {
    const auto percent = static_cast<float>(std::clamp<int64_t>(LevelPercentCompleted, 0, 100));
    // If a level now needs 1000 points and the record holds 1200 at 40 percent, the experience
    // becomes 1000 / 100 * 40 = 400.
    Experience = static_cast<int64_t>(static_cast<float>(status.AbsolutePointsNextLevel()) / 100 * percent);
  }
  UpdatePercent();
}

ShipsLvStruct ShipsLvStruct::Create() {
  const auto level = [](ShipType type) {
    const auto ship = Record().GetShip(type);
    return ship ? ship->Level : 0;
  };
  using enum ShipType;
  // The values are matched by position: the bomber fills rocketLv, the harvester goldDroneLv and
  // the scout lightningLv. Reordering the struct's fields would silently swap levels.
  return {level(ShipTypeFighter), level(ShipTypeBomber), level(ShipTypeHarvester), level(ShipTypeScout)};
}

}  // namespace core
