/*
 * Compares the window's shape with the reference on each update and, only when the verdict flips,
 * resizes the widget and sets the cameras' fields of view.
 */
#include "frontend/helpers/aspect_ratio_script.h"

#include "core/tuning/constants.h"
#include "engine/render/camera.h"
#include "engine/ui/screen.h"
#include "engine/ui/widget.h"

namespace frontend {

using namespace engine;

namespace {

// Of the reference shape, 9:16.
constexpr float TallBelowShare = 0.9f;

bool IsScreenTall() {
  const Vec2 size = Screen::Size();
  // With a 9:16 reference the limit is about 0.506: 1080 by 1920 (0.5625) is not tall, 1080 by
  // 2340 (0.46) is.
  return size.x / size.y < TallBelowShare * Screen::ReferenceWidth / Screen::ReferenceHeight;
}

}  // namespace

void AspectRatioScript::Update() {
  const bool tall = IsScreenTall();
  // Empty before the first call, and so unequal to either answer: the pass from Awake is sure to
  // apply the layout.
  if (std::exchange(_tall, tall) == tall) return;
  Object().Get<Widget>()->Place.Size.y = tall ? -2 * TopBottomOffset : 0;

  const auto fit = [tall](VirtualCamera* camera, float normal, float onTall) {
    if (camera) camera->FieldOfView = tall ? onTall : normal;
  };
  using C = core::Constants;
  fit(HomeWarehouse.Get(), C::CAMERA_FOV_HOME_WAREHOUSE_NORMAL, C::CAMERA_FOV_HOME_WAREHOUSE_IPHONE_X);
  fit(HomeHangar.Get(), C::CAMERA_FOV_HOME_HANGAR_NORMAL, C::CAMERA_FOV_HOME_HANGAR_IPHONE_X);
  fit(HomeFight.Get(), C::CAMERA_FOV_HOME_FIGHT_NORMAL, C::CAMERA_FOV_HOME_FIGHT_IPHONE_X);
}

}  // namespace frontend
