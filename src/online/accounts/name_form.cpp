/*
 * Fills the shared name form with translated texts and checks what was typed. A name that fails
 * the check sets off a haptic warning and an alert, so callers need only stop when they get
 * nothing.
 */
#include "online/accounts/name_form.h"

#include "core/audio/haptic_controller.h"
#include "core/helpers/utils.h"
#include "core/text/i18n_manager.h"
#include "platform/backend/name_rules.h"

namespace online {

using core::Tr;

void NameForm::FillFormTexts() {
  NewAccountText->Value = Tr("ArcadeBeginNameNewAccount");
  HelpText->Value = Tr("ArcadeBeginNameHelpText");
  SaveButtonText->Value = Tr("ArcadeBeginNameSaveButtonText");
  NameField->Placeholder = Tr("ArcadeBeginNamePlaceholder");
}

std::optional<std::string> NameForm::ValidName() {
  if (platform::IsValidName(NameField->Value)) return NameField->Value;
  core::HapticController::Warning();
  core::Utils::ShowAlert(Tr("ProblemAlertTitle"), Tr("ArcadeBeginNameAlertText"), Tr("ArcadeBeginNameAlertButton"));
  return std::nullopt;
}

}  // namespace online
