// The illustrations of the rules, made of the game's own cards and pictures, for the help and the tutorials.
#pragma once

#include "engine/scene/game_object.h"

namespace action {

enum class Lesson { Cards, Combo, Ramming, Mines, Gates, Hold, HoldReset, BulletTime };

// Adds a dark strip, as an item of a column.
void AddLessonPicture(engine::GameObject& column, Lesson lesson);

}  // namespace action
