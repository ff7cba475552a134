/*
 * Builds the store's widgets and wires their keys to StoreScript. BuildStore lays out the fixed
 * frame: header, notices, shelf titles and two empty containers, and sets the references
 * StoreScript works through. StoreScript later fills the containers with AddSoftCurrencyItem,
 * AddDeal and AddEmptyDeal. The first two return items that are still blank, which
 * ConfigureAsCurrencyType or SetupDeal must complete.
 */
#include "core/text/i18n_manager.h"
#include "economy/store/header_script.h"
#include "economy/store/store_items.h"
#include "frontend/modals/modal_set_controller.h"
#include "look/kit.h"

namespace economy {

using namespace engine;
using core::DealType;
using core::Tr;

namespace {

// Shared by open and bought deals, so a tile keeps its height when its deal is bought.
constexpr float DealHeight = 392;
constexpr float PriceHeight = 80;

// Starts out visible; StoreScript::Start hides both notices, and a shortage brings one back.
Widget& AddNotice(GameObject& list, Picture picture, std::string_view key) {
  auto& notice = look::Panel(list, Item(), look::Card(look::Red), Row(look::Gap, {20, 16}));
  notice.Object().Add<look::Entrance>();
  look::Icon(notice, Item(96, 96), std::move(picture)).Object().Add<look::Breathing>(0.08f);
  look::Label(notice, Grow(), look::Body().In(look::Paper).Left(), Tr(key));
  return notice;
}

// Returns the row, which has room on the right.
Widget& AddShelfTitle(GameObject& list, std::string_view key) {
  auto& row = Group(list, Item(0, 68), Row(look::Gap, {6, 0}));
  look::Label(row, Grow(), look::Banner().Sized(42).Left().OneLine(), Tr(key));
  return row;
}

// A coloured window with rays, for the goods to stand in.
Widget& AddWindow(GameObject& parent, Placement place, Color color) {
  auto& window = look::Panel(parent, place, look::Tile(color));
  auto& inside = Group(window, Fill(5));
  inside.ClipsChildren = true;
  look::Rays(inside, Centered({330, 330}), look::Paper.Faded(0.4f));
  return window;
}

// The label comes back empty for the caller to keep, since the price is known only when the item
// is set up.
Text& AddPriceKey(GameObject& parent, Placement place, look::KeyStyle style, Picture currency, Handler handler) {
  auto& key = AddWidget<look::Key>(parent, place, style, std::move(handler));
  key.AddIcon(std::move(currency));
  return key.AddLabel();
}

}  // namespace

SoftCurrencyItemScript& AddSoftCurrencyItem(GameObject& list) {
  auto& row = look::Panel(list, Item(0, 148), look::Card(), Row(20, {12, 12, 22, 12}));
  // The value grows by 0.06 with each child of the list, so rows added in one go do not all enter
  // alike.
  row.Object().Add<look::Entrance>(0.06f * static_cast<float>(list.ChildCount()));
  auto& item = row.Object().Add<SoftCurrencyItemScript>();
  item.SpriteImages = {"store/gold_1", "store/gold_2", "store/gold_3"};

  auto& window = AddWindow(row, Item(160, 0), look::Violet);
  // No picture yet: ConfigureAsCurrencyType picks one of the three above by the pack's ImageIndex.
  item.Image = look::Icon(window, Fill(4), {});
  look::Sparkles(window, Fill(), {56, 40}).Cloud.Style.Rate = 2;
  auto& words = Group(row, Grow(), Column(4, {}, Align::Center));
  item.NameText = look::Label(words, Item(), look::Caption().Left());
  item.AmountText = look::Label(words, Item(), look::Heading().Left().OneLine());
  item.CostText = AddPriceKey(row, Item(168, 88), look::Cool, "icons/diamond", HANDLER(item, ButtonAction));
  return item;
}

DealScript& AddDeal(GameObject& shelf, DealType type) {
  auto& tile = look::Panel(shelf, Item(0, DealHeight), look::Card(), Column(8, 12));
  tile.Object().Add<look::Entrance>(0.05f * static_cast<float>(shelf.ChildCount()));
  auto& deal = tile.Object().Add<DealScript>();

  // Blue is for diamonds, orange for gold and teal for a video, in line with the keys below.
  const Color color = type == DealType::hard ? look::Blue : type == DealType::soft ? look::Orange : look::Teal;
  deal.CardContainer = Group(AddWindow(tile, Grow(), color), Centered({164, 200}, {0, 4}));
  // The type's number goes into the second value, so deals of different types do not bob alike.
  deal.CardContainer->Object().Add<look::Bobbing>(Vec2(0, -8), 2 + 0.3f * static_cast<float>(type));
  deal.OwnerText = look::Label(tile, Item(0, 30), look::Caption());

  const Placement price = Item(0, PriceHeight);
  // Just one of Video and CostText is set here; SetupDeal tests each before it uses it.
  if (type == DealType::ad) {
    deal.Video = AddVideoButton(tile, price, HANDLER(deal, DefaultAction));
    deal.Video->ViewAdButton->Label->Value = Tr("FreeText");
  } else if (type == DealType::hard) {
    deal.CostText = AddPriceKey(tile, price, look::Cool, "icons/diamond", HANDLER(deal, DefaultAction));
  } else {
    deal.CostText = AddPriceKey(tile, price, look::Golden, "icons/gold", HANDLER(deal, DefaultAction));
  }
  return deal;
}

void AddEmptyDeal(GameObject& shelf) {
  auto& tile = look::Panel(shelf, Item(0, DealHeight), look::Slot(), Column(12, 12, Align::Center));
  look::Icon(tile, Item(72, 72), "glyphs/check", look::Indigo);
  look::Label(tile, Item(), look::Caption().In(look::Mist), Tr("CardPlaceholderEmpty"));
}

void BuildStore(Scene& scene) {
  const auto screen = look::Screen(scene, "Store");
  screen.Sky.PlanetSize = 0;
  // The component is added first because the handlers below refer to it. Its references are filled
  // in before this function ends, and Start relies on them.
  auto& store = screen.Root.Add<StoreScript>();
  look::BackButton(screen.Body, HANDLER(store, CloseButtonAction));
  store.HeaderScript = AddHeader(screen.Body, At(anchor::TopRight, {-look::Margin, look::Margin + 6}, {440, 64}));

  auto& list =
      AddWidget<ScrollView>(screen.Body, Fill({0, 118, 0, 0}), Column(18, {look::Margin, 8, look::Margin, 32}));
  store.ScrollRect = list;
  store.YouNeedMoreDiamonds = AddNotice(list, "store/diamonds", "StoreNotEnoughDiamondsContext");

  // Nested in the title's row: the title grows, which leaves the countdown its 210 at the right.
  auto& countdown = Group(AddShelfTitle(list, "StoreDailyDealsTitle"), Item(210), Column(2, {}, Align::Center));
  look::Label(countdown, Item(), look::Small().In(look::Mist).Right().OneLine(), Tr("StoreDailyDealsTimer"));
  store.DailyDealsTimerText = look::Label(countdown, Item(), look::Number().Sized(32).In(look::Ice).Right(), "...");
  store.DailyDealsContent = Group(list, Item(), Grid(3, look::Gap, {0, 0, 0, 12}));

  // Stands right above the gold packs, which are the way out of this shortage, while the diamond
  // notice heads the whole list.
  store.YouNeedMoreGold = AddNotice(list, "store/gold_1", "StoreNotEnoughGoldContext");
  AddShelfTitle(list, "GoldText");
  store.SoftCurrencyContent = Group(list, Item(), Column(22));
  store.ModalSetController = frontend::AddModalSet(scene);
}

}  // namespace economy
