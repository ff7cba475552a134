// The player's gold and diamonds as two counters, which follow the record and give a little jump when it changes.
#pragma once

namespace engine {
class GameObject;
}

namespace frontend {

// Adds them to a row, whose free room they share.
void AddWallet(engine::GameObject& row);

}  // namespace frontend
