/*
 * Creates the sign-in dialog and its controls; the actions behind them are defined apart from this
 * layout. Open puts the component on a new object and has BuildView fill its references at once,
 * because Start focuses the name line through one of them.
 */
#include "core/text/i18n_manager.h"
#include "look/kit.h"
#include "online/sign_in/sign_in_dialog.h"
#include "platform/backend/name_rules.h"

namespace online {

using namespace engine;
using core::Tr;

namespace {

InputField& AddLine(GameObject& column, const char* placeholderKey) {
  InputField& field = look::Field(column, Item(0, 88));
  field.Object().SetName(placeholderKey);
  field.Placeholder = Tr(placeholderKey);
  return field;
}

}  // namespace

// The dialog keeps only a reference to the provider, so the provider must outlive it.
void SignInDialog::Open(const platform::IdentityProvider& provider, const char* titleKey, Done done) {
  Instantiate([&](GameObject& object) {
    object.SetName("SignInDialog");
    object.Add<Canvas>();
    object.Add<SignInDialog>(provider, std::move(done)).BuildView(titleKey);
  });
}

void SignInDialog::BuildView(const char* titleKey) {
  const auto dialog = look::Dialog(Object());
  look::Icon(dialog.Body, Item(0, 130),
             &_provider == &platform::IdentityProvider::Social ? "icons/friends" : "icons/shield");
  look::Title(dialog.Body, Tr(titleKey));
  look::Paragraph(dialog.Body, Tr("SignInHelp"));

  _name = AddLine(dialog.Body, "SignInName");
  // The lambda looks up `_passphrase` when it runs, so it may be subscribed before that line
  // exists.
  _name->Submitted.Subscribe(*this, [this] { _passphrase->Focus(); });
  _passphrase = AddLine(dialog.Body, "SignInPassphrase");
  _passphrase->Secret = true;
  _passphrase->MaxLength = platform::MaxPassphraseCharacters;
  _passphrase->Submitted.Subscribe(*this, [this] { SignInAction(); });
  // Starts empty; Complain writes the current problem into it.
  _problem = look::Label(dialog.Body, Item(0, 36), look::Small().In(look::Red));

  look::Button(dialog.Footer, Grow(), look::Quiet, HANDLER(*this, CancelSignInAction), Tr("SignInCancel"));
  look::Button(dialog.Footer, Grow(), look::Loud, HANDLER(*this, SignInAction), Tr("SignInButton"));
}

}  // namespace online
