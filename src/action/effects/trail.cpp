/*
 * Records the object's path as short pieces after each update, drops those older than _seconds,
 * and draws the rest thinner and nearer to the tail colour as they age.
 */
#include "action/effects/trail.h"

#include "engine/render/world_pass.h"

namespace action {

using namespace engine;

namespace {

// Keeps the pieces few when the object creeps, as in bullet time.
constexpr float ShortestPiece = 0.1f;

}  // namespace

void Trail::LateUpdate() {
  const double now = Time::Now(_clock);
  while (!_pieces.empty() && _pieces.front().When + _seconds <= now) _pieces.pop_front();
  const Vec3 position = Object().DrawnPosition();
  // _last stays put here, so that small steps add up until they make a whole piece.
  if (Emitting && glm::distance(_last, position) < ShortestPiece) return;
  if (Emitting) _pieces.push_back({_last, position, now});
  // Follows the object even while not emitting, so that no piece bridges the gap once emitting
  // resumes.
  _last = position;
}

void Trail::Draw(WorldPass& pass) const {
  for (const Piece& piece : _pieces) {
    const float age = static_cast<float>(Time::Now(_clock) - piece.When) / _seconds;
    const Color color = Mix(_head, _tail, age);
    pass.AddStroke(piece.From, piece.To, _width * (1 - age), color, color, Blend::Normal);
  }
}

}  // namespace action
