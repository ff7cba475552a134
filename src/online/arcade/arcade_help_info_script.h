// The arcade's four rules. As the home screen's first-time help it also has a heading and the way on.
#pragma once

#include <array>

#include "engine/ui/text.h"

namespace online {

class ArcadeHelpInfoScript : public engine::Component {
 public:
  std::array<engine::Ref<engine::Text>, 4> ArcadeItems;
  bool IsHome = false;
  // Only with IsHome.
  engine::Ref<engine::Text> ArcadeWelcome;
  engine::Ref<engine::Text> ArcadeText;
  engine::Ref<engine::Text> ArcadeButton;

  void ContinueAction();

 private:
  void Start() override;
};

// The whole first-time page, filling `parent`.
ArcadeHelpInfoScript& AddArcadeWelcome(engine::GameObject& parent);
// The rules alone, as an item of a column on paper.
ArcadeHelpInfoScript& AddArcadeRules(engine::GameObject& column);

}  // namespace online
