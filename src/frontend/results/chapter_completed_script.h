// The screen that celebrates a finished chapter. It leads on to the ship granted with it, or home.
#pragma once

#include <optional>

#include "core/progress/progress_enums.h"
#include "engine/ui/text.h"

namespace engine {
class Scene;
}

namespace frontend {

class ChapterCompletedScript : public engine::Component {
 public:
  engine::Ref<engine::Text> Title;
  engine::Ref<engine::Text> Button;

  // For the scene flow, once the scene is loaded.
  void Setup(std::optional<core::ShipType> newShipType);
  void ContinueButtonAction();

 private:
  std::optional<core::ShipType> _newShipType;
};

void BuildChapterCompleted(engine::Scene& scene);

}  // namespace frontend
