// The stage of a run, on the object tagged "StageContainer": lays its chunks ahead of the ship, starts their enemies,
// and plays the end, in which the transport picks the ship up.
//
// Chunks far behind the ship sleep (they are inactive, so searches skip them) and wake when it comes back.
#pragma once

#include <vector>

#include "action/stage/stage_file.h"
#include "engine/scene/game_object.h"

namespace action {

class DeathWallScript;

class StageController : public engine::Component {
 public:
  explicit StageController(StageRecord stage) : Stage(std::move(stage)) {}

  const StageRecord Stage;
  bool playerReachedStageEnd = false;
  // Still hidden when they are registered, so that some can be taken out unseen.
  std::vector<engine::Ref<engine::GameObject>> DiamondObjects;
  std::vector<engine::Ref<engine::GameObject>> BoxObjects;

  // Out of reach until the end chunk is placed.
  float EndOfStageChunkZ() const { return endOfStageChunkZ; }

  // Enemies that are running already are left alone.
  void StartAllFoe();

  // The steps of the end, in order.
  void PlayerReachedPreStageEnd();
  void TransportReady() { transportReady = true; }
  void PlayerReachedStageEnd();
  void PlayerReachedTransportShip();
  void TransportOutOfScreen();

  // Only the arcade has a wall; elsewhere these do nothing.
  void StopDeathWall();
  void ResumeDeathWall(float playerZpos);

 private:
  struct PlacedChunk {
    engine::Ref<engine::GameObject> Object;
    float EndZ;
  };

  static constexpr float distanceDrawEnvironment = 20;

  void Start() override;
  void LateUpdate() override;

  // False when all are placed.
  bool AddNextChunk();
  void SleepChunksBefore(float z);
  void CheckForCollectedItems();
  engine::Routine LastAnimation();

  bool transportReady = false;
  float endOfStageChunkZ = 60000;
  float currentPositionZ = 0;  // Where the next chunk goes.
  std::vector<PlacedChunk> _placed;
  std::size_t _asleep = 0;  // The first that many of them.
  engine::Ref<DeathWallScript> _deathWallScript;
};

}  // namespace action
