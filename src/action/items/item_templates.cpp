/*
 * Builds the collectable items and the asteroids. Items go through AddItem, which puts tag, hit
 * box and scripts on the object and everything visible below a skin. Diamonds and loot boxes also
 * get a ShowDelayedItems and enter a list of the StageController, from which RandomizedItems later
 * decides which of them appear.
 */
#include "action/items/item_templates.h"

#include "action/collisions/hit_controller.h"
#include "action/effects/effect_templates.h"
#include "action/effects/palette.h"
#include "action/effects/sketch.h"
#include "action/items/idle_motion.h"
#include "action/items/items_common_script.h"
#include "action/items/obstacle_common_script.h"
#include "action/stage/stage_controller.h"
#include "action/stage/stage_geometry.h"
#include "core/tuning/constants.h"
#include "engine/base/random.h"

namespace action {

using namespace engine;
using core::Constants;

namespace {

struct ItemLook {
  const char* Model;
  float Scale;
  float Lean;  // Upright models lean back to face the steep camera.
  Color Glow;
  Vec3 SpinAxis = Up;
  float Wobble = 0;  // Degrees between the model and its axis.
};

constexpr const char* Asteroids[] = {"asteroid_1", "asteroid_2", "asteroid_3", "asteroid_4"};
// Straight away from the camera, so that the glow is behind the model.
const Vec3 GlowOffset{0, -0.35f, 0.25f};

void AddItem(GameObject& object, const char* tag, const ItemLook& look) {
  object.SetTag(tag);
  AddHitBox(object, Constants::TAG_ITEM_COLLIDER, TargetLayer, MarkerFootprint).Add<ComboMultiplierCarrierScript>();
  auto& item = object.Add<ItemsCommonScript>();
  item.explosionObjectPrefab = PickupEffect(look.Glow);
  item.AddTouchedIndicator(palette::Lime, 0.46f);

  GameObject& skin = object.AddChild("");
  // The glow hangs on the skin, so it hovers with the item but neither leans nor spins.
  skin.AddChild("", GlowOffset)
      .Add<Sprite>(Fx().Glow, Vec2(1.2f * look.Scale), look.Glow.Faded(0.6f), Facing::Camera, Blend::Additive);
  // Lean, spin and wobble each need an object of their own, because RandomRotateScript keeps
  // rewriting the spinner's rotation. Their nesting matters too: the spinner lies inside the
  // leaning holder, so its axis leans along, and the wobble lies inside the spinner, so the tilted
  // model sweeps around that axis.
  GameObject& holder = skin.AddChild("");
  holder.SetLocalRotation(Euler(look.Lean, 0, 0));
  object.Add<LevitationScript>(skin);
  GameObject& spinner = holder.AddChild("");
  Model& model = AddModel(spinner, look.Model, {}, look.Scale);
  model.Ink = ThinInk;
  model.Object().SetLocalRotation(Euler(0, look.Wobble, 0));
  // On the real clock the item keeps its 117 degrees a second (90 * 1.3) even when game time is
  // slowed.
  object.Add<RandomRotateScript>(spinner, 1.3f, look.SpinAxis).UnscaledDeltaTime = true;
}

}  // namespace

void GoldLoader(GameObject& object, const MarkerRecord&) {
  AddItem(object, Constants::TAG_GOLD_ITEM_TYPE, {"gold", 1.1f, 45, palette::Gold, Forward, 28});
}

void DiamondLoader(GameObject& object, const MarkerRecord&) {
  AddItem(object, Constants::TAG_DIAMOND_ITEM_TYPE, {"diamond", 1.25f, 40, palette::Cyan});
  object.Add<ShowDelayedItems>();
  // The object must already lie below a StageController when this runs. Each listed item also
  // needs its ShowDelayedItems, which Randomize fetches without a check.
  object.GetInParent<StageController>()->DiamondObjects.emplace_back(object);
}

void LootBoxLoader(GameObject& object, const MarkerRecord&) {
  AddItem(object, Constants::TAG_LOOTBOX_ITEM_TYPE, {"box_small", 1.35f, 15, palette::Teal});
  object.Add<ShowDelayedItems>();
  object.GetInParent<StageController>()->BoxObjects.emplace_back(object);
}

void ObstacleMinedPrefab(GameObject& object) {
  AddItem(object, Constants::TAG_GOLD_ITEM_TYPE, {"asteroid_mined", 1, 0, palette::Gold});
}

void ObstacleLoader(GameObject& object, const MarkerRecord&) {
  AddHitBox(object, Constants::TAG_OBSTACLE_COLLIDER, 0, MarkerFootprint);
  object.Add<ObstacleCommonScript>();
  GameObject& rock = AddModel(object, Random::Pick(Asteroids), Up * 0.25f, Random::Range(0.98f, 1.15f));
  // Up to 18 degrees a second either way. With all three axes set, Start also gives each rock a
  // random attitude, so that the few models look less alike.
  object.Add<RandomRotateScript>(rock, Random::Range(-0.2f, 0.2f), Vec3(1));
}

}  // namespace action
