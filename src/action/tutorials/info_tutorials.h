// The three lessons that are a single panel with a continue button. The game goes on behind them. The static calls are
// safe in a run without that lesson.
#pragma once

#include "engine/ui/widget.h"

namespace action {

class InfoTutorialScript : public engine::Component {
 public:
  engine::Ref<engine::Widget> TutInfo;

  void ButtonAction();

 protected:
  // The analytics event of the continue button.
  explicit InfoTutorialScript(const char* event) : _event(event) {}

  static void ShowTutInfo(std::string_view objectName);

 private:
  void Start() override;

  const char* _event;
};

class TutorialReminderComboScript : public InfoTutorialScript {
 public:
  static constexpr auto ObjectName = "CanvasTutorialReminderCombo";

  TutorialReminderComboScript() : InfoTutorialScript("ReminderComboInfo") {}
  static void SetupReminder() { ShowTutInfo(ObjectName); }
};

class CanvasTutorialMinesScript : public InfoTutorialScript {
 public:
  static constexpr auto ObjectName = "CanvasTutorialMines";

  CanvasTutorialMinesScript() : InfoTutorialScript("TutorialMines") {}
  static void SetupTutInfo() { ShowTutInfo(ObjectName); }
};

class CanvasTutorialResetScript : public InfoTutorialScript {
 public:
  static constexpr auto ObjectName = "CanvasTutorialReset";

  CanvasTutorialResetScript() : InfoTutorialScript("TutorialReset") {}
  static void SetupTutInfo() { ShowTutInfo(ObjectName); }
};

}  // namespace action
