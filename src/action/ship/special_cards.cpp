#include "action/ship/special_cards.h"

#include "action/ship/player_controller.h"
#include "action/weapons/weapon_controller.h"
#include "action/weapons/weapon_templates.h"
#include "core/tuning/constants.h"

namespace action {
namespace {

using C = core::Constants;

constexpr GrenadeThrow SmallThrow{C::PLAYER_GRENADE_PROJECTILE_DISTANCE_SMALL,
                                  C::PLAYER_GRENADE_PROJECTILE_HEIGHT_SMALL, C::PLAYER_GRENADE_PROJECTILE_SPEED_SMALL,
                                  C::PLAYER_GRENADE_BLAST_TIME_DELAY_SMALL};
constexpr GrenadeThrow MediumThrow{
    C::PLAYER_GRENADE_PROJECTILE_DISTANCE_MEDIUM, C::PLAYER_GRENADE_PROJECTILE_HEIGHT_MEDIUM,
    C::PLAYER_GRENADE_PROJECTILE_SPEED_MEDIUM, C::PLAYER_GRENADE_BLAST_TIME_DELAY_MEDIUM};

}  // namespace

void PlaySpecialCard(PlayerController& ship, core::CardType card, int value) {
  using enum core::CardType;
  WeaponController& weapons = *ship.Object().Get<WeaponController>();
  const auto amount = static_cast<float>(value);
  switch (core::RegularTwin(card)) {
    case CardSimpleLaser: return weapons.ShootSingleLaser(amount);
    case CardDoubleLaser: return weapons.ShootGatling(C::PLAYER_DOUBLE_LASER_NUMBER_SHOTS, amount, DoubleLaserPrefab);
    case CardGatlingGun: return weapons.ShootGatling(value, C::PLAYER_GATLING_RANGE, GatlingPrefab);
    case CardPulseLaser: return weapons.ShootPulse(amount);
    case CardShotgunSmall:
      return weapons.ShootShotgun(amount, C::PLAYER_SHOTGUN_SPEED_SMALL, C::PLAYER_SHOTGUN_ANGLE_SMALL);
    case CardShotgunMedium:
      return weapons.ShootShotgun(amount, C::PLAYER_SHOTGUN_SPEED_MEDIUM, C::PLAYER_SHOTGUN_ANGLE_MEDIUM);
    case CardAreaBombSmall: return weapons.ShootAreaBomb(amount, AreaBombProjectilePrefab, AreaBombBlastPrefab);
    case CardAreaBombMedium: return weapons.ShootAreaBomb(amount, AreaBomb6ProjectilePrefab, AreaBomb6BlastPrefab);
    case CardElectromagneticPulseSmall:
      return weapons.ShootElectromagneticPulse(amount, C::PLAYER_ELECTROMAGNETIC_PULSE_SECONDS_SMALL);
    case CardElectromagneticPulseMedium:
      return weapons.ShootElectromagneticPulse(amount, C::PLAYER_ELECTROMAGNETIC_PULSE_SECONDS_MEDIUM);
    case CardElectromagneticPulseBig:
      return weapons.ShootElectromagneticPulse(amount, C::PLAYER_ELECTROMAGNETIC_PULSE_SECONDS_BIG);
    case CardElectrolisisPulse: return weapons.ShootElectrolisisPulse(amount);
    case CardGuidedMissile: return weapons.ShootGuidedMissile(amount);
    case CardGrenadeSmall: return weapons.ShootGrenade(SmallThrow, amount);
    case CardGrenadeMedium: return weapons.ShootGrenade(MediumThrow, amount);
    case CardAsteroidCrusher: return weapons.ShootAsteroidCrusher(amount);
    case CardAsteroidMiner: return weapons.ShootAsteroidMiner(amount);
    case CardChainEffectBomb: return weapons.ShootChainEffectBombProjectile(amount);
    case CardGoldMagnetSmall: return ship.GoldMagnet(value, C::PLAYER_GOLD_MAGNET_DURATION_SMALL);
    case CardGoldMagnetMedium: return ship.GoldMagnet(value, C::PLAYER_GOLD_MAGNET_DURATION_MEDIUM);
    case CardShieldSmall:
    case CardShieldMedium:
    case CardShieldBig: return ship.ShieldSeconds(amount);
    case CardGoldMultiplier: return ship.EnableSpecialGoldMultiplier(value, C::PLAYER_GOLD_MULTIPLIER_DURATION);
    case CardKamikaze: return ship.Kamikaze(value);
    default: return;
  }
}

}  // namespace action
