// The drawer: a tab that slides into a corner of the screen, and folds out to the videos of up to two promoted games
// and a key to the more-games list. It folds out once by itself.
#pragma once

#include "engine/scene/animator.h"
#include "engine/tween/ease.h"
#include "xpromo/drawer/velno_cross_promo_main_games.h"
#include "xpromo/views/promo_view.h"

namespace xpromo {

enum class Position { topLeft = 0, topRight = 1, bottomLeft = 2, bottomRight = 3 };

// The drawer as it looks in one corner.
struct MainWindow {
  Position position = Position::bottomLeft;
  // Slides, and is as large as the scaled `art` in it.
  engine::Ref<engine::Widget> rect, art;
  engine::Ref<engine::GameObject> notification, stroke;
  // Folded out while its parameter "Active" is 1.
  engine::Ref<engine::Animator> foldoutAnimator;
  engine::Ref<VelnoCrossPromo_Main_Games> games;
};

class VelnoCrossPromo_Main : public PromoView {
 public:
  using PromoView::PromoView;

  // `Setup` must follow.
  void ShowDrawer(float moveInDuration);
  void Setup(const PromoGames& games, bool notificationActive, bool showStroke);
  void HideDrawer(float moveOutDuration);
  void Tick() override;
  void SetOverrideMenuRect(engine::Ref<engine::Widget> rect);

  // Folds out or in. The next release of the pointer, anywhere, folds in.
  void OnClickFoldOut();
  void HideNotification() { _activeMainWindow.notification->SetActive(false); }
  bool IsFoldedOut() const { return _activeMainWindow.foldoutAnimator->GetInteger("Active") == 1; }

  // Takes effect when the drawer is next shown.
  Position position = Position::bottomLeft;
  engine::Ease transitionCurve = engine::Ease::OutCubic;
  std::vector<MainWindow> mainWindows;

 private:
  void Start() override;
  void ShowOpenness(float openness) override;

  void SetCurrentPosition();
  void SetupScale();
  bool IsAtBottom() const { return _activeMainWindow.position >= Position::bottomLeft; }
  // How far the drawer reaches in from the edge of the screen.
  float Reach();
  void FoldIn();

  MainWindow _activeMainWindow;
  engine::Ref<engine::Widget> _overrideMenuRect;
  // Where the host had put it.
  engine::Placement _overridePlace;
  float _overrideScale = 1;
  float _foldOutStartDelay = 0;
  float _foldOutTimer = 0;
  // The release of that frame is the press itself.
  long _pressedInFrame = 0;
};

}  // namespace xpromo
