/*
 * Lays out a column of four icon rows and fills it with translated words. AddScrambleHelpInfo
 * makes the labels empty and hands them to the component, whose Start then writes the texts into
 * them. At home a picture, two headings and a key join the rows, and the key leads through a
 * transition into instant action.
 */
#include "economy/scramble/scramble_help_info_script.h"

#include "core/flow/scene_controller.h"
#include "core/flow/transitions_controller.h"
#include "core/hub/game.h"
#include "look/kit.h"

namespace economy {

using namespace engine;
using core::Tr;

void ScrambleHelpInfoScript::Start() {
  int number = 0;
  for (const auto& item : ScrambleItems) item->Value = Tr("ScrambleHelpInfo" + std::to_string(++number));
  // Elsewhere the three labels below were never made, so their references stay empty.
  if (!IsHome) return;
  ScrambleWelcome->Value = Tr("ScrambleWelcome");
  ScrambleText->Value = Tr("ScrambleText");
  ScrambleButton->Value = Tr("ContinueButton");
}

void ScrambleHelpInfoScript::ContinueAction() {
  core::Transitions().NewTransitionIn([] { core::Scenes().StartInstantAction(); });
}

ScrambleHelpInfoScript& AddScrambleHelpInfo(GameObject& parent, Placement place, bool isHome) {
  auto& page = Group(parent, place, Column(12));
  auto& help = page.Object().Add<ScrambleHelpInfoScript>();
  help.IsHome = isHome;
  if (isHome) {
    look::Icon(page, Item(0, 270), "scenes/scramble");
    help.ScrambleWelcome = look::Label(page, Item(), look::Caption());
    help.ScrambleText = look::Title(page);
  }

  constexpr std::array Icons{"ships/fighter", "icons/energy", "icons/box_small", "icons/clock"};
  // i indexes both arrays, so Icons may not grow beyond the four ScrambleItems.
  for (size_t i = 0; i < Icons.size(); ++i) {
    auto& row = look::Panel(page, Item(), look::Tile(), Row(look::Gap, {16, 12}));
    look::Icon(row, Item(64, 64), Icons[i]);
    help.ScrambleItems[i] = look::Label(row, Grow(), look::Body().Sized(26).Left());
  }

  if (isHome) help.ScrambleButton = look::Button(page, Item(), look::Loud, HANDLER(help, ContinueAction)).Label;
  return help;
}

}  // namespace economy
