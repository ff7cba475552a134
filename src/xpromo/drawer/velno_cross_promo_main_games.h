// What folds out of one of the drawer's windows: its game slots, and the key to the more-games list.
#pragma once

#include "xpromo/views/promo_video.h"

namespace xpromo {

class VelnoCrossPromo_Main;

class VelnoCrossPromo_Main_Games : public engine::Component {
 public:
  struct Game {
    engine::Ref<engine::GameObject> button;
    engine::Ref<PromoVideo> video;
    PromoGameData gameData;
  };

  // Hides the slots that are left over.
  void Show(const PromoGames& promoted);
  void OnClickGame(int slot);
  void OnClickMore();

  engine::Ref<VelnoCrossPromo_Main> mainView;
  std::vector<Game> games;
};

}  // namespace xpromo
