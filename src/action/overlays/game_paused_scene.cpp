/*
 * Builds the pause dialog and hands the parts that change to GamePausedScript. The goals and both
 * mode helps are built every time, whatever the mode. The script's Start() then shows the group
 * that fits and fills in the texts, so each reference it uses has to be assigned here.
 */
#include "action/overlays/game_paused_script.h"
#include "core/text/i18n_manager.h"
#include "frontend/story/ui_item_container_script.h"
#include "look/kit.h"

namespace action {

using namespace engine;
using core::Tr;

namespace {

// The braces fill Objective in the order of its fields: icon, goal text, check, status. They are
// evaluated from left to right, so the widgets join the row in that order too.
GamePausedScript::Objective AddObjective(GameObject& goals) {
  Shape& row = look::Panel(goals, Item(0, 88), look::Tile(), Row(16, {16, 6, 22, 6}));
  return {AddWidget<frontend::UIItemContainerScript>(row, Item(64, 64)), look::Label(row, Grow(), look::Body().Left()),
          look::Icon(row, Item(40, 40), "glyphs/check"), look::Label(row, Item(), look::Number().In(look::DeepTeal))};
}

Widget& AddModeHelp(GameObject& body, Picture picture, const char* key) {
  Widget& help = Group(body, Item(), Column(20));
  look::Icon(help, Item(0, 240), std::move(picture));
  look::Paragraph(help, Tr(key));
  return help;
}

}  // namespace

void BuildGamePaused(Scene& scene) {
  const auto dialog = look::Dialog(scene, "GamePaused");
  auto& paused = dialog.Root.Add<GamePausedScript>();
  look::Tag(dialog.Card, At(anchor::Top, {0, -22}, {Fit, 46}), look::Royal, Tr("GamePausedText"));
  paused.TitleText = look::Title(dialog.Body);

  Widget& goals = Group(dialog.Body, Item(), Column(10));
  paused.MainContainer = goals;
  look::Label(goals, Item(), look::Caption().In(look::Red).Left(), Tr("GamePausedMainTitleText"));
  // Index 0 belongs under the main caption, 1 and 2 under the bonus caption. Start() fills them
  // from the mission's goals of the same index.
  paused.Objectives[0] = AddObjective(goals);
  look::Label(goals, Item(0, 38), look::Caption().Left(), Tr("GamePausedBonusText"));
  paused.Objectives[1] = AddObjective(goals);
  paused.Objectives[2] = AddObjective(goals);
  paused.ArcadeHelpInfo = AddModeHelp(dialog.Body, "scenes/arcade", "GamePausedArcadeHelp");
  paused.ScrambleHelpInfo = AddModeHelp(dialog.Body, "scenes/scramble", "GamePausedScrambleHelp");

  look::Button(dialog.Footer, Grow(1, 80), look::Quiet, HANDLER(paused, GiveUpButtonAction), Tr("GiveUpText"));
  // Kept as a reference, unlike the other buttons, because Start() hides it when there is no
  // mission.
  paused.EnergyButton = look::Button(dialog.Footer, Grow(1, 80), look::Quiet, HANDLER(paused, EnergyButtonAction),
                                     Tr("GamePausedEnergyText"));
  look::Button(dialog.Card, Item(), look::Loud, HANDLER(paused, CloseButtonAction), Tr("ContinueButton"));
}

}  // namespace action
