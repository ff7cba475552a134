/*
 * Builds the lobby's widgets and hands references to the controller, which later writes their
 * texts and switches them on and off. The controller is added before the widgets because their
 * handlers and references bind to it. What belongs to the lobby sits in one column, which the
 * controller hides and shows as a whole, while the back button, the title and the account prompt
 * hang on the screen's body and do not vanish with it.
 */
#include "core/audio/music_controller.h"
#include "core/text/i18n_manager.h"
#include "frontend/modals/modal_set_controller.h"
#include "frontend/ships/energy_gauge.h"
#include "look/kit.h"
#include "online/accounts/arcade_name_prompt_script.h"
#include "online/arcade/arcade_begin_controller.h"
#include "online/arcade/leaderboard_list.h"
#include "online/arcade/leaderboard_view.h"

namespace online {
namespace {

using namespace engine;

void AddTodaysShip(GameObject& column, ArcadeBeginController& lobby) {
  Shape& card = look::Panel(column, Item(0, 270), look::Card(look::Night), Row(look::Gap, {14, 14, 24, 14}));
  Shape& window = look::Panel(card, Item(290, 242), look::Tile(look::Violet));
  look::Rays(window, Centered({240, 240}), look::Paper.Faded(0.22f));
  // An empty group for now: the ship is known once the level has arrived, and ShowLobby adds its
  // view here.
  lobby.ShipMeshContainer = Group(window);

  Widget& facts = Group(card, Grow(), Column(20));
  lobby.TitleText = look::Label(facts, Item(0, 84), look::Subheading().In(look::Paper).Left());
  Widget& countdown = Group(facts, Item(), Row(10));
  look::Icon(countdown, Item(36, 36), "icons/clock");
  lobby.SubtitleText = look::Label(countdown, Grow(), look::Body().In(look::Ice).Left().OneLine());
  lobby.Energy = frontend::AddEnergyGauge(facts, Item(), look::Paper, look::Mist);
}

// Makes a tab with its marker and returns the key, while the marker goes out through `pointer`.
// SelectLeaderBoard later shows the marker of the chosen tab and hides the other.
look::Key& AddTab(GameObject& row, look::KeyStyle style, Picture icon, Handler handler, Ref<Widget>& pointer) {
  look::Key& tab = AddWidget<look::Key>(row, Grow(1, 84), style, std::move(handler));
  tab.AddIcon(std::move(icon));
  tab.AddLabel();
  pointer = look::Panel(tab, At(anchor::Bottom, {0, 26}, {96, 14}), look::Pill());
  return tab;
}

void AddTabs(GameObject& column, ArcadeBeginController& lobby) {
  Widget& tabs = Group(column, Item(), Row(look::Gap, {0, 8, 0, 4}));
  look::Key& segment = AddTab(tabs, look::Royal, "icons/trophy", HANDLER(lobby, SegmentedLeaderboardAction),
                              lobby.SegmentedActivePointer);
  look::Key& friends =
      AddTab(tabs, look::Cool, "icons/friends", HANDLER(lobby, FriendsLeaderboardAction), lobby.FriendsActivePointer);
  lobby.SegmentedButton = segment;
  // Both tab labels stay without text here, because the board names come with the backend's
  // answers.
  lobby.SegmentedButtonText = segment.Label;
  lobby.FriendsButton = friends;
  lobby.FriendsButtonText = friends.Label;
}

void AddFightButton(GameObject& column, ArcadeBeginController& lobby) {
  Widget& footer = Group(column, Item(0, 120));
  look::Key& fight =
      look::Button(footer, At(anchor::Bottom, {}, ArcadeKeySize), look::Loud, HANDLER(lobby, FightAction));
  // The key carries two texts: its own label for the caption, written in Start, and a second one
  // beside the icon for the energy cost, written in ShowLobby.
  lobby.FightButtonText = fight.Label;
  fight.AddIcon("icons/energy");
  lobby.EnergyText = fight.AddLabel();
}

}  // namespace

void BuildArcadeBegin(Scene& scene) {
  const auto screen = look::Screen(scene, "ArcadeBegin", ArcadeSky);
  screen.Sky.PlanetSize = 0;
  auto& lobby = screen.Root.Add<ArcadeBeginController>();
  screen.Root.Add<core::SongIndexScript>(core::SongIndexScript::Home);
  look::BackButton(screen.Body, HANDLER(lobby, BackAction));
  look::ScreenTitle(screen.Body, core::Tr("ArcadeText"));

  Widget& column = Group(screen.Body, Fill(), Column(look::Gap, {look::Margin, 128, look::Margin, 32}));
  lobby.Lobby = column;
  // As a child of the column this key is hidden along with the lobby, so a player at the account
  // prompt is not offered the name editor.
  look::IconButton(column, At(anchor::TopRight, {-look::Margin, look::Margin}, {84, 80}), "glyphs/edit",
                   HANDLER(lobby, SettingsAction));
  AddTodaysShip(column, lobby);
  AddTabs(column, lobby);
  // The list grows into the height that the card, the tabs and the footer leave over.
  lobby.List = AddLeaderboardList(column, Grow());
  AddFightButton(column, lobby);

  lobby.NamePrompt = AddNamePrompt(screen.Body, lobby);
  // ArcadeModeInit opens the loading screen through this reference, so it must be set before the
  // controller starts.
  lobby.ModalSetController = frontend::AddModalSet(scene);
}

}  // namespace online
