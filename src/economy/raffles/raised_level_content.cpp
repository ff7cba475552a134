/*
 * Starts from an empty reward, has RaffleController fill it for the ship and level, and returns it
 * by value.
 */
#include "economy/raffles/raised_level_content.h"

#include "economy/raffles/raffle_controller.h"

namespace economy {

RaisedLevelContent RaisedLevelContent::RaffleContent(core::ShipType shipType, std::string_view level) {
  RaisedLevelContent content;
  RaffleController::RaffleRaisedLevelContent(content, shipType, level);
  return content;
}

}  // namespace economy
