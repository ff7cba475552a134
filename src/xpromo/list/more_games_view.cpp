/*
 * Lays out the more-games list: a sky over the whole canvas, and within the safe zone a top bar
 * and a scrolling column of games, links and version text. The rows are not built here;
 * `AddMoreGames` leaves a `rowTemplate` that builds one into an object it is given. The builders
 * store references to their widgets in the list or the row, which work through them later.
 * Slideshows and the entrance are animator states.
 */
#include "xpromo/list/more_games_view.h"

#include "engine/ui/widget_tweens.h"
#include "xpromo/canvas/button_hit_zone.h"
#include "xpromo/views/promo_video.h"
#include "xpromo/views/view_kit.h"

namespace xpromo {
namespace {

using namespace engine;
using ListRow = VelnoCrossPromo_MoreGames_Template;

const Vec2 CellSize{672, 410};
constexpr float TopBarHeight = 128;
constexpr float LinksHeight = 116;
constexpr float SlideSeconds = 1.8f;

// Each turn lays the next picture on top, transparent, and fades it in over the last one, which
// stays opaque beneath. The order is 1, 2, 3, 0, so a round ends with the picture that the
// slideshow starts with and the loop has no jump. A round takes 4 * (1.8 + 0.35) = 8.6 seconds.
Tween TurnSlides(const ListRow& row) {
  Tween turns = Sequence();
  for (int turn = 1; turn <= ScreenshotCount; ++turn) {
    Image& next = *row.screenshots[turn % ScreenshotCount];
    turns.Wait(SlideSeconds).Call([&next] {
      next.Alpha = 0;
      next.Object().SetAsLastSibling();
    });
    turns.Then(FadeTo(next, 1, 0.35f));
  }
  return turns.Loop().RealTime();
}

void AddSlideshow(GameObject& pictures, ListRow& row) {
  Shape& slideshow = look::Panel(pictures, {anchor::TopRight, anchor::BottomRight, anchor::Right}, {look::Ink});
  row.screenshotSlideshowRect = slideshow;
  for (auto& screenshot : row.screenshots) {
    screenshot = look::Icon(slideshow, Fill({5, 0, 0, 0}), {});
    screenshot->Scales = Scaling::Cover;
  }

  auto& animator = slideshow.Object().Add<Animator>();
  // Restores the start after a stop in mid-fade: all pictures opaque, the first on top. The work
  // is done on entering the state, and the empty sequence leaves nothing to play.
  const auto rewind = [&row] {
    for (const auto& screenshot : row.screenshots) screenshot->Alpha = 1;
    row.screenshots[0]->Object().SetAsLastSibling();
    return Sequence();
  };
  // Run once by hand, as the last picture added would otherwise lie on top.
  rewind();
  animator.AddState("Still", rewind);
  animator.AddState("Turning", [&row] { return TurnSlides(row); });
  animator.When("Active", 0, "Still");
  animator.When("Active", 1, "Turning");
  row.screenshotSlideshow = animator;
}

void BuildRow(GameObject& object, VelnoCrossPromo_MoreGames& list, const ViewKit& kit) {
  auto& row = object.Add<ListRow>();
  row.rootRect = object.Add<Widget>(Item(0, CellSize.y));
  look::Key& card = kit.CardKey(object, Fill(), HANDLER(list, OnClickGame, Ref(row)));
  // The 100 at the bottom leaves room for the strip below, which takes up 12 + 78 = 90.
  row.banner = kit.Framed(card, Fill({14, 14, 14, 100}), DefaultBanner);
  AddSlideshow(*row.banner, row);

  auto& sway = object.Add<VelnoCrossPromo_MoreGames_IconOffset>();
  sway.root = Group(card, At(anchor::BottomLeft, {26, -16}, {120, 120}));
  sway.target = Group(*sway.root);
  row.icon = kit.Framed(*sway.target, Fill(), DefaultIcon);

  // The icon ends at 26 + 120 = 146, so a padding of 164 keeps the label 18 clear of it.
  Widget& strip = Group(card, BottomBand(12, 78), Row(12, {164, 0, 22, 0}));
  row.label = kit.Label(strip, Grow(), look::Subheading().Left());
  kit.PlayMark(strip, Item(68, 68));
}

void AddTopBar(GameObject& body, VelnoCrossPromo_MoreGames& list, const ViewKit& kit) {
  list.defaultTopBar =
      kit.Label(body, TopBand(look::Margin, 76, 120), look::Banner().OneLine(), ColorType::logo, "PromoMoreGames");
  // Starts without a picture. At 128 - 24 = 104 high and 12 down, it leaves 12 free above and
  // below within the bar.
  list.topBar = look::Icon(body, TopBand(12, TopBarHeight - 24, 124), {});
  look::BackButton(body, HANDLER(list, OnClickClose)).Object().Add<ButtonHitZone>(132.f, 128.f);
}

Widget& AddNoConnection(GameObject& column, const ViewKit& kit) {
  Widget& page = Group(column, Item(CellSize.x), Column(0, {}, Align::Center));
  Shape& card = kit.Card(page, Item(), Column(24, {36, 36, 36, 44}));
  card.Object().Add<look::Entrance>();
  look::Icon(card, Item(0, 340), "scenes/no_connection");
  kit.Label(card, Item(), look::Heading(), ColorType::text, "PromoNoConnectionTitle");
  kit.Localize(look::Paragraph(card), "PromoNoConnectionText");
  return page;
}

void AddLinks(GameObject& column, VelnoCrossPromo_MoreGames& list, const ViewKit& kit) {
  kit.Label(column, Item(0, 40), look::Caption(), ColorType::logo, "PromoFollowUs");
  Widget& links = Group(column, Item(CellSize.x, LinksHeight), Row(12));
  const auto addLink = [&](Picture icon, const char* textKey, Handler handler) {
    kit.Localize(*look::TileButton(links, Grow(), std::move(icon), std::move(handler)).Label, textKey);
  };
  addLink("icons/friends", "SettingsCommunity", HANDLER(list, OnClickFacebook));
  addLink("xpromo/photos", "PromoPhotos", HANDLER(list, OnClickInstagram));
  addLink("icons/video", "SettingsVideos", HANDLER(list, OnClickYoutube));
  addLink("icons/bell", "SettingsNews", HANDLER(list, OnClickTwitter));
}

}  // namespace

VelnoCrossPromo_MoreGames& AddMoreGames(GameObject& canvas, const ViewKit& kit) {
  auto& list = AddWidget<VelnoCrossPromo_MoreGames>(canvas, Fill());
  list.translate = kit.Translator;
  list.CatchesTouches = true;
  AddWidget<look::Sky>(list, Fill()).PlanetAt = {0.96f, 0.03f};
  Widget& body = AddSafeZone(list);

  // Only the scrolling column hangs on the riser. The top bar is added to `body`, so it stays
  // still while the column moves in.
  Widget& riser = Group(body);
  auto& column = AddWidget<ScrollView>(riser, Fill({12, TopBarHeight, 12, 0}), Column(look::Gap, {0, 8, 0, 24}));
  list.scrollView = column;
  // The column stacks its children in the order they are added: games, the no-connection page,
  // links, version, test mark.
  list.gamesRoot = Group(column, Item(CellSize.x), Grid(1, look::Gap));
  list.defaultCellSize = CellSize;
  // `kit` is captured by copy because rows may be built after this function has returned, when the
  // caller's may be gone.
  list.rowTemplate = [&list, kit](GameObject& object) { BuildRow(object, list, kit); };
  list.noInternetRoot = AddNoConnection(column, kit);
  AddLinks(column, list, kit);
  list.versionLabel = look::Label(column, Item(), look::Small().In(look::Mist));
  list.testMark = look::Label(column, Item(), look::Small().In(look::Red), " TEST-MODE");
  AddTopBar(body, list, kit);

  list.menuAnimator = riser.Object().Add<Animator>();
  list.menuAnimator->AddState("MoveIn", [&riser] {
    // Set on each entry to the state, so the column starts 90 lower and rises however often the
    // list is opened.
    riser.Place.Offset.y = 90;
    return SlideTo(riser, {}, 0.35f, Ease::OutCubic).RealTime();
  });
  return list;
}

}  // namespace xpromo
