// Chooses the bot's combos. It knows nothing of the engine, and nothing of the order of the cards in their stacks:
// with the hold, a player can reach any card.
//
// A plan runs to the next gate. Its combos end on cells where the ship can wait for ever, each has a moment at which it
// can be flown unharmed, and the last ends where a fresh deck can go on.
#pragma once

#include <optional>

#include "bot/situation.h"

namespace bot {

// The first combo of the best plan found; nothing when there is no plan.
std::optional<Combo> PlanCombo(const Situation& situation, const Priorities& priorities);

// Whether the cards can get the ship from gate to gate as far as the situation goes, timing apart.
bool CanGetThrough(const Situation& situation);

// Takes the combo's cards out of the hand, and deals anew when the ship has passed a gate since that row.
void SpendCards(Situation& situation, const Combo& combo, int rowBefore);

}  // namespace bot
