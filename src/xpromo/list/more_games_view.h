// The layout of the more-games list and of its rows.
#pragma once

#include "xpromo/list/velno_cross_promo_more_games.h"

namespace xpromo {

struct ViewKit;

VelnoCrossPromo_MoreGames& AddMoreGames(engine::GameObject& canvas, const ViewKit& kit);

}  // namespace xpromo
