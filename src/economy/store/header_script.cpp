#include "economy/store/header_script.h"

#include <algorithm>

#include "core/flow/scene_controller.h"
#include "core/hub/game.h"
#include "core/progress/player_status.h"
#include "core/progress/unshown_rewards.h"
#include "look/kit.h"

namespace economy {

using namespace engine;

namespace {

void Punch(Text& amount) {
  amount.Object().SetScale(1);
  amount.Play(PunchScale(amount, 0.2f, 1).RealTime());
}

}  // namespace

void HeaderScript::Start() {
  _currentInstance = this;
  ForgetUnlessOverAResult();
  Update();
}

// What is held back is a level's reward won on a result screen, whose panels come before any other screen with a top
// bar: on any other screen they have been shown, or were skipped and will not come.
void HeaderScript::ForgetUnlessOverAResult() {
  using enum core::SceneId;
  const core::SceneController& scenes = core::Scenes();
  if (!scenes.IsCurrent(MissionEnd) && !scenes.IsCurrent(InstantActionEnd) && !scenes.IsCurrent(ArcadeEnd)) {
    core::ForgetUnshown();
  }
}

void HeaderScript::Update() {
  const core::Progress* record = core::Status().currentProgress();
  if (!record) return;
  const core::UnshownAmounts& unshown = core::Unshown();
  goldAmount->Value = look::Grouped(std::max<std::int64_t>(0, record->TotalGoldAmount - unshown.Gold));
  diamondAmount->Value = look::Grouped(std::max<std::int64_t>(0, record->totalDiamondAmount - unshown.Diamonds));
}

void HeaderScript::OpenStore() { core::Scenes().LoadStore(); }

void HeaderScript::GoldAnimation() { Punch(*goldAmount); }

void HeaderScript::DiamondsAnimation() {
  if (_currentInstance) Punch(*_currentInstance->diamondAmount);
}

HeaderScript& AddHeader(GameObject& parent, Placement place) {
  auto& row = Group(parent, place, Row(12));
  auto& header = row.Object().Add<HeaderScript>();
  header.goldAmount = look::Counter(row, Grow(4), "icons/gold");
  header.diamondAmount = look::Counter(row, Grow(3), "icons/diamond");
  look::TapArea(row, Fill(), HANDLER(header, OpenStore));
  return header;
}

}  // namespace economy
