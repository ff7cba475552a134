/*
 * Holds the rules for how things behave over time: what kind they are, where a mover will be, when
 * a gunship fires next and how a shot flies. SituationAtStart joins a stage's chunks into one lane
 * of such things, and the forecast then moves them on with the same functions.
 */
#include "bot/situation.h"

#include <cmath>

namespace bot {

bool Thing::IsItem() const {
  return Kind == MarkerKind::Gold || Kind == MarkerKind::Diamond || Kind == MarkerKind::LootBox;
}
bool Thing::IsSolid() const { return Kind == MarkerKind::Asteroid || Kind == MarkerKind::Mine; }
// A mine is both solid and an enemy: a laser can take it, but touching it is fatal.
bool Thing::IsEnemy() const { return Kind != MarkerKind::Asteroid && !IsItem(); }
bool Thing::Moves() const { return Kind == MarkerKind::ShipSimpleMoving || Kind == MarkerKind::ShipWarMoving; }
bool Thing::IsGunship() const { return Kind == MarkerKind::ShipWarStatic || Kind == MarkerKind::ShipWarMoving; }
bool Thing::IsTower() const { return Kind == MarkerKind::AimingLaserTower || Kind == MarkerKind::MissileTower; }

float Thing::XAfter(float seconds) const {
  if (!Moves()) return X;
  // Runs from 0 to 2, out and back. With legs of 2 seconds, 3 seconds after setting off gives 1.5:
  // halfway home, at X + Travel / 2.
  const float legs = std::fmod((MoveClock + seconds) / LegSeconds, 2.0f);
  return X + Travel * EaseInOut(legs < 1 ? legs : 2 - legs);
}

void Thing::SetNextShot(float secondsFromNow) {
  constexpr float Overdue = 0.04f;  // A shot that is only just due may not be in the air yet.
  // Shifts by whole intervals until the time lies between -0.04 and just under the interval less
  // 0.04. With an interval of 2, a shot due 1.5 seconds ago becomes one due in 0.5. The interval
  // must not be 0.
  NextShotIn = secondsFromNow - IntervalBetweenShots * std::floor((secondsFromNow + Overdue) / IntervalBetweenShots);
}

Shot Thing::ShotFrom(float x, float z, float heading) const {
  constexpr float FadeSeconds = 0.05f;
  constexpr float SteeringStepsPerSecond = 50;
  if (Kind == MarkerKind::MissileTower) {
    // The torque is in degrees per steering step; this makes it radians a second.
    return {x, z, heading, ShotSpeed, MissileLife, MissileTorque * Radians * SteeringStepsPerSecond, true};
  }
  const float seconds = LaserRange / ShotSpeed + FadeSeconds;
  // The range is spread over the flight and the fade, so the shot is slightly slower than
  // ShotSpeed: range 6 at speed 6 takes 1.05 seconds at about 5.7.
  return {x, z, heading, LaserRange / seconds, seconds, 0, IsTower()};
}

Situation SituationAtStart(const action::StageRecord& stage) {
  Situation situation;
  situation.EndsAtLastRow = true;
  for (const action::ChunkRecord& chunk : stage.Chunks) {
    if (chunk.IsStageEnd) break;
    for (action::MarkerRecord marker : chunk.Markers) {
      // LastRow doubles as the offset of the current chunk: after a chunk of length 10, a marker
      // on its row 3 lands on 13. The marker is a copy, so the stage record stays as it was.
      marker.Z += situation.LastRow;
      if (marker.Kind == MarkerKind::DeckReload) {
        situation.GateRows.push_back(marker.Z);
      } else if (marker.Kind != MarkerKind::SpawnPoint) {
        situation.Things.push_back({marker, 0, marker.TimeToStart});
      }
    }
    situation.LastRow += chunk.LengthZ;
  }
  return situation;
}

float EaseInOut(float fraction) {
  // Two parabolas that meet halfway: 0.25 gives 0.125, 0.5 gives 0.5 and 0.75 gives 0.875.
  return fraction < 0.5f ? 2 * fraction * fraction : 1 - 2 * (1 - fraction) * (1 - fraction);
}

}  // namespace bot
