/*
 * Builds the calendar screen and its day tiles. BuildDailyReward lays out the fixed parts and
 * leaves two empty holders, one for the ordinary days and one for the month's last; the script
 * fills them through AddRewardContainer and AddGrandPrize. Both of those end in FillTile, so the
 * two sorts of tile offer the script the same parts and SetupView need not tell them apart.
 */
#include "core/text/i18n_manager.h"
#include "economy/daily/daily_reward_script.h"
#include "frontend/modals/modal_set_controller.h"
#include "look/kit.h"

namespace economy {

using namespace engine;
using core::Tr;

namespace {

// Parts are added from back to front: today's gold frame behind the text and the reward, then the
// pale cover that fades a claimed day, and the check mark last so that the cover does not dim it.
RewardContainer& FillTile(Widget& cell, float rewardHeight, float delay) {
  cell.Object().Add<look::Entrance>(delay);
  auto& tile = cell.Object().Add<RewardContainer>();
  // The negative inset lets the frame reach 3 units beyond the cell on each side, which makes it
  // show as a border around it.
  tile.TodayMask = look::Panel(cell, Fill(-3), {look::Gold, 20, look::Outline, look::Ink});
  tile.TodayMask->Object().Add<look::Breathing>(0.03f);
  look::Sparkles(*tile.TodayMask, Fill(), {44, 50}, look::Paper);
  tile.DayText = look::Label(cell, TopBand(5, 26, 4), look::Caption().Sized(19));
  tile.Reward = AddWidget<RewardView>(cell, BottomBand(7, rewardHeight, 4));
  tile.BackgroundOk = look::Panel(cell, Fill(), look::Tile(look::Paper.Faded(0.6f)));
  tile.Check = look::Icon(cell, Centered({68, 68}, {0, 4}), "icons/check");
  return tile;
}

}  // namespace

RewardContainer& AddRewardContainer(GameObject& grid) {
  auto& cell = look::Panel(grid, Item(0, 122), look::Tile());
  // The count includes the cell just added, so the first tile waits 0.012 and the thirtieth 0.36.
  // That stays below the grand prize's 0.4, which therefore enters last even in a month of 31
  // days.
  return FillTile(cell, 84, 0.012f * static_cast<float>(grid.ChildCount()));
}

RewardContainer& AddGrandPrize(GameObject& holder) {
  auto& cell = look::Panel(holder, Fill(), look::Tile(look::Ice));
  auto& inside = Group(cell, Fill(5));
  // The rays are 760 across, far larger than the tile, and would spill over its neighbours
  // unclipped.
  inside.ClipsChildren = true;
  look::Rays(inside, Centered({760, 760}), look::Teal.Faded(0.35f));
  RewardContainer& tile = FillTile(cell, 104, 0.4f);
  // One gift on each side, mirrored: at -190 turned by -10, and at 190 turned by 10.
  for (const float side : {-1.f, 1.f}) {
    auto& gift = look::Icon(cell, Centered({96, 96}, {side * 190, 6}), "icons/gift");
    gift.Rotation = side * 10;
    gift.Object().Add<look::Bobbing>(Vec2(0, -8));
  }
  look::Sparkles(cell, Fill(), {290, 50});
  return tile;
}

void BuildDailyReward(Scene& scene) {
  const auto screen = look::Screen(scene, "DailyReward");
  screen.Sky.PlanetSize = 0;
  auto& calendar = screen.Root.Add<DailyRewardScript>();
  look::BackButton(screen.Body, HANDLER(calendar, CloseAction));
  look::ScreenTitle(screen.Body, Tr("DailyRewardsHeader"));

  auto& page = Group(screen.Body, Fill({look::Margin, 128, look::Margin, 28}), Column(20, {}, Align::Center));
  auto& sheet = look::Panel(page, Item(), look::Card(), Column());
  auto& band =
      look::Panel(sheet, Item(0, 88), {look::Red, 26, look::Outline, look::Ink}, Row(look::Gap, {28, 6, 20, 0}));
  for (const float x : {-40.f, 40.f}) look::Panel(band, At(anchor::Top, {x, -18}, {20, 46}), look::Pill(look::Paper));
  calendar.MonthText = look::Label(band, Grow(), look::Heading().In(look::Paper).Left().OneLine());
  calendar.DaysLeftText = look::Tag(band, Item(Fit, Fit), look::Plain).Text;
  auto& days = Group(sheet, Item(), Column(8, look::Gap));
  // Six tiles to a row, with the last day kept out: a month of 31 days puts 30 here, five full
  // rows, and one of 28 puts 27, leaving three in the fifth row.
  calendar.Content = Group(days, Item(), Grid(6, 8));
  calendar.GrandPrize = Group(days, Item(0, 142));

  look::Label(page, Item(), look::Body().Sized(27).In(look::Ice), Tr("DailyRewardsBottom"));
  calendar.ClaimButton =
      look::Button(page, Item(420, 108), look::Loud, HANDLER(calendar, ClaimAction), Tr("DailyRewardsClaim"));
  calendar.ClaimButton->Object().Add<look::Breathing>();
  // Has the same 420 by 108 as the claim key, because FillRewards shows one in place of the other.
  calendar.NextRewardIn = look::Panel(page, Item(420, 108), look::Slot(), Column(4, {16, 0}, Align::Center));
  look::Label(*calendar.NextRewardIn, Item(), look::Caption().In(look::Mist), Tr("DailyRewardsNextRewardIn"));
  calendar.NextRewardInTimer = look::Label(*calendar.NextRewardIn, Item(), look::Number().Sized(44).In(look::Paper));
  // ClaimAction shows the claimed reward through this set, so it has to exist before the key can
  // be used.
  calendar.ModalSet = frontend::AddModalSet(scene, "ModalSetDailyRewards");
}

}  // namespace economy
