// The page that explains scramble: on the pause screen, and at home before the first run, where its key starts that
// run.
#pragma once

#include <array>

#include "engine/ui/text.h"

namespace economy {

class ScrambleHelpInfoScript : public engine::Component {
 public:
  bool IsHome = false;
  std::array<engine::Ref<engine::Text>, 4> ScrambleItems;
  // At home only.
  engine::Ref<engine::Text> ScrambleWelcome;
  engine::Ref<engine::Text> ScrambleText;
  engine::Ref<engine::Text> ScrambleButton;

  void ContinueAction();

 private:
  void Start() override;
};

// A column for paper, as high as its content: place it as an item of a card or of a dialog's body.
ScrambleHelpInfoScript& AddScrambleHelpInfo(engine::GameObject& parent, engine::Placement place, bool isHome);

}  // namespace economy
