/*
 * Ends an enemy with its explosion, or puts it out of action for a time by switching off its
 * movement, spin and weapons and recolouring its skin. SetDisabled works in both directions:
 * DisableEnemy calls it at once and schedules the reverse. StopEmision ends the particles of the
 * pulse effect, both shortly before the time is up and on destruction.
 */
#include "action/enemies/enemies_common_script.h"

#include "action/effects/effect_templates.h"
#include "action/effects/palette.h"
#include "action/enemies/enemies_moving_script.h"
#include "action/enemies/enemy_weapons.h"
#include "action/items/idle_motion.h"
#include "action/pad/canvas_cards_controller.h"
#include "action/weapons/weapon_controller.h"
#include "core/audio/sound_fx_manager.h"
#include "core/hub/game.h"
#include "engine/render/particles.h"

namespace action {

using namespace engine;
using core::Constants;

namespace {

constexpr float StunnedPallor = 0.3f;

}  // namespace

void EnemiesCommonScript::ShowXp(std::int64_t xp) const {
  core::Hub().CanvasCardsController()->ShowXPPoints(Object().Position(), xp);
}

void EnemiesCommonScript::DestroyEnemy(bool chain, int comboMultiplier) {
  const Vec3 position = Object().Position();
  core::SoundFxManager::EnemyExplosion(EnemyType);
  SpawnEffect(explosionObjectPrefab, position, Constants::ENEMY_EXPLOSION_DESTROY_TIME);
  if (chain) core::Hub().WeaponController()->PropagateChainEffectBomb(position, comboMultiplier);
  StopEmision();
  Destroy(Object());
}

void EnemiesCommonScript::DisableEnemy(float seconds) {
  SetDisabled(true);
  // Drops the calls still pending from an earlier pulse, which would otherwise wake the enemy
  // before this one's time is up.
  CancelInvoke();
  // The emission ends before the stun does, so that particles in the air can die out by the time
  // the enemy works again.
  Invoke(seconds - Constants::PLAYER_ELECTROMAGNETIC_PULSE_STOP_EMISION_SECONDS_BEFORE_END, [this] { StopEmision(); });
  Invoke(seconds, [this] { SetDisabled(false); });
  Destroy(disabledObject);
  disabledObject = SpawnEffect(DisabledEffect, Object().Position(), seconds);
}

void EnemiesCommonScript::SetDisabled(bool disabled) {
  EnemyDisabled = disabled;
  // Each of these parts is optional: a mine, for instance, has a spinner but neither mover nor
  // weapon.
  if (auto* mover = Object().Get<EnemiesMovingScript>()) mover->SetEnabled(!disabled);
  if (auto* spinner = Object().Get<RandomRotateScript>()) spinner->RotationDisabled = disabled;
  if (auto* weapon = Object().Get<EnemyWeapon>()) weapon->WeaponsEnabled = !disabled;
  skin->Visit([disabled](GameObject& part) {
    auto* model = part.Get<Model>();
    if (!model) return;
    // Waking up sets White and no flash rather than the earlier values, so a model with a tint of
    // its own would lose it.
    model->Tint = disabled ? palette::Stunned : White;
    model->Flash = disabled ? StunnedPallor : 0;
  });
}

void EnemiesCommonScript::StopEmision() {
  if (disabledObject) disabledObject->Get<ParticleSystem>()->Emitting = false;
}

}  // namespace action
