// The layouts of the single-game panel and of the full-screen promotion.
#pragma once

#include "xpromo/views/velno_cross_promo_full_screen_promo.h"
#include "xpromo/views/velno_cross_promo_single.h"

namespace xpromo {

struct ViewKit;

VelnoCrossPromo_Single& AddSinglePanel(engine::GameObject& safeZone, const ViewKit& kit);
VelnoCrossPromo_FullScreenPromo& AddFullScreenPromo(engine::GameObject& canvas, const ViewKit& kit);

}  // namespace xpromo
