/*
 * Builds the settings screen: a scrolling list of setting rows, link tiles and a footer, with the
 * language dialog, the tool box and the modals made beside it. The helpers add to the list in the
 * order in which they are called, and that is the order on the screen. The parts of each row are
 * stored in SettingsScript, whose methods are the handlers of the keys. Row labels get no text
 * here, unlike the link tiles.
 */
#include "core/text/i18n_manager.h"
#include "frontend/modals/modal_set_controller.h"
#include "frontend/settings/canvas_language_script.h"
#include "frontend/settings/settings_script.h"
#include "frontend/settings/tool_box_script.h"
#include "frontend/settings/version_script.h"
#include "look/kit.h"

namespace frontend {

using namespace engine;

namespace {

Shape& AddSection(GameObject& list) {
  auto& card = look::Panel(list, Item(), look::Card(), Column(6, {22, 14}));
  // The count already includes this card, so in a list that was empty the first section waits 0.04
  // s and the fourth 0.16 s.
  card.Object().Add<look::Entrance>(0.04f * list.ChildCount());
  return card;
}

// The handler is moved into the key on the right; the icon and the label get none. The style
// applies to that key alone.
SettingRow AddRow(GameObject& section, Picture glyph, Color color, Handler handler,
                  look::KeyStyle style = look::Quiet) {
  auto& row = Group(section, Item(0, 72), Row(look::Gap));
  look::Icon(look::Panel(row, Item(56, 56), look::Tile(color)), Fill(11), std::move(glyph), look::Paper);
  Text& label = look::Label(row, Grow(), look::Body().Left());
  auto& key = look::Button(row, Item(200, 68), style, std::move(handler));
  // The key's own label is handed out next to the row's label, so that both texts can be set
  // without going through the key.
  return {row, label, key, key.Label};
}

void AddRows(GameObject& list, SettingsScript& settings) {
  auto& sound = AddSection(list);
  settings.Music = AddRow(sound, "glyphs/music", look::Violet, HANDLER(settings, MusicAction));
  settings.Sounds = AddRow(sound, "glyphs/sound", look::Violet, HANDLER(settings, SoundsAction));
  settings.Haptic = AddRow(sound, "glyphs/vibrate", look::Violet, HANDLER(settings, HapticAction));

  auto& game = AddSection(list);
  settings.Language = AddRow(game, "glyphs/globe", look::Blue, HANDLER(settings, LanguageAction));
  settings.Quality = AddRow(game, "glyphs/sparkle", look::Blue, HANDLER(settings, QualityAction));
  settings.FrameRate = AddRow(game, "glyphs/battery", look::Blue, HANDLER(settings, FrameRateAction));
  settings.Notifications = AddRow(game, "glyphs/clock", look::Blue, HANDLER(settings, NotificationsAction));

  auto& saving = AddSection(list);
  // Both cloud rows are made on each platform; nothing here chooses between them.
  settings.Icloud = AddRow(saving, "glyphs/cloud", look::Orange, HANDLER(settings, IcloudAction));
  settings.PlayGames = AddRow(saving, "glyphs/cloud", look::Orange, HANDLER(settings, PlayGamesAction));
  // The one row that does not take the default style.
  settings.ResetProgress =
      AddRow(saving, "glyphs/trash", look::Orange, HANDLER(settings, ResetProgressAction), look::Loud);

  auto& about = AddSection(list);
  settings.Intro = AddRow(about, "glyphs/play", look::DeepTeal, HANDLER(settings, ShowIntro));
  settings.PrivacyPolicy = AddRow(about, "glyphs/lock", look::DeepTeal, HANDLER(settings, PrivacyPolicyAction));
  settings.TermsOfService = AddRow(about, "glyphs/info", look::DeepTeal, HANDLER(settings, TermsOfServiceAction));
}

void AddLinks(GameObject& list, SettingsScript& settings) {
  auto& links = Group(list, Item(0, 116), Row(12));
  // Takes its surroundings by reference, which is fine because it is called only inside this
  // function. The text is looked up once, while the scene is built, so these labels change
  // language only when the screen is built anew.
  const auto addLink = [&](Picture icon, const char* textKey, Handler handler) {
    look::TileButton(links, Grow(), std::move(icon), std::move(handler)).Label->Value = core::Tr(textKey);
  };
  addLink("icons/friends", "SettingsCommunity", HANDLER(settings, FacebookAction));
  addLink("icons/bell", "SettingsNews", HANDLER(settings, TwitterAction));
  addLink("icons/video", "SettingsVideos", HANDLER(settings, YoutubeAction));
  addLink("icons/games", "HomeMoreGamesText", HANDLER(settings, MoreGamesAction));
}

}  // namespace

void BuildSettings(Scene& scene) {
  const auto screen = look::Screen(scene, "Settings");
  // The script is added first because the handlers and references below are bound to it.
  auto& settings = screen.Root.Add<SettingsScript>();
  screen.Sky.PlanetAt = {0.96f, 0.03f};
  settings.Title = look::ScreenTitle(screen.Body);
  look::BackButton(screen.Body, HANDLER(settings, CloseAction));

  // The inset of 116 keeps the list clear of the title and the back button, which stay in place
  // while it scrolls.
  auto& list = AddWidget<ScrollView>(screen.Body, Fill({0, 116, 0, 0}), Column(20, {look::Margin, 10}));
  AddRows(list, settings);
  AddLinks(list, settings);
  // Part of the list, so it scrolls along and comes after the links.
  auto& footer = Group(list, Item(0, look::SmallestTarget), Row(look::Gap, {8, 0}));
  settings.UserID = look::Label(footer, Grow(), look::Small().In(look::Mist).Left());
  settings.Version = look::Label(footer, Item(), look::Small().In(look::Mist).Right());
  // Goes with the VersionScript that is added to this same object below.
  settings.Version->CatchesTouches = true;
  settings.Version->Object().SetName("Version");

  // Made from the scene and not from the list, so that the dialog does not scroll with the rows.
  // It comes back closed.
  settings.CanvasLanguages = AddLanguageSelector(scene);
  // The version label's script gets the tool box directly; SettingsScript keeps no reference to it
  // here.
  settings.Version->Object().Add<VersionScript>().ToolBoxScript = AddToolBox(scene);
  settings.ModalSet = AddModalSet(scene);
}

}  // namespace frontend
