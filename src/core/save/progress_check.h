// The gate between a stored record and the game: what passes may be indexed, divided by and dealt without more checks.
#pragma once

namespace core {

class Progress;

// Gives the record, as a new one has them, the entries that the game needs and that the record lacks: a deck type, a
// card's attributes, a ship's energy, the warehouse. Nothing that the record holds changes. A record without ships
// keeps that fault, for no table says which ships the player had.
void FillMissingEntries(Progress& progress);

// Throws DamagedSave when the record lacks what the game needs or holds impossible values. It asks only for what
// every layout has had, so it holds before migration as well as after.
void CheckPlayable(const Progress& progress);

}  // namespace core
