// The overlay that ends a merge: three copies of a special card fly together into one of the next level.
#pragma once

#include <array>
#include <functional>

#include "engine/scene/scene.h"
#include "frontend/ships/card_views.h"

namespace frontend {

class CardUpgradedScript : public engine::Component {
 public:
  // The ship has the new level already.
  void SetupCard(const core::CardTemplate& card, const ShipPtr& ship);

  void ContinueButtonAction();

  // Lets the panel that asked for the merge go on.
  std::function<void()> OnContinue;

  std::array<engine::Ref<engine::Widget>, 3> CardContainers;
  engine::Ref<engine::Widget> CardContainerFinal;
  // Hidden until the copies have met.
  engine::Ref<engine::GameObject> Result;
  engine::Ref<engine::Text> TitleText;
  engine::Ref<engine::Text> AttributeText;
  engine::Ref<engine::Text> ContinueButtonText;

 private:
  void PlayMerge();
  void RevealResult();
};

// Merges the card and opens the overlay. When gold is short it opens the store instead and returns false.
bool MergeCard(const core::CardTemplate& card, const ShipPtr& ship, std::function<void()> onContinue);

void BuildCardUpgraded(engine::Scene& scene);

}  // namespace frontend
