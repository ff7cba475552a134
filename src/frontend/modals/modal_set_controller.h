// The queue of reward panels, shown one after another, and the dialog behind every alert (core::Utils::ShowAlert).
//
// A screen gets one with `AddModalSet(scene)`. Each Show... of a reward replaces the queue and credits gold and
// diamonds at once; a card is credited on its panel. Whatever it shows comes to the front and blocks what lies under
// it.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/progress/progress_enums.h"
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

enum class ModalType {
  Gold,
  Diamond,
  DisposableSpecialCard,
  DisposableMovementCard,
  RaisedLevel,
  NonDisposableSpecialCard,
  // What a NonDisposableSpecialCard is shown as when the ship has no copy yet.
  CardUnlocked,
};

struct ModalStruct {
  ModalType modalType{};
  const core::CardTemplate* cardScript = nullptr;
  std::shared_ptr<core::ShipModel> ship;  // that gains the level or the card
  std::string shipLevel;
  int64_t amount = 0;
};

class ModalSetController : public engine::Component {
 public:
  // Runs each time a queue has ended, at once for an empty one. The screen that waits sets it, wrapped in Owned().
  std::function<void()> OnQueueEnd;
  bool RunningFromModalSetAdditiveScene = false;

  void ShowLootBoxContentModals(const economy::LootBoxContentModel& content);
  // Also draws the level's reward.
  void ShowRaisedLevelModals(const std::string& level, std::shared_ptr<core::ShipModel> ship);
  void ShowLeaderboardRewards(const online::Rewards& rewards);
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
  void ClearQueue();
  void QueueGold(int64_t amount);
  void QueueDiamonds(int64_t amount);
  void QueueAmount(core::AwardType award, const std::string& amount);
  void QueueCard(const core::CardTemplate* card, core::ShipType shipType = {});
  void ModalShowLoop();
  void EndQueue();
  void Cover(bool covered);
  engine::GameObject& ShowOnTop(const engine::Template& build);

  std::vector<ModalStruct> _modalsToShow;
  size_t _modalsToShowIndex = 0;
  bool _lootBoxTutorial = false;
  engine::Ref<engine::GameObject> _currentModal;
  engine::Ref<engine::GameObject> _currentLoadingScreen;
};

// Adds a modal set to a scene, as a root of that name with the tag by which alerts find it.
ModalSetController& AddModalSet(engine::Scene& scene, std::string_view name = "ModalSet");

// The overlay that is nothing but a modal set; it unloads itself when its queue ends.
void BuildModalSetAdditive(engine::Scene& scene);

}  // namespace frontend
