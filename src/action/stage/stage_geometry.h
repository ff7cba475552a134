// The measures of the lane and of every collider in it, in world units (one cell is one unit).
//
// Colliders are upright boxes that never turn with their model. A diagonal move passes the cells beside it at 0.707;
// the footprints are chosen so that neither the ship nor the preview's box reaches that far. Both then touch exactly
// the cells on the path, and the preview never lies. Stages are drawn for these numbers (docs/content.md).
#pragma once

namespace action {

// Columns run from -LaneHalfWidth to LaneHalfWidth.
inline constexpr int LaneHalfWidth = 4;
inline constexpr int LaneColumns = 2 * LaneHalfWidth + 1;

// Tall enough for the preview's ray (y 0), its boxes (0.3) and the pulse laser's ray (0.5).
inline constexpr float ColliderHeight = 1.0f;
inline constexpr float ColliderCentreY = 0.3f;

// The side of each square footprint.
inline constexpr float ShipFootprint = 0.7f;
inline constexpr float MarkerFootprint = 0.25f;  // Asteroids, mines, enemies and items.
inline constexpr float PlayerShotFootprint = 0.6f;
inline constexpr float EnemyShotFootprint = 0.3f;

// Inner faces of the boundaries. A chunk's side boundaries reach half a cell beyond its first and last rows.
inline constexpr float SideBoundaryX = 4.7f;
inline constexpr float RearBoundaryZ = -0.7f;

// Gates and the pre-end and end triggers are centred on their row and wider than the lane.
inline constexpr float TriggerDepth = 0.6f;
inline constexpr float TriggerWidth = 16.0f;

// The end chunk has no boundaries. Its end trigger lies on its first row, from which these rows count.
inline constexpr int EndChunkLength = 12;
inline constexpr int PreEndTriggerRow = -4;
inline constexpr int TransportRow = 6;

}  // namespace action
