/*
 * Fills one row in three steps and moves its icon against the scrolling. Show binds the game and
 * resets the row, LoadPictures then puts in what is on the device, and StartSlideshow sets the
 * screenshots turning if LoadPictures has revealed them. LoadPictures needs a game from Show.
 */
#include "xpromo/list/velno_cross_promo_more_games_template.h"

#include <algorithm>

#include "xpromo/module/velno_cross_promo.h"
#include "xpromo/views/promo_video.h"

namespace xpromo {
namespace {

using namespace engine;

constexpr float LongestLeadInWorldUnits = 0.1f;
constexpr float CatchUpPerSecond = 25;

}  // namespace

// Resets the pictures and the slideshow for a filled row too, since a reused row may still hold
// those of another game.
void VelnoCrossPromo_MoreGames_Template::Show(std::shared_ptr<PromoGame> shown) {
  game = std::move(shown);
  SetActive(game != nullptr);
  if (game) label->Value = game->gameData.appName;
  ShowDefaultPictures();
  screenshotSlideshow->SetInteger("Active", 0);
  screenshotSlideshowRect->SetActive(false);
}

void VelnoCrossPromo_MoreGames_Template::ShowDefaultPictures() {
  banner->Source = DefaultBanner;
  icon->Source = DefaultIcon;
  for (const auto& screenshot : screenshots) screenshot->Source = {};
}

void VelnoCrossPromo_MoreGames_Template::LoadPictures() {
  const PromoGameData& data = game->gameData;
  Module().GetSprite(data.bannerImage, *banner);
  Module().GetSprite(data.iconImage, *icon);
  for (int i = 0; i < ScreenshotCount; ++i) {
    if (game->screenshotAvailable[i]) Module().GetSprite(data.screenshots[i], *screenshots[i]);
    // Show has emptied the screenshots, so an empty one here is either not available or could not
    // be shown. The first such one leaves the whole slideshow hidden.
    if (!screenshots[i]->Source) return;
  }
  screenshotSlideshowRect->SetActive(true);
}

void VelnoCrossPromo_MoreGames_Template::StartSlideshow() {
  if (screenshotSlideshowRect->Object().IsActive()) screenshotSlideshow->SetInteger("Active", 1);
}

void VelnoCrossPromo_MoreGames_IconOffset::LateUpdate() {
  const Vec2 currentPos = root->Box().Center();
  // In the first frame after enabling there is no last position, so the movement is zero and the
  // icon does not jump.
  const Vec2 moved = currentPos - std::exchange(_lastPos, currentPos).value_or(currentPos);
  const float longestLead = LongestLeadInWorldUnits * Screen::WorldUnit();
  // Cuts the movement to longestLead and keeps its direction: with a limit of 10, a movement of 30
  // becomes 10 and one of 4 stays 4. The larger value as divisor also avoids dividing by zero when
  // the row stands still.
  const Vec2 lead = moved * (longestLead / std::max(glm::length(moved), longestLead));
  // Blends from the full lag to the lead by frame time: at 60 frames a second the share is 25 /
  // 60, about 0.42, and from 0.04 s on it is capped at 1.
  target->Place.Offset = glm::mix(-moved, lead, std::min(CatchUpPerSecond * Time::Delta(Clock::Real), 1.f));
}

}  // namespace xpromo
