// Turns one box brought back from a run into a box in the warehouse; the scene flow comes here once for each.
//
// The home screen has one too, without the two screens. That one collects nothing: it only carries the text and the
// pointer of the first box's tutorial.
#pragma once

#include "engine/ui/text.h"

namespace core {
struct RecoveredBox;
}

namespace economy {

class LootBoxCollectedScript;
class LootBoxCollectedScriptFull;

class RaffleLootBoxScript : public engine::Component {
 public:
  static constexpr auto HomeObjectName = "Canvas-raffle-lootbox";

  engine::Ref<economy::LootBoxCollectedScript> LootBoxCollectedScript;
  engine::Ref<economy::LootBoxCollectedScriptFull> LootBoxCollectedScriptFull;
  engine::Ref<engine::Widget> TutTex;
  engine::Ref<engine::Text> TutorialText;
  // At home only: once the first box is open, it points the way back to the fight.
  engine::Ref<engine::Widget> TutPointer;

  // Stores a box brought back, or loses it to a full warehouse; the first box ever carries the tutorial.
  static core::RecoveredBox StoreRecoveredBox();

 private:
  void Start() override;
  void CollectBox();
  void PrepareAndShowTutorial(float delay);
};

void BuildSuppliesRecovered(engine::Scene& scene);
// The home screen's, with its text `height` above the bottom of the warehouse station.
void AddWarehouseTutorial(engine::GameObject& station, float height, engine::GameObject& wayBack);

}  // namespace economy
