// On the trigger box of one step of the preview path: what its contacts mean for the path.
#pragma once

#include "engine/scene/component.h"

namespace action {

class ComboLineController;
class PathNode;

class LineColliderScript : public engine::Component {
 public:
  LineColliderScript(ComboLineController& path, PathNode& node);

 private:
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

  engine::Ref<ComboLineController> _path;
  engine::Ref<PathNode> _node;
};

}  // namespace action
