/*
 * Runs the consent dialog on a single stored number, with no copy of the tick in the component.
 * The check box flips that number, and ShowConsent reads it back to set the icon and the continue
 * button. Continuing tells the waiting parties and then unloads the scene.
 */
#include "online/consent/gdpr_script.h"

#include "core/audio/sound_fx_manager.h"
#include "core/flow/scene_controller.h"
#include "core/hub/game.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "look/kit.h"
#include "online/analytics/analytics_controller.h"
#include "online/video/monetization_controller.h"
#include "platform/device/link_opener.h"
#include "platform/storage/preference_store.h"

namespace online {
namespace {

constexpr auto ConsentKey = "GDPRConsent";

}  // namespace

bool GdprScript::HasConsent() { return platform::Preferences().GetInt(ConsentKey) == 1; }

void GdprScript::Start() {
  Title->Value = core::Tr("GdprTitle");
  Body->Value = core::Tr("GdprDesc");
  Read->Value = core::Tr("GdprRead");
  Consent->Value = core::Tr("GdprConsent");
  Continue->Value = core::Tr("ContinueButton");
  AnalyticsController::GdprAsk();
  ShowConsent();
}

// Start calls this too, so a dialog opened with consent already stored comes up ticked and ready
// to continue.
void GdprScript::ShowConsent() {
  ContinueButton->Interactable = HasConsent();
  CheckIcon->SetActive(HasConsent());
}

void GdprScript::ReadAction() {
  core::SoundFxManager::ButtonAction(true);
  if (!platform::Links().Open(platform::Page::PrivacyPolicy)) look::Note(Object(), core::Tr("LinkNotOpenedText"));
}

void GdprScript::CheckBoxAction() {
  AnalyticsController::GdprCheck();
  core::SoundFxManager::ButtonAction(false);
  // Stored before ShowConsent, which reads the preference again and would otherwise show the old
  // state.
  platform::Preferences().SetInt(ConsentKey, HasConsent() ? 0 : 1);
  ShowConsent();
}

// Consent is not checked again here, as the button is interactable only while it is stored.
// Unloading comes last, after the optional callback and the monetization controller have been
// told.
void GdprScript::ContinueAction() {
  AnalyticsController::GdprOk();
  if (Callback) Callback();
  core::Hub().MonetizationController->ConsentGiven();
  core::Scenes().UnloadGDPRConsent();
}

}  // namespace online
