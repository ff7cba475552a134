// The more-games list: every promoted game with its pictures, and the maker's social pages, on a whole screen. Without
// games it shows its no-connection page.
#pragma once

#include "engine/ui/scroll_view.h"
#include "xpromo/list/velno_cross_promo_more_games_template.h"
#include "xpromo/module/promo_module_template.h"
#include "xpromo/views/promo_view.h"

namespace xpromo {

class VelnoCrossPromo_MoreGames : public PromoView {
 public:
  using PromoView::PromoView;

  void MoveIn(float seconds, const PromoGames& games);

  void OnClickGame(engine::Ref<VelnoCrossPromo_MoreGames_Template> row);
  void OnClickClose();
  void OnClickFacebook();
  void OnClickInstagram();
  void OnClickYoutube();
  void OnClickTwitter();

  engine::Ref<engine::ScrollView> scrollView;
  // The grid of rows, and what shows in its place.
  engine::Ref<engine::Widget> gamesRoot, noInternetRoot;
  // Makes one row.
  engine::Template rowTemplate;
  engine::Vec2 defaultCellSize;
  // The server's banner, and the title that shows without one.
  engine::Ref<engine::Image> topBar;
  engine::Ref<engine::GameObject> defaultTopBar;
  engine::Ref<engine::Text> versionLabel;
  engine::Ref<engine::GameObject> testMark;
  // Has the state "MoveIn".
  engine::Ref<engine::Animator> menuAnimator;
  // The text of a note.
  Translate translate;

 private:
  void Start() override;
  void OnDisable() override { Deactivate(); }
  // A social page: says so when nothing opens it.
  void Follow(bool opened);

  void ShowRows(const PromoGames& games);
  void ShowTopBar();
  void SetupDimension();
  // Each goes row by row: no frame decodes all the pictures, and the slideshows do not turn in step.
  engine::Routine LoadPictures(std::size_t rows);
  engine::Routine StartSlideshows(std::size_t rows);
  // Lets go of the pictures.
  void Deactivate();

  std::vector<engine::Ref<VelnoCrossPromo_MoreGames_Template>> _activeGames;
};

}  // namespace xpromo
