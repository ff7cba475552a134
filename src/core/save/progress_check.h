// The gate between a stored record and the game: what passes may be indexed, divided by and dealt without more checks.
#pragma once

namespace core {

class Progress;

// Throws DamagedSave when the record lacks what the game needs or holds impossible values. It asks only for what
// every layout has had, so it holds before migration as well as after.
void CheckPlayable(const Progress& progress);

}  // namespace core
