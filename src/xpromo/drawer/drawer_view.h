// The drawer's layout: one window for each corner.
#pragma once

#include "xpromo/drawer/velno_cross_promo_main.h"

namespace xpromo {

struct ViewKit;

VelnoCrossPromo_Main& AddDrawer(engine::GameObject& safeZone, const ViewKit& kit);

}  // namespace xpromo
