// The developers' hidden panel, whose options change the record directly. Its labels are not translated.
#pragma once

#include "engine/scene/scene.h"

namespace frontend {

class ToolBoxScript : public engine::Component {
 public:
  // An id that no option has closes the panel.
  void ToolAction(int toolId);
  void ShowToolBox() { SetActive(true); }
  void Cancel() { SetActive(false); }

  engine::Ref<engine::GameObject> OptionsContent;

 private:
  void Start() override;
  void CreateOption(std::string label, int toolId);
};

// One row of the panel.
class ToolBoxItemScript : public engine::Component {
 public:
  ToolBoxItemScript(frontend::ToolBoxScript& toolBox, int toolId) : ToolBoxScript(toolBox), ToolId(toolId) {}

  void DefaultAction() { ToolBoxScript->ToolAction(ToolId); }

  engine::Ref<frontend::ToolBoxScript> ToolBoxScript;
  int ToolId;
};

// Hidden until it is asked for.
ToolBoxScript& AddToolBox(engine::Scene& scene);

}  // namespace frontend
