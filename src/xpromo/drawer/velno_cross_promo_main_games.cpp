/*
 * Fills the slots of a fold-out with promoted games, and passes presses on to the module, the
 * drawer and analytics.
 */
#include "xpromo/drawer/velno_cross_promo_main_games.h"

#include "xpromo/drawer/velno_cross_promo_main.h"
#include "xpromo/module/velno_cross_promo.h"

namespace xpromo {

void VelnoCrossPromo_Main_Games::Show(const PromoGames& promoted) {
  for (std::size_t slot = 0; slot < games.size(); ++slot) {
    Game& game = games[slot];
    game.button->SetActive(slot < promoted.size());
    if (slot >= promoted.size()) continue;
    // A copy, so a later press reports the game that this slot shows.
    game.gameData = promoted[slot]->gameData;
    game.video->Show(game.gameData);
  }
}

void VelnoCrossPromo_Main_Games::OnClickGame(int slot) {
  const PromoGameData& game = games[slot].gameData;
  Module().OnClickedGame(game);
  // This toggles: pressed while folded out, the drawer folds in.
  mainView->OnClickFoldOut();
  Module().Fire(Module().crosspromo_drawer_clicked, game.androidBundleId);
}

void VelnoCrossPromo_Main_Games::OnClickMore() {
  Module().OnClickedMoreGames();
  mainView->HideNotification();
  mainView->OnClickFoldOut();
  Module().Fire(Module().crosspromo_drawer_moregamesclicked);
}

}  // namespace xpromo
