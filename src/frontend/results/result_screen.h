// What the three result screens share: the one settlement of a run, its totals, the experience bar and the doublers.
//
// A screen derives from this, has its scene call AddCollectedPanel (result_view.h), and in its Start calls SettleRun
// once, KeepSettlement once it has changed all it changes, and ShowTotals.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "core/flow/game_mode.h"
#include "core/progress/ship_model.h"
#include "frontend/results/progress_bar_script.h"
#include "platform/analytics/analytics_log.h"

namespace frontend {

class ResultScreen : public engine::Component {
 public:
  engine::Ref<engine::Text> CollectedTitleText;
  engine::Ref<engine::Text> TotalXPNumberText;
  engine::Ref<engine::Text> TotalGoldNumberText;
  engine::Ref<engine::Text> TotalDiamondNumberText;
  engine::Ref<engine::Text> TotalBoxNumberText;
  engine::Ref<ProgressBarScript> ProgressBar;
  engine::Ref<engine::Text> ShipIDAndInfoText;
  engine::Ref<engine::Text> ButtonLabelText;
  engine::Ref<engine::Widget> XpMultiplierButtonVisuals;
  engine::Ref<engine::Widget> GoldMultiplierButtonVisuals;
  engine::Ref<engine::Text> XpMultiplierButtonText;
  engine::Ref<engine::Text> GoldMultiplierButtonText;

  void XpMultiplierButtonAction();
  void GoldMultiplierButtonAction();

  // For the doublers, as soon as one is paid: credits the run's experience or gold a second time, and saves.
  void CreditXpDoubling();
  void CreditGoldDoubling();
  // Once the doubler has gone: shows the doubled total, crediting it first when that was not done.
  void XpMultiplierApplied();
  void GoldMultiplierApplied();

 protected:
  // The key of the line above the bar, which takes the ship's name and level.
  explicit ResultScreen(std::string typeAndLevelKey) : _typeAndLevelKey(std::move(typeAndLevelKey)) {}

  // Credits the run's experience plus `bonusXp` to the ship that flew it, its gold and diamonds to the balances, its
  // boxes to the warehouse and the rewards of the levels it gained; the later screens only show the boxes and levels.
  core::XpProgressionStatusStruct SettleRun(std::int64_t bonusXp = 0);
  // Saves at once, once the screen has settled all of the run: a game stopped on it keeps what the run brought.
  static void KeepSettlement();
  void ShowTotals(const core::XpProgressionStatusStruct& xpStatus);
  // Hands `_due` to the scene flow and leaves.
  void ContinueNextScene();

  // What the run brought in and what was spent on it, for analytics.
  static platform::AnalyticsParameters RunParameters();

  // The ship that flew the run, from SettleRun on. A finished chapter may make another one the current ship.
  std::shared_ptr<core::ShipModel> _ship;
  core::ContinueStruct _due;

 private:
  core::XpProgressionStatusStruct AddExperience(std::int64_t xp);
  void ShowShip(const core::XpProgressionStatusStruct& xpStatus);
  void CheckMultiplier();
  void ShowDoubled(engine::Text& total, std::int64_t runAmount);

  std::string _typeAndLevelKey;
  std::optional<core::XpProgressionStatusStruct> _doubledXp;
  bool _goldDoubled = false;
};

}  // namespace frontend
