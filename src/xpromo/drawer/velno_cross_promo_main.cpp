/*
 * Runs the drawer: picks the window for the chosen corner, scales it, slides it in and out, and
 * times its folding. `ShowDrawer` must come before `Setup`, because `Setup` fills whichever window
 * is then active. While the drawer slides, `ShowOpenness` also shrinks the host's menu rectangle,
 * if one is set, working from its saved place. `Tick` counts down the two fold timers and folds in
 * when the pointer is released.
 */
#include "xpromo/drawer/velno_cross_promo_main.h"

#include "engine/ui/input.h"
#include "xpromo/canvas/canvas_scaler.h"
#include "xpromo/module/velno_cross_promo.h"

namespace xpromo {
namespace {

using namespace engine;

constexpr float FoldOutStartDelay = 0.3f;
constexpr float AutomaticFoldOutSeconds = 5;
constexpr float PressedFoldOutSeconds = 10;
// In portrait the window is scaled by this over the width of the safe zone.
constexpr float PortraitScaleWidth = 1300;
// At that scale, on a screen of the reference width, the art has the size that it was laid out in.
constexpr float ArtScale = Screen::ReferenceWidth / PortraitScaleWidth;

// True in the frame in which a running timer runs out.
bool RunsOut(float& timer) { return timer > 0 && (timer -= Time::Delta(Clock::Real)) <= 0; }

}  // namespace

void VelnoCrossPromo_Main::Start() {
  Module().orientationChanged.Subscribe(*this, [this] { SetupScale(); });
}

void VelnoCrossPromo_Main::ShowDrawer(float moveInDuration) {
  // The corner is settled first, since scaling and sliding work on the active window.
  SetCurrentPosition();
  SetupScale();
  Open(moveInDuration);
}

void VelnoCrossPromo_Main::Setup(const PromoGames& games, bool notificationActive, bool showStroke) {
  _activeMainWindow.notification->SetActive(notificationActive);
  _activeMainWindow.stroke->SetActive(showStroke);
  _activeMainWindow.games->Show(games);
  FoldIn();
  _foldOutStartDelay = FoldOutStartDelay;
  Module().Fire(Module().crosspromo_drawer_Shown, static_cast<int>(games.size()));
}

void VelnoCrossPromo_Main::HideDrawer(float moveOutDuration) {
  Close(moveOutDuration);
  Module().Fire(Module().crosspromo_drawer_closed);
}

void VelnoCrossPromo_Main::SetOverrideMenuRect(Ref<Widget> rect) {
  // The old rectangle is put back before the new one's place is saved. So setting the same one
  // again saves the host's own place, not the shrunken one.
  if (_overrideMenuRect) _overrideMenuRect->Place = _overridePlace;
  _overrideMenuRect = rect;
  if (rect) _overridePlace = rect->Place;
}

void VelnoCrossPromo_Main::SetCurrentPosition() {
  for (const MainWindow& window : mainWindows) {
    window.rect->SetActive(window.position == position);
    if (window.position == position) _activeMainWindow = window;
  }
}

void VelnoCrossPromo_Main::SetupScale() {
  const Rect safeZone = Box();
  // Undoes the push before measuring; otherwise the scale would come from a height that the drawer
  // itself has reduced.
  if (_overrideMenuRect) _overrideMenuRect->Place = _overridePlace;
  _overrideScale = _overrideMenuRect ? _overrideMenuRect->Box().Height() / safeZone.Height() : 1;

  // In portrait `PortraitScaleWidth` cancels out, which leaves the reference width over the safe
  // zone's. A zone 1300 wide gets the same scale as landscape.
  const float scale = ArtScale * (IsLandscape() ? 1 : PortraitScaleWidth / safeZone.Width());
  _activeMainWindow.art->Object().SetScale(scale);
  _activeMainWindow.rect->Place.Size = _activeMainWindow.art->Place.Size * scale;
  if (IsActive() && !IsIntransition()) ShowOpenness(1);
}

// For a window 190 high at the bottom, with the safe zone ending 60 above the canvas's edge, this
// is 250.
float VelnoCrossPromo_Main::Reach() {
  const Rect canvas = Module().canvasScaler->Box(), safeZone = Box();
  const float inset = IsAtBottom() ? canvas.Max.y - safeZone.Max.y : safeZone.Min.y - canvas.Min.y;
  return _activeMainWindow.rect->Place.Size.y + inset;
}

void VelnoCrossPromo_Main::ShowOpenness(float openness) {
  const float progress = Eased(transitionCurve, openness);
  const float outwards = IsAtBottom() ? 1 : -1;
  const float reach = _overrideScale * Reach();
  // The drawer travels twice its reach while the host moves once. With a reach of 200 and a
  // progress of 0.5, the drawer is still 200 out and the host has already given up 100.
  _activeMainWindow.rect->Place.Offset.y = outwards * 2 * reach * (1 - progress);
  if (!_overrideMenuRect) return;

  // Only the host's edge beside the drawer moves.
  const float push = reach * progress;
  Placement& place = _overrideMenuRect->Place = _overridePlace;
  place.Size.y -= push;
  // Makes up for the pivot so that the far edge stays put. At the bottom, with a pivot of 0.5 and
  // a push of 200, the height loses 200 and the offset 100: the top edge keeps its place.
  place.Offset.y += push * (IsAtBottom() ? -place.Pivot.y : 1 - place.Pivot.y);
}

void VelnoCrossPromo_Main::Tick() {
  if (RunsOut(_foldOutStartDelay) && !IsFoldedOut()) {
    OnClickFoldOut();
    // Must follow the call, which sets the longer time of a press.
    _foldOutTimer = AutomaticFoldOutSeconds;
  }
  PromoView::Tick();
  if (RunsOut(_foldOutTimer) || (Input::WentUp() && Time::FrameNumber() != _pressedInFrame)) FoldIn();
}

void VelnoCrossPromo_Main::OnClickFoldOut() {
  _foldOutTimer = PressedFoldOutSeconds;
  _pressedInFrame = Time::FrameNumber();
  _activeMainWindow.foldoutAnimator->SetInteger("Active", !IsFoldedOut());
}

// A timer at 0 counts as stopped, so it does not run out again.
void VelnoCrossPromo_Main::FoldIn() {
  _foldOutTimer = 0;
  _activeMainWindow.foldoutAnimator->SetInteger("Active", 0);
}

}  // namespace xpromo
