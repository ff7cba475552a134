// One row of the more-games list, and the sway of its icon.
#pragma once

#include <optional>

#include "engine/scene/animator.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "xpromo/content/promo_data.h"

namespace xpromo {

class VelnoCrossPromo_MoreGames_Template : public engine::Component {
 public:
  // Names the game over the default pictures. A row without a game is hidden.
  void Show(std::shared_ptr<PromoGame> shown);
  void ShowDefaultPictures();
  // The slideshow shows only when all its screenshots can.
  void LoadPictures();
  void StartSlideshow();

  std::shared_ptr<PromoGame> game;
  engine::Ref<engine::Widget> rootRect, screenshotSlideshowRect;
  engine::Ref<engine::Image> banner, icon;
  std::array<engine::Ref<engine::Image>, ScreenshotCount> screenshots;
  engine::Ref<engine::Text> label;
  // Turns while its parameter "Active" is 1.
  engine::Ref<engine::Animator> screenshotSlideshow;
};

// Lets `target`, which fills `root`, lag a little behind it while the list scrolls.
class VelnoCrossPromo_MoreGames_IconOffset : public engine::Component {
 public:
  engine::Ref<engine::Widget> root, target;

 private:
  void OnEnable() override { _lastPos.reset(); }
  void LateUpdate() override;

  std::optional<engine::Vec2> _lastPos;
};

}  // namespace xpromo
