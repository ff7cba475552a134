/*
 * Signs a user in by passphrase, then proves that sign-in with the stored token. Both providers
 * run the same code and differ in the name sent to the backend and in the preference that holds
 * their token, so one can be signed in without the other. SignIn fills that preference, SignOut
 * blanks it, and Ask reads it before each query.
 */
#include "platform/backend/identity_provider.h"

#include "engine/base/mailbox.h"
#include "platform/backend/backend_answer.h"
#include "platform/backend/backend_connection.h"
#include "platform/storage/preference_store.h"

namespace platform {
namespace {

Identity IdentityOf(const BackendAnswer& answer) {
  // A name that waits after too many wrong passphrases is to the player one more wrong passphrase.
  const bool isWrong =
      answer.Error == backend::ErrorCode::WrongPassphrase || answer.Error == backend::ErrorCode::TooManyAttempts;
  if (!answer.Ok()) return {.Error = answer.Report, .WrongPassphrase = isWrong};
  // Without this check an answer lacking a user would count as Ok(), which looks at Error alone.
  if (answer.Text("userId").empty()) return {.Error = "the answer names no user"};
  return {.UserId = answer.Text("userId"), .Name = answer.Text("name"), .Token = answer.Text("token")};
}

}  // namespace

const IdentityProvider IdentityProvider::Social("social", "SocialSignInToken");
const IdentityProvider IdentityProvider::Platform("platform", "PlatformSignInToken");

std::string IdentityProvider::Token() const { return Preferences().GetString(_tokenPreference); }

void IdentityProvider::SignIn(const engine::Entity& owner, const std::string& name, const std::string& passphrase,
                              Done done) const {
  const nlohmann::json body = {{"provider", _name}, {"name", name}, {"passphrase", passphrase}};
  // The callback keeps this, so the provider must outlive the answer; Social and Platform are
  // static.
  Backend().Call(owner, "SignInWithPassphrase", body, [this, done = std::move(done)](const BackendAnswer& answer) {
    const Identity identity = IdentityOf(answer);
    // Stored before done runs, so done can already call GetIdentity. A failed attempt leaves an
    // earlier token in place.
    if (identity.Ok()) Preferences().SetString(_tokenPreference, identity.Token);
    done(identity);
  });
}

void IdentityProvider::SignOut() const { Preferences().SetString(_tokenPreference, ""); }

void IdentityProvider::GetIdentity(const engine::Entity& owner, Done done) const {
  Ask(owner, "GetIdentity", std::move(done));
}

void IdentityProvider::IssueIdentityToken(const engine::Entity& owner, Done done) const {
  Ask(owner, "IssueIdentityToken", std::move(done));
}

void IdentityProvider::Ask(const engine::Entity& owner, const char* operation, Done done) const {
  if (Token().empty()) {
    // Posted rather than called directly, so that done never runs inside the caller's own call.
    engine::Mailbox::Post(owner, [done = std::move(done)] { done({.Error = "not signed in"}); });
    return;
  }
  Backend().Call(owner, operation, {{"provider", _name}, {"token", Token()}},
                 [done = std::move(done)](const BackendAnswer& answer) { done(IdentityOf(answer)); });
}

}  // namespace platform
