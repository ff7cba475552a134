// The queue of reward panels, shown one after another, and the dialog behind every alert (core::Utils::ShowAlert).
//
// A screen gets one with `AddModalSet(scene)`. Each Credit... pays a reward into the record and saves it at once
// (core/progress/reward_queue.h); ShowRewards then replaces the queue with its panels, which only present what is
// already the player's. Each Show... of a reward does both in one step. Whatever it shows comes to the front and
// blocks what lies under it.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/progress/progress_enums.h"
#include "core/progress/reward_queue.h"
#include "engine/scene/scene.h"

namespace core {
struct CardTemplate;
class Challenge;
struct DailyReward;
struct DealModel;
struct ShipModel;
}  // namespace core

namespace economy {
struct LootBoxContentModel;
}

namespace engine {
class Canvas;
}

namespace online {
struct Rewards;
}

namespace frontend {

class ModalScript;

using core::ModalStruct;
using core::ModalType;

// What each reward pays, credited and saved at once, as the panels that will show it.
core::RewardQueue CreditLootBoxContent(const economy::LootBoxContentModel& content);
// Also draws the level's reward. It leaves the save to its caller, which settles a whole run at once.
core::RewardQueue CreditRaisedLevel(const std::string& level, std::shared_ptr<core::ShipModel> ship);
// Yesterday's arcade award is the player's once the backend has answered with it, since that answer marks it collected
// there: the backend client credits it, and the award screen shows only its panels.
void CreditLeaderboardRewards(const online::Rewards& rewards);
core::RewardQueue LeaderboardRewardPanels(const online::Rewards& rewards);
core::RewardQueue CreditChallengeRewards(core::Challenge& challenge);
core::RewardQueue CreditDailyReward(const core::DailyReward& reward);
core::RewardQueue CreditDailyDeal(const core::DealModel& dealModel);

class ModalSetController : public engine::Component {
 public:
  // Runs each time a queue has ended, at once for an empty one. The screen that waits sets it, wrapped in Owned().
  std::function<void()> OnQueueEnd;
  bool RunningFromModalSetAdditiveScene = false;

  // The panels of a reward that was credited when it was queued.
  void ShowRewards(core::RewardQueue rewards);
  void ShowLootBoxContentModals(const economy::LootBoxContentModel& content);
  void ShowRaisedLevelModals(const std::string& level, std::shared_ptr<core::ShipModel> ship);
  void ShowChallengeRewards(core::Challenge& challenge);
  void ShowDailyReward(const core::DailyReward& reward);
  void ShowDailyDeal(const core::DealModel& dealModel);
  // The panel on show stays out of sight while something opens over it, and enters afresh when shown again.
  void HideCurrentModal(bool hidden);

  // The player's answers on a panel: keep its card, or sell it.
  void ModalMainAction(ModalScript& modalScript);
  void ModalSecondaryAction(ModalScript& modalScript);

  // An empty `secondButtonText` leaves one button; the white style is for good news. The callback gets 0 or 1.
  void ShowConfirm(const std::string& title, const std::string& body, const std::string& buttonText,
                   const std::string& secondButtonText = {}, std::function<void(int)> buttonTappedCallback = {},
                   bool whiteConfirm = false, const std::string& body2 = {});

  void ShowLoadingScreen();
  // The overlay goes once it has been up for its minimum time.
  void CloseLoadingScreen();

  engine::Ref<engine::Canvas> CanvasModalContainer;
  engine::Ref<engine::GameObject> BlockRaycastImage;

 private:
  void ModalShowLoop();
  void EndQueue();
  void Cover(bool covered);
  engine::GameObject& ShowOnTop(const engine::Template& build);

  core::RewardQueue _modalsToShow;
  size_t _modalsToShowIndex = 0;
  engine::Ref<engine::GameObject> _currentModal;
  engine::Ref<engine::GameObject> _currentLoadingScreen;
};

// Adds a modal set to a scene, as a root of that name with the tag by which alerts find it.
ModalSetController& AddModalSet(engine::Scene& scene, std::string_view name = "ModalSet");

// The overlay that is nothing but a modal set; it unloads itself when its queue ends.
void BuildModalSetAdditive(engine::Scene& scene);

}  // namespace frontend
