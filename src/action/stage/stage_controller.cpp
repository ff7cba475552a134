/*
 * Runs a stage from its first chunk to the scene's end. LateUpdate places the next chunk when the
 * ship nears the end of the last, starts the enemies, and lets chunks far behind sleep. The size
 * of _placed is also the index of the next record, and its first _asleep entries are inactive. At
 * the end the transport arrives, play is shut down, and the ship waits for TransportReady before
 * flying to it.
 */
#include "action/stage/stage_controller.h"

#include "action/enemies/enemy_behaviour.h"
#include "action/pad/canvas_cards_controller.h"
#include "action/pad/hold_controller.h"
#include "action/ship/player_controller.h"
#include "action/stage/chunk_template.h"
#include "action/stage/death_wall_script.h"
#include "action/weapons/weapon_controller.h"
#include "core/clock/time_controller.h"
#include "core/flow/scene_controller.h"
#include "core/flow/transitions_controller.h"
#include "core/hub/game.h"
#include "core/tuning/constants.h"
#include "engine/base/random.h"
#include "engine/scene/animator.h"
#include "frontend/story/mission.h"

namespace action {

using namespace engine;
using core::Constants;
using core::Hub;

namespace {

constexpr float CollectedItemsDelay = 0.3f;
// Far enough back for the last gate, whose spawn point a revive looks for.
constexpr float AwakeBehind = 11;

// The list is taken by value, so shuffling and cutting it leaves the registered one as it was. Of
// 5 objects with an amount of 2, two random ones go; an amount of 9 takes all 5.
void DeleteElements(std::vector<Ref<GameObject>> objects, int amount) {
  // Without this, a negative amount would turn into a huge size_t and delete the whole list.
  if (amount <= 0) return;
  Random::Shuffle(objects);
  objects.resize(std::min<std::size_t>(objects.size(), amount));
  for (const Ref<GameObject>& object : objects) Destroy(object);
}

// Needs the end chunk to be placed, since that brings the transport.
Animator& Transport() { return *FindWithTag<Animator>(Constants::TAG_STAGE_TRANSPORT_SHIP); }

}  // namespace

void StageController::Start() {
  Instantiate(BuildEmptyChunk, Object());
  AddNextChunk();
  core::GameClock().LinkProgressBar();
  Invoke(CollectedItemsDelay, [this] { CheckForCollectedItems(); });
  if (core::Scenes().CurrentGameMode() == core::GameMode::ArcadeMode) {
    _deathWallScript = Instantiate(DeathWallPrefab).Get<DeathWallScript>();
  }
}

void StageController::LateUpdate() {
  const PlayerController& ship = *Hub().PlayerController();
  const float shipZ = ship.CurrentPlayerPosition().z;
  // At most one chunk is placed per frame. With chunks up to z = 30, the next comes once the ship
  // is at 10. Start does not start the foes of the first chunk; they wait for the next chunk or
  // another call to StartAllFoe.
  if (shipZ >= currentPositionZ - distanceDrawEnvironment && AddNextChunk()) StartAllFoe();
  // A preview path that leads backwards must meet what is there.
  SleepChunksBefore(std::min(shipZ, ship.ViewFollow->Position().z) - AwakeBehind);
}

// Chunks lie in order of z, so one count parts the sleeping from the waking and only that border
// moves. With ends at 10, 25 and 40, a z of 26 puts two to sleep, and a z of 24 then wakes the
// second.
void StageController::SleepChunksBefore(float z) {
  while (_asleep < _placed.size() && _placed[_asleep].EndZ <= z) _placed[_asleep++].Object->SetActive(false);
  while (_asleep > 0 && _placed[_asleep - 1].EndZ > z) _placed[--_asleep].Object->SetActive(true);
}

bool StageController::AddNextChunk() {
  if (_placed.size() == Stage.Chunks.size()) return false;
  const ChunkRecord& chunk = Stage.Chunks[_placed.size()];
  // Must come before currentPositionZ moves on, as it records where the end chunk begins.
  if (chunk.IsStageEnd) endOfStageChunkZ = currentPositionZ;
  GameObject& object =
      Instantiate([&](GameObject& empty) { BuildChunk(empty, chunk); }, Object(), Forward * currentPositionZ);
  currentPositionZ += static_cast<float>(chunk.LengthZ);
  _placed.push_back({object, currentPositionZ});
  return true;
}

void StageController::StartAllFoe() {
  for (const GameObject* foe : FindAllWithTag(FoeTag)) {
    for (Component* component : foe->Components()) {
      if (auto* behaviour = dynamic_cast<EnemyBehaviour*>(component)) behaviour->CustomStart();
    }
  }
}

void StageController::CheckForCollectedItems() {
  const frontend::Mission* mission = Hub().CurrentMission();
  if (!mission) return;
  DeleteElements(DiamondObjects, mission->GetMissionStatus()->DiamondsCollected);
  DeleteElements(BoxObjects, mission->GetMissionStatus()->LootBoxesCollected);
}

void StageController::PlayerReachedPreStageEnd() {
  // An empty state means that no animation has been played yet, so a repeated call does not
  // restart the arrival.
  if (Transport().State().empty()) Transport().PlayState(Constants::ANIM_CHUNK_SHIP_ARRIVAL);
}

void StageController::PlayerReachedStageEnd() {
  // exchange returns the old value: the first call goes on, later ones stop here.
  if (std::exchange(playerReachedStageEnd, true)) return;
  // A ship that respawned beyond the trigger has not called the transport yet.
  PlayerReachedPreStageEnd();
  if (GameObject* helpPath = FindWithTag(Constants::TAG_HELP_PATH)) Destroy(*helpPath);
  if (frontend::Mission* mission = Hub().CurrentMission()) {
    // Reported before CheckGoals, so that the check can take the time into account.
    mission->GoalAction(frontend::GoalType::elapsedTime);
    mission->CheckGoals();
  }

  PlayerController& ship = *Hub().PlayerController();
  ship.ClearQueue();
  ship.StopPlayer();
  ship.ForceDisableShield();
  ship.ForceDisableSpecialGoldMultiplier();
  Hub().WeaponController()->StopGatling();
  StopDeathWall();
  core::GameClock().StopBulletTime();

  Hub().CanvasCardsController()->DeleteAllCardsFromCombo();
  HoldController::Script()->ClearHold();
  Hub().CanvasCardsController()->EnableCinematicMode(true);

  for (const char* tag : {Constants::TAG_FOE_PROJECTILE, Constants::TAG_PLAYER_PROJECTILE}) {
    for (const GameObject* shot : FindAllWithTag(tag)) shot->Get<ProjectileScript>()->CreateEndOfLife();
  }
  StartRoutine(LastAnimation());
}

// If the transport is ready already, the loop is skipped and the ship sets off without waiting a
// frame.
Routine StageController::LastAnimation() {
  while (!transportReady) co_await NextFrame;
  Hub().PlayerController()->AnimateToEndPoint();
}

void StageController::PlayerReachedTransportShip() {
  Hub().PlayerController()->HidePlayer(true);
  Transport().PlayState(Constants::ANIM_CHUNK_SHIP_GOES_BY);
}

void StageController::TransportOutOfScreen() {
  core::Transitions().NewTransitionIn(Owned([] { core::Scenes().EndActionLoop(false); }));
}

void StageController::StopDeathWall() {
  if (_deathWallScript) _deathWallScript->StopMovement();
}

void StageController::ResumeDeathWall(float playerZpos) {
  if (_deathWallScript) _deathWallScript->ResumeMovement(playerZpos);
}

}  // namespace action
