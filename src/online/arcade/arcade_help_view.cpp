/*
 * Builds the rules as rows of icon and label, and the first-time page around them.
 * AddArcadeWelcome takes the component that AddArcadeRules made and adds its own refs to it. No
 * text is set here, as the component's Start writes it.
 */
#include "look/kit.h"
#include "online/arcade/arcade_help_info_script.h"

namespace online {

using namespace engine;

ArcadeHelpInfoScript& AddArcadeRules(GameObject& column) {
  // In the order of the texts: the calendar stands beside ArcadeHelpInfo1. ArcadeItems has to have
  // a slot for each.
  constexpr std::array Icons = {"icons/calendar", "icons/skull", "icons/gold", "icons/trophy"};
  Widget& rules = Group(column, Item(), Column(look::Gap));
  auto& help = rules.Object().Add<ArcadeHelpInfoScript>();
  for (std::size_t i = 0; i < Icons.size(); ++i) {
    Widget& rule = Group(rules, Item(), Row(20));
    look::Icon(rule, Item(68, 68), Icons[i]);
    help.ArcadeItems[i] = look::Label(rule, Grow(), look::Body().Left());
  }
  return help;
}

ArcadeHelpInfoScript& AddArcadeWelcome(GameObject& parent) {
  const auto dialog = look::Dialog(parent);
  look::Icon(dialog.Body, Item(0, 260), "scenes/arcade");
  Widget& heading = Group(dialog.Body, Item(), Column(4));
  Text& welcome = look::Label(heading, Item(), look::Caption());
  Text& title = look::Title(heading);

  ArcadeHelpInfoScript& help = AddArcadeRules(dialog.Body);
  // Start reads this flag, so it and the three refs must be set before Start runs.
  help.IsHome = true;
  help.ArcadeWelcome = welcome;
  help.ArcadeText = title;
  help.ArcadeButton = look::Button(dialog.Footer, Grow(), look::Loud, HANDLER(help, ContinueAction)).Label;
  return help;
}

}  // namespace online
