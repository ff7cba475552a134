// The parts that explosions and other one-off effects are put together from. Each starts at once, on the game clock.
// Sizes are in the object's space, except those of single particles and the widths of lines.
#pragma once

#include "engine/render/particles.h"

namespace action {

// A bright star in a glow.
void AddFlash(engine::GameObject& object, engine::Color color, float size, float seconds = 0.22f);
// Races outwards on the plane and thins to nothing.
void AddShockRing(engine::GameObject& object, engine::Color color, float radius, float seconds = 0.45f,
                  float width = 0.2f);
// `reach` is about how far the fastest ones fly.
void AddSparks(engine::GameObject& object, engine::Color color, int count, float reach);
void AddPuffs(engine::GameObject& object, engine::Color from, engine::Color to, int count, float reach, float size);
// Tumbling shards with an ink outline.
void AddDebris(engine::GameObject& object, engine::Color color, int count, float size = 1);

}  // namespace action
