/*
 * Builds the tool box dialog, hidden at first, and the rows that pass their id to ToolAction when
 * pressed.
 */
#include "frontend/settings/tool_box_script.h"
#include "look/kit.h"

namespace frontend {

using namespace engine;

ToolBoxScript& AddToolBox(Scene& scene) {
  const auto dialog = look::Dialog(scene, "ToolBox");
  auto& toolBox = dialog.Root.Add<ToolBoxScript>();
  look::Title(dialog.Body, "Tool box");
  // Has to be set before Start runs, because CreateOption puts its rows in here.
  toolBox.OptionsContent = Group(dialog.Body, Item(), Grid(2, 12));
  // Not needed, since Exit is one of the rows.
  dialog.Footer.SetActive(false);
  toolBox.Cancel();
  return toolBox;
}

void ToolBoxScript::CreateOption(std::string label, int toolId) {
  auto& item = Group(*OptionsContent, Item(0, 92)).Object().Add<ToolBoxItemScript>(*this, toolId);
  auto& key = AddWidget<look::Key>(item, Fill(), look::Quiet, HANDLER(item, DefaultAction));
  look::Label(key, Grow(), look::Small(), std::move(label));
}

}  // namespace frontend
