/*
 * Shows, closes and reports a lesson of one panel: ShowTutInfo finds the component by its object
 * name and fades the panel in, while ButtonAction sends the event that the subclass handed to the
 * constructor and hides the panel without a fade.
 */
#include "action/tutorials/info_tutorials.h"

#include "core/helpers/utils.h"
#include "engine/ui/widget_tweens.h"
#include "online/analytics/analytics_controller.h"

namespace action {
namespace {

constexpr float InfoFadeSeconds = 0.3f;

}  // namespace

void InfoTutorialScript::Start() { core::Utils::TutorialObjectInitialConfig(TutInfo.Get()); }

void InfoTutorialScript::ShowTutInfo(std::string_view objectName) {
  auto* script = engine::Find<InfoTutorialScript>(objectName);
  if (!script) return;
  script->TutInfo->SetActive(true);
  script->Play(engine::FadeTo(*script->TutInfo, 1, InfoFadeSeconds));
}

void InfoTutorialScript::ButtonAction() {
  online::AnalyticsController::SendSimpleCustomEventToBothServices(_event);
  TutInfo->SetActive(false);
}

}  // namespace action
