// The bot's fingers on the card pad. Everything they do goes through the driver's pointer, at a quick player's pace.
#pragma once

#include <functional>

#include "bot/situation.h"

namespace driver {
class Driver;
}

namespace engine {
class Widget;
}

namespace bot {

class Hands {
 public:
  explicit Hands(driver::Driver& game) : _game(game) {}

  // Digs the card out, by way of the hold if it is not on top, and sends it to the combo row.
  void Play(const Card& card);
  void TakeBackTheRow();
  void PressCombo();

  // Does the next thing that a lesson on screen asks for. False when none asks for anything.
  bool FollowTutorial();

 private:
  void Tap(engine::Widget& widget);
  void Park(engine::Widget& stack);
  void FollowComboTutorial();
  void ReadCardInfo();

  driver::Driver& _game;
};

}  // namespace bot
