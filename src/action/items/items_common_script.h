// What gold, diamonds and loot boxes share. The tag of the object tells which it is.
#pragma once

#include <cstdint>

#include "action/stage/touchable.h"

namespace action {

class ItemsCommonScript : public Touchable {
 public:
  // Gone from sight and from the physics at once. The object lingers for its delayed text.
  void DestroyItem();

  void ShowTextGold(std::int64_t gold) const;
  // A moment later, so that it follows the gold's text.
  void ShowTextXP(std::int64_t xp);

  engine::Template explosionObjectPrefab;
};

// Keeps a diamond or a box unseen for a moment, in which it can still be taken out; then bounces it into view.
class ShowDelayedItems : public engine::Component {
 public:
  void PreventSetActive(bool prevent) { preventSetActive = prevent; }

 private:
  void Awake() override;

  bool preventSetActive = false;
};

// Beside the StageController of a scramble stage, and after it: leaves each diamond and box in only by chance.
class RandomizedItems : public engine::Component {
  void Start() override;
};

}  // namespace action
