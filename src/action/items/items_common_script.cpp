/*
 * Governs how items appear and vanish. ShowDelayedItems hides its object in Awake and shows it
 * after AppearDelay, unless PreventSetActive(true) has come in by then. RandomizedItems makes that
 * choice for the stage's diamonds and boxes, so its Start has to run within the delay. DestroyItem
 * hides a collected item at once and removes the object later.
 */
#include "action/items/items_common_script.h"

#include "action/effects/effect_templates.h"
#include "action/pad/canvas_cards_controller.h"
#include "action/stage/stage_controller.h"
#include "core/hub/game.h"
#include "core/tuning/constants.h"
#include "engine/base/random.h"
#include "engine/tween/tweens.h"

namespace action {

using namespace engine;
using core::Constants;

namespace {

constexpr float AppearDelay = 0.45f;
constexpr float AppearSeconds = 1;

// Makes some runs much richer than the average, and some poorer.
float Distorted(float chance) {
  // Half of the draws leave the chance as it is, a quarter multiply it by 1 to 2, and a quarter
  // divide it by 3 to 4. From 0.2, a draw of 1.5 gives 0.3 and one of -1.5 about 0.06.
  const float draw = Random::Range(-2.f, 2.f);
  if (draw > 1) return chance * draw;
  return draw < -1 ? chance / (2 - draw) : chance;
}

void Randomize(const std::vector<Ref<GameObject>>& items, float perGame, bool distort) {
  // Also keeps the division below from dividing by zero.
  if (items.empty()) return;
  const float even = perGame / static_cast<float>(items.size());
  // Drawn once for the whole list, so its items become likelier or rarer together. Each is then
  // decided by itself: 2 per game among 8 items is a chance of 0.25 each, and the number that
  // appears still varies.
  const float chance = distort ? Distorted(even) : even;
  for (const Ref<GameObject>& item : items) item->Get<ShowDelayedItems>()->PreventSetActive(Random::Value() > chance);
}

}  // namespace

void ItemsCommonScript::DestroyItem() {
  SpawnEffect(explosionObjectPrefab, Object().Position(), Constants::GENERIC_EXPLOSION_DESTROY_TIME);
  SetActive(false);
  // The object has to outlive the delayed call of ShowTextXP, which reads its position.
  DestroyAfter(Object(), Constants::GENERIC_EXPLOSION_DESTROY_TIME);
}

void ItemsCommonScript::ShowTextGold(std::int64_t gold) const {
  core::Hub().CanvasCardsController()->ShowGoldPoints(Object().Position(), gold);
}

void ItemsCommonScript::ShowTextXP(std::int64_t xp) {
  Invoke(Constants::GENERIC_TEXT_DELAY_HARVESTER_XP,
         [this, xp] { core::Hub().CanvasCardsController()->ShowXPPoints(Object().Position(), xp); });
}

void ShowDelayedItems::Awake() {
  Object().SetScale(0);
  SetActive(false);
  Play(Sequence()
           .Wait(AppearDelay)
           .Call([this] { SetActive(!preventSetActive); })
           .Then(ScaleTo(Object(), 1, AppearSeconds, Ease::OutBounce)));
}

void RandomizedItems::Start() {
  // The loaders must have filled both lists by now. An item added later would not be drawn for and
  // would simply appear.
  const StageController& stage = *Object().Get<StageController>();
  Randomize(stage.DiamondObjects, Constants::INSTANTACTION_DIAMONDS_PER_GAME,
            Constants::INSTANTACTION_DIAMONDS_USE_DISTORSION_FACTOR);
  Randomize(stage.BoxObjects, Constants::INSTANTACTION_LOOTBOX_PER_GAME,
            Constants::INSTANTACTION_LOOTBOX_USE_DISTORSION_FACTOR);
}

}  // namespace action
