// The panel that shows, on a story mission's result screen, how the featured quest has advanced.
#pragma once

#include <optional>
#include <string>

#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace core {
class Challenge;
}

namespace economy {

class QuestProgressionScript : public engine::Component {
 public:
  engine::Ref<engine::Widget> ButtonObject;
  engine::Ref<engine::Text> ChallengeTitle;
  engine::Ref<engine::Text> ChallengeDesc;
  engine::Ref<engine::Text> ChallengeStatus;
  engine::Ref<engine::Text> ButtonText;
  engine::Ref<engine::Shape> QuestProgressBar;

  // Shows the panel. With `animate` the bar and the status step on from their previous values; without, the bar is
  // full.
  void Setup(const core::Challenge& quest, bool animate, std::optional<float> previousCompletion,
             const std::string& previousStatus);
  // Goes home and opens the quests.
  void ButtonAction();
};

// Adds the panel, hidden until its Setup, at the foot of a column, in room that it keeps from now on: nothing above it
// moves when it shows.
QuestProgressionScript& AddQuestProgression(engine::GameObject& column);

}  // namespace economy
