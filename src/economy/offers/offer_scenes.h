// The overlays of the five pay-or-watch offers.
#pragma once

namespace engine {
class Scene;
}

namespace economy {

void BuildGoldMultiplier(engine::Scene& scene);
void BuildXpMultiplier(engine::Scene& scene);
void BuildOutOfCards(engine::Scene& scene);
void BuildOutOfShips(engine::Scene& scene);
void BuildOutOfEnergy(engine::Scene& scene);

}  // namespace economy
