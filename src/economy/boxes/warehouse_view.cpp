/*
 * Builds the widgets of the warehouse: the shelves with their slots, a view for each state of a
 * slot, and the modal for a single box. BuildWarehouse makes the slots as bare groups; the
 * controller's first refresh finds no view in them and has AddWareHouseBox put one in. The
 * builders hand the scripts references to the widgets they later write to, so a part left out here
 * is a reference left unset there.
 */
#include "core/text/i18n_manager.h"
#include "economy/boxes/open_loot_box_script.h"
#include "economy/boxes/warehouse_controller.h"
#include "economy/raffles/raffle_loot_box_script.h"
#include "look/kit.h"

namespace economy {

using namespace engine;
using core::Tr;

namespace {

constexpr float SlotHeight = 300;

// The colours and the icon of a slot that holds a box. The table's rows follow the enum's order,
// Locked 0, InProgress 1, Ready 2; a new state placed among these needs its row at the same
// position.
struct SlotLook {
  Color Window;
  look::KeyStyle Action;
  const char* Icon;
};

// By WareHouseBoxPrefabType.
constexpr SlotLook SlotLooks[] = {{look::Indigo, look::Quiet, "icons/lock"},
                                  {look::Teal, look::Cool, "icons/clock"},
                                  {look::Orange, look::Go, "icons/check"}};

// Sets TimerText alone, the one text that UpdateView writes for a slot without a box. There is no
// key here, so an empty slot does not answer taps.
WareHouseBoxScript& AddEmptySlot(GameObject& slot) {
  auto& panel = look::Panel(slot, Fill(), look::Slot(), Column(10, {}, Align::Center));
  auto& view = panel.Object().Add<WareHouseBoxScript>();
  view.PrefabType = WareHouseBoxPrefabType::Empty;
  look::Icon(panel, Item(120, 120), "icons/box_small", look::Mist.Faded(0.45f));
  view.TimerText = look::Label(panel, Item(), look::Caption().In(look::Mist));
  return view;
}

// Returns the amount's label, which is left without text for the modal's script to fill; the
// caption above it is translated once, here.
Text& AddContentTile(GameObject& grid, Picture picture, std::string_view key) {
  auto& tile = look::Panel(grid, Item(0, 96), look::Tile(), Row(12, {14, 8}));
  look::Icon(tile, Item(58, 58), std::move(picture));
  auto& words = Group(tile, Grow(), Column(2, {}, Align::Center));
  look::Label(words, Item(), look::Small().In(look::Slate).Left().OneLine(), Tr(key));
  return look::Label(words, Item(), look::Number().Sized(34).Left());
}

// Every reference that the script uses is set from here, and the root starts switched off, so the
// modal stays out of sight until a box is handed to it.
OpenLootBoxScript& BuildOpenLootBoxModal(Scene& scene) {
  const auto dialog = look::Dialog(scene, "OpenLootBoxModal");
  auto& modal = dialog.Root.Add<OpenLootBoxScript>();
  dialog.Root.SetActive(false);
  dialog.Card.Layout.Padding = {28, 28, 28, 32};

  auto& window = look::Panel(dialog.Body, Item(0, 300), {look::Indigo, 22, look::Outline, look::Ink});
  auto& inside = Group(window, Fill(8));
  // The rays are 640 across in a window 300 high, so they are clipped to it.
  inside.ClipsChildren = true;
  look::Rays(inside, Centered({640, 640}), look::Gold.Faded(0.45f));
  // Added to the window and not to the clipped group: at 330 the box is taller than the window's
  // 300 and would be cut off there.
  modal.ContentMesh = AddWidget<SupplyBoxView>(window, Centered({330, 330}));
  look::Sparkles(inside, Fill(), {230, 110});
  modal.TitleText = look::Label(dialog.Body, Item(), look::Heading().Sized(44).OneLine());

  auto& contents = Group(dialog.Body, Item(), Grid(2, 12));
  modal.GoldAmountText = AddContentTile(contents, "icons/gold", "GoldText");
  modal.DiamondsAmountText = AddContentTile(contents, "icons/diamond", "DiamondsText");
  modal.DisposableSpecialCardsAmountText =
      AddContentTile(contents, "icons/combo", "ModalOpenLootBoxOneUseSpecialCards");
  modal.SpecialCardsAmountText = AddContentTile(contents, "icons/cards", "BuyShipHeaderSpecialText");

  modal.TimerObject = look::Panel(dialog.Body, Item(0, 64), look::Pill(look::Ink), Row(12, {24, 0}, Align::Center));
  look::Icon(*modal.TimerObject, Item(42, 42), "icons/clock");
  modal.TimerText = look::Label(*modal.TimerObject, Item(), look::Number().Sized(30).In(look::Ice));

  dialog.Footer.Layout = Column(14);
  modal.FirstButtonObject =
      AddVideoButton(dialog.Footer, Item(0, look::ButtonHeight), HANDLER(modal, FirstButtonAction));
  auto& key = look::Button(dialog.Footer, Item(), look::Golden, HANDLER(modal, SecondButtonAction));
  // The label, the diamond and the amount are kept apart, so that the script can change each of
  // them without rebuilding the key.
  modal.SecondButtonText = key.Label;
  auto& amount = look::Panel(key, Item(Fit, 56), look::Pill(look::Ink), Row(6, {18, 0}));
  modal.SecondButtonDiamondIconObject = look::Icon(amount, Item(38, 38), "icons/diamond");
  modal.SecondButtonAmountText = look::Label(amount, Item(), look::Number().Sized(30).In(look::Paper));
  modal.TutorialPointer = look::PointingHand(key, At(anchor::Right, {-80, 0}, {2, 2}));
  modal.CloseButton = look::CloseButton(dialog.Card, HANDLER(modal, CloseButtonAction, false));
  return modal;
}

}  // namespace

WareHouseBoxScript& AddWareHouseBox(GameObject& slot, WareHouseBoxPrefabType kind) {
  // Must come before the lookup: Empty has the value 3, and the table ends at row 2.
  if (kind == WareHouseBoxPrefabType::Empty) return AddEmptySlot(slot);
  const SlotLook& style = SlotLooks[static_cast<int>(kind)];
  auto& root = Group(slot);
  root.Object().Add<look::Entrance>();
  // The script sits on the one group that holds the whole view, so the controller finds it among
  // the slot's children, and clearing the slot takes everything away together.
  auto& view = root.Object().Add<WareHouseBoxScript>();
  view.PrefabType = kind;

  auto& key = AddWidget<look::Key>(root, Fill(), look::Plain, HANDLER(view, BoxTapped));
  key.Layout = Column(10, 12);
  auto& window = look::Panel(key, Grow(), look::Tile(style.Window));
  if (kind == WareHouseBoxPrefabType::Ready) {
    auto& inside = Group(window, Fill(5));
    inside.ClipsChildren = true;
    look::Rays(inside, Centered({400, 400}), look::Paper.Faded(0.7f));
    look::Sparkles(inside, Fill(), {130, 80}, look::Paper);
  }
  view.IconBoxContainer = AddWidget<SupplyBoxView>(window, Centered({200, 200}, {0, 10}));
  // Only this state has the bar, just as UpdateView fills it only for InProgress.
  if (kind == WareHouseBoxPrefabType::InProgress) view.UnlockBar = look::Bar(window, BottomBand(8, 18, 14), look::Lime);

  auto& timer = look::Panel(key, At(anchor::Top, {0, -14}, {Fit, 50}), look::Pill(look::Ink), Row(8, {10, 0, 18, 0}));
  look::Icon(timer, Item(34, 34), style.Icon);
  view.TimerText = look::Label(timer, Item(), look::Number().Sized(28).In(look::Paper));

  const auto action = look::Tag(key, Item(0, 54), style.Action);
  action.Text.Style.Size = 28;
  view.ActionText = action.Text;
  // Made for every state with a box, because UpdateView switches it on or off in each of them,
  // though it can be on only for a locked one.
  view.TutorialPointer = look::PointingHand(root, Centered({2, 2}, {70, -20}));
  return view;
}

WarehouseController& BuildWarehouse(GameObject& station, GameObject& wayBack) {
  auto& shelves = Group(station, BottomBand(look::Margin, Fit, look::Margin), Grid(2, 28));
  auto& warehouse = shelves.Object().Add<WarehouseController>();
  for (auto& slot : warehouse.BoxSlots) slot = Group(shelves, Item(0, SlotHeight)).Object();
  // 2 * 300 + 100 = 700. The factor stands for the two rows that four slots fill in a grid two
  // wide, so another row would have to be counted here too.
  AddWarehouseTutorial(station, 2 * SlotHeight + 100, wayBack);
  // Built on the scene and not under the shelves, since ShowModalLootBox switches the warehouse
  // off and a modal beneath it would vanish as well.
  warehouse.OpenLootBoxModal = BuildOpenLootBoxModal(station.GetScene());
  return warehouse;
}

}  // namespace economy
