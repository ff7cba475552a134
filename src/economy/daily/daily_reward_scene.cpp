#include "core/text/i18n_manager.h"
#include "economy/daily/daily_reward_script.h"
#include "frontend/modals/modal_set_controller.h"
#include "look/kit.h"

namespace economy {

using namespace engine;
using core::Tr;

RewardContainer& AddRewardContainer(GameObject& grid, bool grandPrize) {
  auto& cell = look::Panel(grid, Item(0, 122), look::Tile(grandPrize ? look::Ice : look::Sand));
  cell.Object().Add<look::Entrance>(0.012f * static_cast<float>(grid.ChildCount()));
  auto& tile = cell.Object().Add<RewardContainer>();

  tile.TodayMask = look::Panel(cell, Fill(-3), {look::Gold, 20, look::Outline, look::Ink});
  tile.TodayMask->Object().Add<look::Breathing>(0.05f);
  look::Sparkles(*tile.TodayMask, Fill(), {44, 50}, look::Paper);
  if (grandPrize) look::Sparkles(cell, Fill(), {44, 50});
  tile.DayText = look::Label(cell, TopBand(5, 26, 4), look::Caption().Sized(19));
  tile.Reward = AddWidget<RewardView>(cell, BottomBand(7, 84, 4));
  tile.BackgroundOk = look::Panel(cell, Fill(), look::Tile(look::Paper.Faded(0.6f)));
  tile.Check = look::Icon(cell, Centered({68, 68}, {0, 4}), "icons/check");
  return tile;
}

void BuildDailyReward(Scene& scene) {
  const auto screen = look::Screen(scene, "DailyReward");
  screen.Sky.PlanetSize = 0;
  auto& calendar = screen.Root.Add<DailyRewardScript>();
  look::BackButton(screen.Body, HANDLER(calendar, CloseAction));
  look::ScreenTitle(screen.Body, Tr("DailyRewardsHeader"));

  auto& page = Group(screen.Body, Fill({look::Margin, 136, look::Margin, 36}), Column(22));
  auto& sheet = look::Panel(page, Grow(), look::Card(), Column(4, {0, 0, 0, 10}));
  auto& band =
      look::Panel(sheet, Item(0, 88), {look::Red, 26, look::Outline, look::Ink}, Row(look::Gap, {28, 6, 20, 0}));
  for (const float x : {-40.f, 40.f}) look::Panel(band, At(anchor::Top, {x, -18}, {20, 46}), look::Pill(look::Paper));
  calendar.MonthText = look::Label(band, Grow(), look::Heading().In(look::Paper).Left().OneLine());
  calendar.DaysLeftText = look::Tag(band, Item(Fit, Fit), look::Plain).Text;
  calendar.Content = AddWidget<ScrollView>(sheet, Grow(), Grid(6, 8, {16, 12}));

  look::Label(page, Item(), look::Body().Sized(27).In(look::Ice), Tr("DailyRewardsBottom"));
  calendar.ClaimButton =
      look::Button(page, Item(420, 108), look::Loud, HANDLER(calendar, ClaimAction), Tr("DailyRewardsClaim"));
  calendar.ClaimButton->Object().Add<look::Breathing>();
  calendar.NextRewardIn = look::Panel(page, Item(420, 108), look::Slot(), Column(4, {16, 0}, Align::Center));
  look::Label(*calendar.NextRewardIn, Item(), look::Caption().In(look::Mist), Tr("DailyRewardsNextRewardIn"));
  calendar.NextRewardInTimer = look::Label(*calendar.NextRewardIn, Item(), look::Number().Sized(44).In(look::Paper));
  calendar.ModalSet = frontend::AddModalSet(scene, "ModalSetDailyRewards");
}

}  // namespace economy
