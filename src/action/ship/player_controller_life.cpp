// The half of PlayerController that is about the ship itself: its effects, its destruction and its return.

#include "action/camera/camera_rig_script.h"
#include "action/collisions/hit_controller.h"
#include "action/collisions/triggers.h"
#include "action/effects/effect_templates.h"
#include "action/items/items_common_script.h"
#include "action/pad/canvas_cards_controller.h"
#include "action/pad/card_script.h"
#include "action/pad/hold_controller.h"
#include "action/ship/player_controller.h"
#include "action/ship/player_movement_effects_script.h"
#include "action/ship/ship_hulls_controller.h"
#include "action/stage/stage_controller.h"
#include "action/weapons/weapon_controller.h"
#include "action/weapons/weapon_templates.h"
#include "core/audio/sound_fx_manager.h"
#include "core/clock/time_controller.h"
#include "core/flow/scene_controller.h"
#include "core/hub/game.h"
#include "core/tuning/constants.h"
#include "engine/physics/physics.h"
#include "engine/tween/tweens.h"

namespace action {

using namespace engine;
using core::Constants;
using core::GameClock;
using core::Hub;
using core::SoundFxManager;

namespace {

constexpr int Blinks = 3;

// Lasts `seconds` of real time, and ends with a few blinks as a warning: off, on, off, ... off.
Tween BlinkOut(float seconds, float off, float on, std::function<void(bool)> show) {
  // The blinks are taken out of the total, not added to it. With 0.2 off and 0.3 on, a length of 5
  // waits 3.5 and then spends 1.5 on three rounds. `seconds` must be at least the length of the
  // blinks, or the first wait would be negative. Each round ends hidden, so nothing is left to
  // switch off afterwards.
  return Sequence()
      .Wait(seconds - Blinks * (off + on))
      .Call([show] { show(false); })
      .Then(Sequence().Wait(off).Call([show] { show(true); }).Wait(on).Call([show] { show(false); }).Loop(Blinks))
      .RealTime();
}

// Handed back unplayed, so that the caller can add what happens at the end. The effect is held by
// reference and must outlive the tween.
Tween ShowFor(GameObject& effect, float seconds, float off, float on) {
  effect.SetActive(true);
  return BlinkOut(seconds, off, on, [&effect](bool shown) { effect.SetActive(shown); });
}

}  // namespace

void PlayerController::ShieldSeconds(float seconds) {
  // A second shield replaces the first and does not add to its time. Without the kill, the first
  // sequence would hide the shield and clear the flag in the middle of the second.
  _shieldSequence.Kill();
  ShieldEnabled = true;
  SoundFxManager::PlayClip("sounds/FX/Shield");
  SpawnEffect(ShieldUpEffect, Object(), Constants::PLAYER_CARDS_EFFECTS_DESTROY_TIME);
  _shieldSequence =
      Play(ShowFor(*shieldObject, seconds, Constants::SHIELD_OFF_INTERVAL, Constants::SHIELD_ON_INTERVAL).Call([this] {
        // The flag falls only after the last blink, so the shield still counts while its picture
        // is off during the warning.
        ShieldEnabled = false;
      }));
}

void PlayerController::ForceDisableShield() {
  // The kill also drops the steps that would have hidden the shield and cleared its flag, so both
  // are done by hand.
  _shieldSequence.Kill();
  shieldObject->SetActive(false);
  ShieldEnabled = false;
}

void PlayerController::GoldMagnet(int radius, float duration) {
  const Vec3 position = CurrentPlayerPosition();
  const float reach = static_cast<float>(radius) + Constants::PLAYER_GOLD_MAGNET_RADIUS_ADD;
  SoundFxManager::PlayClip("sounds/FX/Magnet");
  // The effect is scaled to the diameter of the sphere searched below: a reach of 4 gives a scale
  // of 8.
  SpawnEffect(GoldMagnetEffect, position, Constants::PLAYER_EXPLOSION_DESTROY_TIME).SetScale(2 * reach);
  for (const Ref<Collider>& collider : Physics::OverlapSphere(position, reach)) {
    // The collider may sit on a child of the item, so the search goes up through its parents.
    // Whatever is no item, or lacks the gold tag, stays where it is.
    auto* item = collider->Object().GetInParent<ItemsCommonScript>();
    if (!item || item->Object().Tag() != Constants::TAG_GOLD_ITEM_TYPE) continue;
    // The gold keeps the count of the combo that pulled it, even if it arrives after FinishCombo
    // has set the ship's own back to 1.
    CarriedMultiplier(*item) = ComboMultiplier();
    // It flies to where the ship was when the card was played, and does not follow it.
    item->Play(MoveTo(*item, position, duration, Ease::InQuad));
  }
}

void PlayerController::EnableSpecialGoldMultiplier(std::int64_t multiplier, float seconds) {
  // Killed first, or the earlier card would reset the sum when its own time ran out. With 2
  // running, a card of 3 makes 5, and the whole 5 ends together.
  _goldMultiplierSequence.Kill();
  _specialGoldMultiplier += multiplier;
  SoundFxManager::PlayClip("sounds/FX/Reward");
  SpawnEffect(GoldRushEffect, Object(), Constants::PLAYER_CARDS_EFFECTS_DESTROY_TIME);
  _goldMultiplierSequence = Play(ShowFor(*goldMultiplierObject, seconds, Constants::GOLD_MULTIPLIER_OFF_INTERVAL,
                                         Constants::GOLD_MULTIPLIER_ON_INTERVAL)
                                     .Call([this] { _specialGoldMultiplier = 0; }));
}

void PlayerController::ForceDisableSpecialGoldMultiplier() {
  _goldMultiplierSequence.Kill();
  goldMultiplierObject->SetActive(false);
  _specialGoldMultiplier = 0;
}

void PlayerController::Kamikaze(int range) {
  WeaponController::DetonateBlast(static_cast<float>(range) + Constants::PLAYER_KAMIKAZE_RADIUS_ADD,
                                  CurrentPlayerPosition(), KamikazeBlastPrefab, ComboMultiplier());
}

// The loss plays out in steps: the game clock stops, the combos and the pad are cleared, and the
// ship blinks. Then the clock runs again for the explosion, and stops once more for the offer. The
// check for a finished stage has to come before all of this, while nothing has been changed.
void PlayerController::PlayerDamageReceived() {
  // A stage ends only once, so a ship lost while it waits for the transport could never finish.
  if (Hub().StageController()->playerReachedStageEnd) return;
  GameClock().StopTime(true);
  DestroyPlayer();
  // From here until Respawn, EnqueueCardsActions destroys new combos instead of queueing them.
  PlayerDead = true;
  CanvasCardsController& pad = *Hub().CanvasCardsController();
  pad.DeleteAllCardsFromCombo();
  HoldController::Script()->ClearHold();
  CardScript::DeleteAllGhostsAndHisCardScript();
  pad.EnableCinematicMode(false);

  // BlinkOut counts real time, so it plays on while the game clock stands still.
  Play(BlinkOut(Constants::DEAD_ON_OFF_INTERVAL, Constants::DEAD_OFF_INTERVAL, Constants::DEAD_ON_INTERVAL,
                [this](bool shown) {
                  if (shown) {
                    ShowPlayer();
                  } else {
                    // The ring stays while the hull blinks; it goes with the explosion, in
                    // DestroyPlayerVisuals.
                    HidePlayer(false);
                  }
                })
           .Call([this] {
             GameClock().ResumeTime();
             GameClock().StartBulletTimeWithDuration(Constants::PLAYER_DESTROYED_TIME);
             DestroyPlayerVisuals();
           })
           .Wait(Constants::PLAYER_DESTROYED_TIME)
           .Call([] {
             GameClock().StopTime(true);
             core::Scenes().LoadOutOfShips();
           })
           .Late());
}

void PlayerController::DestroyPlayer() {
  // The queue must be empty before StopPlayer: killing the sequence calls ContinueQueue, which
  // would start the next combo on a ship that is being destroyed.
  ClearQueue();
  StopPlayer();
  Hub().StageController()->StopDeathWall();
  // Stays set until Respawn clears it.
  PlayerCollider->Get<action::PlayerCollider>()->SpaceLeaping = true;
  Object().Get<WeaponController>()->StopGatling();
}

void PlayerController::DestroyPlayerVisuals() {
  SoundFxManager::PlayerExplosion();
  SpawnEffect(ShipExplosion, CurrentPlayerPosition(), Constants::PLAYER_EXPLOSION_DESTROY_TIME);
  HidePlayer(true);
  // The shield and the gold aura hang on the ship itself, not on the hull, so hiding the hull does
  // not hide them.
  ForceDisableShield();
  ForceDisableSpecialGoldMultiplier();
}

void PlayerController::HidePlayer(bool hidePeana) {
  currentShipHullScript->HidePlayerSkin();
  Peana->SetActive(!hidePeana);
  // This also makes IsTargetable false, so a hidden ship is no target.
  PlayerVisible = false;
}

void PlayerController::ShowPlayer() {
  currentShipHullScript->ShowPlayerSkin();
  Peana->SetActive(true);
  PlayerVisible = true;
}

// Finds the furthest spawn point that is less than 1 ahead of the ship; the margin lets in a point
// it has just about reached. From z 50, points at 30, 48 and 60 give 48. If none lies beyond the
// start, and in every mode but arcade, the answer is the start.
Vec3 PlayerController::FindSpawnPoint() const {
  Vec3 nearest = initialPlayerPosition;
  if (core::Scenes().CurrentGameMode() != core::GameMode::ArcadeMode) return nearest;
  for (const GameObject* point : FindAllWithTag(Constants::TAG_CHUNK_SPAWN_POINT)) {
    const float z = point->Position().z;
    if (z < CurrentPlayerPosition().z + 1 && z > nearest.z) nearest = point->Position();
  }
  return nearest;
}

void PlayerController::RevivePlayer(Done callback) {
  // Moves follow the game clock, so without this the flight to the spawn point would stand still.
  GameClock().ResumeTime();
  CameraRigScript::StopStandbyCamera();
  Hub().CanvasCardsController()->DeleteAllCardsFromCombo();

  const Vec3 spawnPoint = FindSpawnPoint();
  Play(MoveTo(Object(), spawnPoint, Constants::PLAYER_RESPAWN_MOVEMENT_SPEED, Constants::EASE_PLAYER_MOVEMENT_DEFAULT));
  SoundFxManager::PlayClip("sounds/FX/Respawn");
  SpawnEffect(RespawnEffect, spawnPoint, Constants::PLAYER_RESPAWN_ANIMATION_DESTROY_TIME);
  // Runs beside the flight, not after it. Being in `playerSequence`, it marks the ship as busy,
  // and PlayerDead stays true until it ends. The callback comes last and finds the ship back in
  // play.
  playerSequence = Play(Sequence().Wait(Constants::PLAYER_RESPAWN_ANIMATION_SHOW_PLAYER_TIME).Call([this, callback] {
    Respawn();
    if (callback) callback();
  }));
}

void PlayerController::Respawn() {
  // Takes back what the loss had set, and does so before BuildDecks, so that a combo from the new
  // decks can be played.
  PlayerCollider->Get<HitController>()->ResetCollided();
  PlayerCollider->Get<action::PlayerCollider>()->SpaceLeaping = false;
  PlayerDead = false;
  ShowPlayer();
  ResumePlay();
  Hub().CanvasCardsController()->BuildDecks();
}

// For a ship that ran out of cards but was not destroyed: it goes on from where it stands, so
// there is no flight and no Respawn.
void PlayerController::RefillCards(Done callback) {
  GameClock().ResumeTime();
  Hub().CanvasCardsController()->DeleteAllCardsFromCombo();
  ResumePlay();
  Hub().CanvasCardsController()->DeckReloadAction();
  if (callback) callback();
}

void PlayerController::ResumePlay() {
  ShieldSeconds(Constants::PLAYER_SHIELD_TIME_RESPAWN);
  Hub().CanvasCardsController()->DisableCinematicMode();
  // The wall resumes from the ship's present z, so the ship must have been brought back before
  // this is called.
  Hub().StageController()->ResumeDeathWall(CurrentPlayerPosition().z);
  CameraRigScript::ResumeStandbyCamera();
}

void PlayerController::AnimateToEndPoint() {
  Object().Get<PlayerMovementEffectsScript>()->StopTrail();
  // Kept in `playerSequence`, so no queued combo can start during the flight. The transport's
  // position is read once, at the start.
  playerSequence = Play(MoveTo(Object(), FindWithTag(Constants::TAG_TRANSPORT_SHIP_COLLIDER)->Position(),
                               Constants::PLAYER_EXIT_MOVEMENT_SPEED, Constants::EASE_PLAYER_MOVEMENT_DEFAULT));
}

}  // namespace action
