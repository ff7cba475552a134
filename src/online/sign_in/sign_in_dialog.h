// The name-and-passphrase dialog of both identity providers. It stays open for another try after a mistake that the
// player can mend, and closes for anything else.
#pragma once

#include <functional>
#include <optional>

#include "engine/ui/input_field.h"
#include "platform/backend/identity_provider.h"

namespace online {

class SignInDialog : public engine::Component {
 public:
  // Gets nothing when the player cancelled. It never runs if the scene changes under the dialog.
  using Done = std::function<void(const std::optional<platform::Identity>&)>;

  // Over everything in the active scene.
  static void Open(const platform::IdentityProvider& provider, const char* titleKey, Done done);

  SignInDialog(const platform::IdentityProvider& provider, Done done) : _provider(provider), _done(std::move(done)) {}

  void SignInAction();
  void CancelSignInAction() { Close(std::nullopt); }

 private:
  void Start() override { _name->Focus(); }

  void BuildView(const char* titleKey);
  void Complain(const char* key, engine::InputField& field);
  void Close(const std::optional<platform::Identity>& identity);

  const platform::IdentityProvider& _provider;
  Done _done;
  bool _waiting = false;
  engine::Ref<engine::InputField> _name;
  engine::Ref<engine::InputField> _passphrase;
  engine::Ref<engine::Text> _problem;
};

}  // namespace online
