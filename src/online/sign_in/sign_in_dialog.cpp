/*
 * Handles what the player does in the dialog: checks the input, asks the provider and either
 * complains or closes with the answer.
 */
#include "online/sign_in/sign_in_dialog.h"

#include "core/audio/haptic_controller.h"
#include "core/text/i18n_manager.h"
#include "engine/base/log.h"
#include "platform/backend/name_rules.h"

namespace online {

void SignInDialog::SignInAction() {
  // The button and the passphrase line both lead here, so a second press during a request must not
  // start another.
  if (_waiting) return;
  if (!platform::IsValidName(_name->Value)) {
    Complain("ArcadeBeginNameAlertText", *_name);
    return;
  }
  if (!platform::IsValidPassphrase(_passphrase->Value)) {
    Complain("SignInShortPassphrase", *_passphrase);
    return;
  }

  _waiting = true;
  _provider.SignIn(*this, _name->Value, _passphrase->Value, [this](const platform::Identity& identity) {
    // Cleared before the answer is judged, or a wrong passphrase would leave the dialog deaf to
    // the next try.
    _waiting = false;
    if (identity.WrongPassphrase) {
      _passphrase->Value.clear();
      Complain("SignInWrongPassphrase", *_passphrase);
      return;
    }
    if (!identity.Ok()) engine::LogError("{}", identity.Error);
    Close(identity);
  });
}

void SignInDialog::Complain(const char* key, engine::InputField& field) {
  core::HapticController::Warning();
  _problem->Value = core::Tr(key);
  field.Focus();
}

void SignInDialog::Close(const std::optional<platform::Identity>& identity) {
  engine::Destroy(Object());
  // `_done` is read after Destroy, so this order counts on the object outliving that call.
  _done(identity);
}

}  // namespace online
