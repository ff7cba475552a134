/*
 * Turns a special card into one call on the ship or its weapons. What `value` means depends on the
 * card: it may be a reach, a number of shots, seconds or a multiplier, and the call it is passed
 * to decides. What the card does not bring itself, such as speeds, angles and durations, comes
 * from the constants for its size.
 */
#include "action/ship/special_cards.h"

#include "action/ship/player_controller.h"
#include "action/weapons/weapon_controller.h"
#include "action/weapons/weapon_templates.h"
#include "core/tuning/constants.h"

namespace action {
namespace {

using C = core::Constants;

// The two grenades share one weapon call and differ in these numbers; the card's value is passed
// beside them.
constexpr GrenadeThrow SmallThrow{C::PLAYER_GRENADE_PROJECTILE_DISTANCE_SMALL,
                                  C::PLAYER_GRENADE_PROJECTILE_HEIGHT_SMALL, C::PLAYER_GRENADE_PROJECTILE_SPEED_SMALL,
                                  C::PLAYER_GRENADE_BLAST_TIME_DELAY_SMALL};
constexpr GrenadeThrow MediumThrow{
    C::PLAYER_GRENADE_PROJECTILE_DISTANCE_MEDIUM, C::PLAYER_GRENADE_PROJECTILE_HEIGHT_MEDIUM,
    C::PLAYER_GRENADE_PROJECTILE_SPEED_MEDIUM, C::PLAYER_GRENADE_BLAST_TIME_DELAY_MEDIUM};

}  // namespace

void PlaySpecialCard(PlayerController& ship, core::CardType card, int value) {
  using enum core::CardType;
  // The weapons must sit on the same object as the ship, as BuildShip sets them up; the result is
  // used without a check.
  WeaponController& weapons = *ship.Object().Get<WeaponController>();
  // For the calls that take a float; those that need a whole number get `value` itself.
  const auto amount = static_cast<float>(value);
  // A card and its regular twin play alike, so a twin needs no case of its own.
  switch (core::RegularTwin(card)) {
    case CardSimpleLaser: weapons.ShootSingleLaser(amount); return;
    // The double laser and the gatling gun share a call but use the value in opposite ways. With a
    // value of 6, the laser fires its fixed number of shots over a range of 6, while the gatling
    // gun fires 6 shots over its fixed range.
    case CardDoubleLaser: weapons.ShootGatling(C::PLAYER_DOUBLE_LASER_NUMBER_SHOTS, amount, DoubleLaserPrefab); return;
    case CardGatlingGun: weapons.ShootGatling(value, C::PLAYER_GATLING_RANGE, GatlingPrefab); return;
    case CardPulseLaser: weapons.ShootPulse(amount); return;
    case CardShotgunSmall:
      weapons.ShootShotgun(amount, C::PLAYER_SHOTGUN_SPEED_SMALL, C::PLAYER_SHOTGUN_ANGLE_SMALL);
      return;
    case CardShotgunMedium:
      weapons.ShootShotgun(amount, C::PLAYER_SHOTGUN_SPEED_MEDIUM, C::PLAYER_SHOTGUN_ANGLE_MEDIUM);
      return;
    case CardAreaBombSmall: weapons.ShootAreaBomb(amount, AreaBombProjectilePrefab, AreaBombBlastPrefab); return;
    case CardAreaBombMedium: weapons.ShootAreaBomb(amount, AreaBomb6ProjectilePrefab, AreaBomb6BlastPrefab); return;
    // The size of the pulse picks its seconds, while the value is passed on the same way for all
    // three.
    case CardElectromagneticPulseSmall:
      weapons.ShootElectromagneticPulse(amount, C::PLAYER_ELECTROMAGNETIC_PULSE_SECONDS_SMALL);
      return;
    case CardElectromagneticPulseMedium:
      weapons.ShootElectromagneticPulse(amount, C::PLAYER_ELECTROMAGNETIC_PULSE_SECONDS_MEDIUM);
      return;
    case CardElectromagneticPulseBig:
      weapons.ShootElectromagneticPulse(amount, C::PLAYER_ELECTROMAGNETIC_PULSE_SECONDS_BIG);
      return;
    case CardElectrolisisPulse: weapons.ShootElectrolisisPulse(amount); return;
    case CardGuidedMissile: weapons.ShootGuidedMissile(amount); return;
    case CardGrenadeSmall: weapons.ShootGrenade(SmallThrow, amount); return;
    case CardGrenadeMedium: weapons.ShootGrenade(MediumThrow, amount); return;
    case CardAsteroidCrusher: weapons.ShootAsteroidCrusher(amount); return;
    case CardAsteroidMiner: weapons.ShootAsteroidMiner(amount); return;
    case CardChainEffectBomb: weapons.ShootChainEffectBombProjectile(amount); return;
    // The value is the radius before GoldMagnet adds its margin; the size picks how long the gold
    // takes to arrive.
    case CardGoldMagnetSmall: ship.GoldMagnet(value, C::PLAYER_GOLD_MAGNET_DURATION_SMALL); return;
    case CardGoldMagnetMedium: ship.GoldMagnet(value, C::PLAYER_GOLD_MAGNET_DURATION_MEDIUM); return;
    // The sizes need no constants here, since the value is the time itself: 5 gives 5 seconds.
    case CardShieldSmall:
    case CardShieldMedium:
    case CardShieldBig: ship.ShieldSeconds(amount); return;
    case CardGoldMultiplier: ship.EnableSpecialGoldMultiplier(value, C::PLAYER_GOLD_MULTIPLIER_DURATION); return;
    case CardKamikaze: ship.Kamikaze(value); return;
    // A card with no case above has no effect, but the combo still waits its interval and goes on.
    default: return;
  }
}

}  // namespace action
