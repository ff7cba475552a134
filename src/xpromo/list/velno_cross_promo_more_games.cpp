/*
 * Fills the list at each opening and fits it to the window. MoveIn hands the games to a pool of
 * rows that grows but does not shrink, then two routines load the pictures and start the
 * slideshows row by row. SetupDimension sizes the grid and its rows, at each opening and whenever
 * the module raises orientationChanged. Disabling the list puts the default pictures back, so the
 * next opening loads them anew.
 */
#include "xpromo/list/velno_cross_promo_more_games.h"

#include "look/kit.h"
#include "xpromo/canvas/canvas_scaler.h"
#include "xpromo/module/velno_cross_promo.h"

namespace xpromo {
namespace {

using namespace engine;

constexpr Wait RowStep{0.2f, Clock::Real};
// Shares of the list's width and of a cell's.
constexpr float LandscapeCellShare = 0.49f;
constexpr float LandscapeSlideshowShare = 0.5f;
constexpr float PortraitSlideshowShare = 0.49f;
// Of the list's height, which puts the links near the bottom of the screen.
constexpr float NoInternetShare = 0.7f;

}  // namespace

void VelnoCrossPromo_MoreGames::Start() {
  Module().orientationChanged.Subscribe(*this, [this] { SetupDimension(); });
}

// ShowRows comes before SetupDimension, which sizes what is in _activeGames: a row made after it
// would keep the template's size until the window next changes.
void VelnoCrossPromo_MoreGames::MoveIn(float seconds, const PromoGames& games) {
  Open(seconds);
  menuAnimator->PlayState("MoveIn");
  ShowTopBar();
  ShowRows(games);
  gamesRoot->SetActive(!games.empty());
  noInternetRoot->SetActive(games.empty());
  SetupDimension();
  scrollView->SetOffset(0);
  versionLabel->Value = VelnoCrossPromo::GetVersion();
  testMark->SetActive(Module().testCrossPromo);
  Module().Fire(Module().crosspromo_moregames_shown);
}

void VelnoCrossPromo_MoreGames::ShowTopBar() {
  topBar->Source = Module().moreGamesTopBannerAvailable ? Module().GetImage(Module().moreGamesTopBanner) : Picture();
  // Tests the picture and not the flag, as GetImage can come back empty even for a banner marked
  // available.
  defaultTopBar->SetActive(!topBar->Source);
}

// Rows are reused: with five rows and three games, the last two get null and hide.
void VelnoCrossPromo_MoreGames::ShowRows(const PromoGames& games) {
  while (_activeGames.size() < games.size()) {
    _activeGames.emplace_back(Instantiate(rowTemplate, *gamesRoot).Get<VelnoCrossPromo_MoreGames_Template>());
  }
  for (std::size_t i = 0; i < _activeGames.size(); ++i) _activeGames[i]->Show(i < games.size() ? games[i] : nullptr);
  // A routine left from the former opening may count to more rows than now have a game, and
  // LoadPictures dereferences the row's game.
  StopAllRoutines();
  StartRoutine(LoadPictures(games.size()));
  StartRoutine(StartSlideshows(games.size()));
}

Routine VelnoCrossPromo_MoreGames::LoadPictures(std::size_t rows) {
  for (std::size_t i = 0; i < rows; ++i) {
    _activeGames[i]->LoadPictures();
    co_await RowStep;
  }
}

Routine VelnoCrossPromo_MoreGames::StartSlideshows(std::size_t rows) {
  while (IsIntransition()) co_await NextFrame;
  for (std::size_t i = 0; i < rows; ++i) {
    // Waiting before each start keeps this routine behind LoadPictures, which reaches row i after
    // i steps against i + 1 here. A row whose pictures are not in yet would be passed over for
    // good.
    co_await RowStep;
    _activeGames[i]->StartSlideshow();
  }
}

void VelnoCrossPromo_MoreGames::SetupDimension() {
  const bool landscape = IsLandscape();
  const int columns = landscape ? 2 : 1;
  const float width = landscape ? LandscapeCellShare * scrollView->Box().Width() : defaultCellSize.x;
  noInternetRoot->Place.Size.y = NoInternetShare * scrollView->Box().Height();
  gamesRoot->Layout.Columns = columns;
  // Between n cells lie n - 1 gaps: two cells of 490 with a gap of 20 take 2 * 510 - 20 = 1000.
  gamesRoot->Place.Size.x = columns * (width + gamesRoot->Layout.Gap) - gamesRoot->Layout.Gap;
  for (const auto& row : _activeGames) {
    // Keeps the proportions of defaultCellSize: a default of 700 by 350 gives a cell 490 wide a
    // height of 245.
    row->rootRect->Place.Size.y = width * defaultCellSize.y / defaultCellSize.x;
    row->screenshotSlideshowRect->Place.Size.x = width * (landscape ? LandscapeSlideshowShare : PortraitSlideshowShare);
  }
}

void VelnoCrossPromo_MoreGames::Deactivate() {
  for (const auto& row : _activeGames) {
    if (row) row->ShowDefaultPictures();
  }
}

// The row must have a game. Show hides a row without one, so a click comes from a filled row.
void VelnoCrossPromo_MoreGames::OnClickGame(Ref<VelnoCrossPromo_MoreGames_Template> row) {
  const PromoGameData& game = row->game->gameData;
  Module().OnClickedGame(game);
  Module().Fire(Module().crosspromo_moregames_clicked, game.androidBundleId);
}

void VelnoCrossPromo_MoreGames::OnClickClose() {
  Close();
  Module().Fire(Module().crosspromo_moregames_closed);
}

void VelnoCrossPromo_MoreGames::OnClickFacebook() { Follow(Module().ShowFacebook()); }
void VelnoCrossPromo_MoreGames::OnClickInstagram() { Follow(Module().ShowInstagram()); }
void VelnoCrossPromo_MoreGames::OnClickYoutube() { Follow(Module().ShowYoutube()); }
void VelnoCrossPromo_MoreGames::OnClickTwitter() { Follow(Module().ShowTwitter()); }

void VelnoCrossPromo_MoreGames::Follow(bool opened) {
  if (!opened) look::Note(Object(), translate("LinkNotOpenedText"));
}

}  // namespace xpromo
