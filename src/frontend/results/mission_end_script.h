// The result screen of a story mission. When it starts it settles the run once: goals, experience, quests, the ship
// that a finished chapter grants, gold and diamonds.
#pragma once

#include <optional>

#include "frontend/results/result_screen.h"
#include "frontend/story/goal_row.h"

namespace engine {
class Scene;
}

namespace economy {
class QuestProgressionScript;
}

namespace frontend {

class MissionEndScript : public ResultScreen {
 public:
  struct Objective {
    GoalRow Goal;
    engine::Ref<engine::Text> Points;
    engine::Ref<engine::Widget> ImageOK;
    engine::Ref<engine::Widget> ImageKO;
    engine::Ref<engine::Image> DoneImage;
    engine::Ref<engine::Widget> Star;  // In the header; lit when any run has met the goal.
  };

  MissionEndScript() : ResultScreen("MissionEndTypeAndLevel") {}

  engine::Ref<engine::Widget> MissionAccomplishedContainer;
  engine::Ref<engine::Text> MissionAccomplishedText;
  engine::Ref<engine::Widget> MissionFailedContainer;
  engine::Ref<engine::Text> MissionFailedText;
  engine::Ref<engine::Text> ObjectivesTitleText;
  std::array<Objective, Mission::GoalCount> Objectives;
  engine::Ref<engine::Widget> QuestProgressionContainer;

  // For the opening animation, once the bar is in view.
  void ProgressBarAnimation();
  void ContinueButtonPressed() { ContinueNextScene(); }

 private:
  void Start() override;

  std::int64_t RewardNewGoals(const Mission& mission, const Chapter& chapter);
  void ReportFinishedMission(const Mission& mission, const Chapter& chapter);
  void CommitGoals(const Mission& mission, const Chapter& chapter);
  void GrantShipOf(const Chapter& chapter);

  void UpdateView(const Mission& mission, const core::XpProgressionStatusStruct& initialXpStatus);
  static void ConfigureObjective(const Objective& objective, const GoalStruct& goal, std::string_view typeKey);
  // Made when the screen starts, so that its room is there from the first frame; it shows once the bar has played.
  void AddQuestProgression();
  void ShowQuestProgression();

  // The featured quest as it stood before this run advanced it; unset when the run did not.
  struct QuestSnapshot {
    int Count = 0;
    std::optional<float> Completion;
    std::string Status;
  };
  std::optional<QuestSnapshot> _previousQuest;
  engine::Ref<economy::QuestProgressionScript> _questPanel;
};

void BuildMissionEnd(engine::Scene& scene);

}  // namespace frontend
