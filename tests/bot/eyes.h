// What the bot sees of the run on screen.
//
// It is told what a player soon learns by watching: how far and how fast each kind of enemy on this stage moves and
// shoots. The rest it has to see for itself, in the rows ahead of the ship: what is still there, which way a mover is
// going, and, from the glow of its charge-up, when a gun will fire. Of its cards it knows which are left, not their
// order.
#pragma once

#include <optional>
#include <vector>

#include "bot/situation.h"
#include "engine/scene/game_object.h"

namespace bot {

class Eyes {
 public:
  Eyes();

  // Call after every frame.
  void Watch();
  // Whether it has seen every enemy in sight move and charge up.
  bool KnowsTheRhythms() const;
  Situation Look() const;

 private:
  struct Foe {
    engine::Ref<engine::GameObject> Object;
    Thing Is;
    float LastX = 0;
    float Step = 0;  // Its latest move sideways.
    std::optional<double> FiresAt;
  };
  struct FiredShot {
    engine::Ref<engine::GameObject> Object;
    Thing Shooter;
    double FiredAt = 0;
  };

  void WatchFoes();
  void WatchShots();
  static Thing Describe(const Foe& foe);
  static Shot Describe(const FiredShot& shot);

  Situation _layout;
  std::vector<Foe> _foes;
  std::vector<FiredShot> _shots;
};

}  // namespace bot
