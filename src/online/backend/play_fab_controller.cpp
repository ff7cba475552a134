/*
 * Signs the player in to the backend and calls the arcade's server functions, handing the outcome
 * to a callback. The ways to sign in share Login and Register, which take a SignInMethod. A
 * successful sign-in sets PlayFabPlayerId, which the profile requests then send. Server functions
 * go through Execute, where a failure becomes a null result, and all but the score upload go on
 * through Fetch, which reads the result into a record. ShouldGetPreviousLeaderboard has to report
 * waiting results before GetPreviousLeaderboard will ask for them.
 */
#include "online/backend/play_fab_controller.h"

#include <algorithm>
#include <cmath>

#include "core/hub/game.h"
#include "core/progress/player_status.h"
#include "core/progress/progress.h"
#include "engine/base/log.h"
#include "engine/scene/scene.h"
#include "frontend/modals/modal_set_controller.h"
#include "online/backend/record_reader.h"
#include "online/sign_in/apple_sign_in_controller.h"
#include "online/sign_in/facebook_controller.h"
#include "platform/backend/backend_answer.h"
#include "platform/backend/backend_connection.h"
#include "platform/device/device.h"
#include "platform/launch/settings.h"

namespace online {

using backend::ErrorCode;
using nlohmann::json;
using platform::Backend;
using platform::BackendAnswer;

// What sets one way of signing in apart. The three instances are static, so the answer callbacks
// may keep a reference to one after the call that sent the request has returned.
struct PlayFabController::SignInMethod {
  static const SignInMethod Device, Social, Platform;

  // Login passes false for `createAccount` and Register passes true; their requests differ in
  // nothing else.
  json Request(const std::string& credential, bool createAccount) const {
    const platform::AppSettings& settings = platform::Settings();
    return {{"titleId", platform::IsDevelopmentBuild ? settings.DevelopmentTitleId : settings.ProductionTitleId},
            {CredentialKey, credential},
            {"createAccount", createAccount}};
  }

  const char* Operation;
  const char* CredentialKey;
  // How the log calls signing in, and registering, this way.
  const char* LoginName;
  const char* RegisterName;
};

const PlayFabController::SignInMethod PlayFabController::SignInMethod::Device = {"LoginWithCustomId", "customId",
                                                                                 "deviceid login", "deviceid login"};
const PlayFabController::SignInMethod PlayFabController::SignInMethod::Social = {"LoginWithSocial", "token",
                                                                                 "facebook login", "facebook register"};
const PlayFabController::SignInMethod PlayFabController::SignInMethod::Platform = {
    "LoginWithPlatform", "token", "apple login", "apple sign in register"};

namespace {

const std::string& CustomId() { return core::Record().PlayFabId(); }

// Logs a failure.
bool Succeeded(const BackendAnswer& answer) {
  if (!answer.Ok()) engine::LogError("{}", answer.Report);
  return answer.Ok();
}

// Adds the ship levels to a function's parameters. The default argument is evaluated anew at each
// call, so every request that relies on it gets a fresh ShipsLvStruct::Create().
json WithShipLevels(json parameters, const core::ShipsLvStruct& levels = core::ShipsLvStruct::Create()) {
  // Parameters given as `{}` arrive as a null json, which this first assignment turns into an
  // object.
  parameters["fighterLv"] = levels.fighterLv;
  parameters["rocketLv"] = levels.rocketLv;
  parameters["goldDroneLv"] = levels.goldDroneLv;
  parameters["lightningLv"] = levels.lightningLv;
  return parameters;
}

// "Arcade" and a number: the server must not send the player to some other scene.
bool IsArcadeScene(std::string_view name) {
  constexpr std::string_view Prefix = "Arcade";
  // Only digits may follow the prefix: "Arcade12" passes this test, "ArcadeHelp" fails at its H.
  // The scene must also exist in this build.
  return name.starts_with(Prefix) && name.find_first_not_of("0123456789", Prefix.size()) == name.npos &&
         engine::Scenes::Exists(name);
}

// The death wall's speed rises by the same amount for each unit that the ship flies. Were that amount, or where the
// wall starts, not a number, the arcade would have no wall.
bool WallCanChase(const ArcadeLevelResult& level) {
  // From speed 10 to maxSpeed 30 over a length of 200, the rise is 0.1 per unit. Dividing before
  // the length is checked does no harm: a length of 0 gives infinity or NaN, and the checks below
  // refuse it.
  const float rise = (level.maxSpeed - level.speed) / level.length;
  // An infinite length needs its own check, because it would give a finite rise of 0.
  return level.length > 0 && std::isfinite(level.length) && std::isfinite(rise) && std::isfinite(level.distance);
}

// Guards against a level that was read without error but holds values the game cannot use. An
// energy of 0 is a free run and passes; a negative cost does not.
bool CanBeFlown(const ArcadeLevelResult& level) {
  return !core::EnumName(level.egg).empty() && IsArcadeScene(level.level) && WallCanChase(level) && level.energy >= 0;
}

}  // namespace

PlayFabController& PlayFab() { return *core::Hub().PlayFabController; }

void PlayFabController::LoginWithDeviceId(Callback<LoginStruct> callback) {
  Login(SignInMethod::Device, CustomId(), std::move(callback));
}

void PlayFabController::LoginWithFacebook(Callback<LoginStruct> callback) {
  // The false keeps a login from opening a dialog; registering and linking pass true.
  core::Hub().FacebookController->Connect(false, [this, callback](FacebookStruct social) {
    if (!social.Success) {
      // Neither a success nor an account error, so the caller does not take a missing connection
      // for a missing account.
      callback({});
      return;
    }
    // The token is read only now, after Connect has succeeded.
    Login(SignInMethod::Social, FacebookController::CurrentAccessToken(), callback);
  });
}

void PlayFabController::LoginWithAppleSignIn(Callback<LoginStruct> callback) {
  if (!AppleSignInController::IsCurrentPlatformSupported()) {
    // Here the callback runs before LoginWithAppleSignIn returns, so callers must be ready for an
    // immediate answer.
    callback({});
    return;
  }
  core::Hub().AppleSignInController->CheckSavedCredentialStatus([this, callback](bool signedIn) {
    if (!signedIn) {
      callback({});
      return;
    }
    Login(SignInMethod::Platform, AppleSignInController::IdentityToken, callback);
  });
}

// Ends in one of three ways. Success stores the player's id, an account error clears it, and any
// other failure, such as a lost connection, leaves the id of an earlier sign-in in place.
void PlayFabController::Login(const SignInMethod& method, const std::string& credential,
                              Callback<LoginStruct> callback) {
  Backend().SignInPlayer(*this, method.Operation, method.Request(credential, false),
                         [this, &method, callback](const BackendAnswer& answer) {
                           if (answer.Ok()) {
                             PlayFabPlayerId = answer.Text("playerId");
                           } else if (IsAccountError(answer.Error)) {
                             PlayFabPlayerId.clear();
                             engine::LogWarning("PlayFab {} account error: {}", method.LoginName, answer.Report);
                           } else {
                             engine::LogError("PlayFab {} failed, error: {}", method.LoginName, answer.Report);
                           }
                           // Comes after the id has been updated, so the callback can already use
                           // PlayFabPlayerId.
                           callback({.Success = answer.Ok(), .AccountError = IsAccountError(answer.Error)});
                         });
}

void PlayFabController::RegisterDeviceId(Callback<RegisterStruct> callback) {
  Register(SignInMethod::Device, CustomId(), std::move(callback));
}

void PlayFabController::RegisterFacebook(Callback<RegisterStruct> callback) {
  core::Hub().FacebookController->Connect(true, [this, callback](FacebookStruct social) {
    if (!social.Success) {
      // Passes the cancelling on, so that the caller can tell a closed dialog from a failure.
      callback({.Cancelled = social.Cancelled});
      return;
    }
    Register(SignInMethod::Social, FacebookController::CurrentAccessToken(), callback);
  });
}

void PlayFabController::RegisterAppleSignIn(Callback<RegisterStruct> callback) {
  // The answer is a plain bool, so a player who cancels here looks the same as any other failure.
  core::Hub().AppleSignInController->SignInWithApple([this, callback](bool signedIn) {
    if (!signedIn) {
      callback({});
      return;
    }
    Register(SignInMethod::Platform, AppleSignInController::IdentityToken, callback);
  });
}

// Like Login, but each failure is logged as an error and reaches the caller as the same empty
// result; an account error is not told apart.
void PlayFabController::Register(const SignInMethod& method, const std::string& credential,
                                 Callback<RegisterStruct> callback) {
  Backend().SignInPlayer(*this, method.Operation, method.Request(credential, true),
                         [this, &method, callback](const BackendAnswer& answer) {
                           if (answer.Ok()) {
                             PlayFabPlayerId = answer.Text("playerId");
                             // Only a JSON true counts. A null or a value of another type compares
                             // unequal and gives false, without throwing.
                             callback({.Success = true, .NewlyCreated = answer.Member("newlyCreated") == true});
                             return;
                           }
                           engine::LogError("PlayFab {} failed, error: {}", method.RegisterName, answer.Report);
                           // As in Login, other failures keep the id.
                           if (IsAccountError(answer.Error)) PlayFabPlayerId.clear();
                           callback({});
                         });
}

void PlayFabController::LinkWithDeviceId(bool forceLink, Callback<LinkStruct> callback) {
  Backend().CallAsPlayer(
      *this, "LinkCustomId", {{"customId", CustomId()}, {"forceLink", forceLink}},
      [callback](const BackendAnswer& answer) {
        if (!answer.Ok()) engine::LogError("PlayFab deviceid link failed, error: {}", answer.Report);
        // AlreadyClaimed tells the caller that the same call with `forceLink` could still succeed.
        // The backend has separate codes for a device id and a social account, so the two link
        // methods test different ones.
        callback({.Success = answer.Ok(), .AlreadyClaimed = answer.Error == ErrorCode::LinkedIdentifierAlreadyClaimed});
      });
}

void PlayFabController::LinkWithFacebook(bool forceLink, Callback<LinkStruct> callback) {
  core::Hub().FacebookController->Connect(true, [this, forceLink, callback](FacebookStruct social) {
    if (!social.Success) {
      callback({.Cancelled = social.Cancelled});
      return;
    }
    const json request = {{"token", FacebookController::CurrentAccessToken()}, {"forceLink", forceLink}};
    Backend().CallAsPlayer(*this, "LinkSocial", request, [callback](const BackendAnswer& answer) {
      callback({.Success = answer.Ok(), .AlreadyClaimed = answer.Error == ErrorCode::LinkedAccountAlreadyClaimed});
    });
  });
}

void PlayFabController::UpdateDisplayName(const std::string& displayName, Callback<bool> callback) {
  Backend().CallAsPlayer(*this, "UpdateDisplayName", {{"displayName", displayName}},
                         [callback](const BackendAnswer& answer) { callback(Succeeded(answer)); });
}

// Asks for the profile of PlayFabPlayerId, so a sign-in must have succeeded first.
void PlayFabController::GetDisplayName(RecordCallback<std::string> callback) {
  Backend().CallAsPlayer(
      *this, "GetPlayerProfile", {{"playerId", PlayFabPlayerId}},
      [callback](const BackendAnswer& answer) { callback(Succeeded(answer), answer.Text("displayName")); });
}

void PlayFabController::UpdateAvatarUrl(const std::string& imageUrl, Callback<bool> callback) {
  Backend().CallAsPlayer(*this, "UpdateAvatarUrl", {{"imageUrl", imageUrl}},
                         [callback](const BackendAnswer& answer) { callback(Succeeded(answer)); });
}

void PlayFabController::GetPlayerCombinedInfo(RecordCallback<AccountInfo> callback) {
  const json request = {{"playerId", PlayFabPlayerId}, {"customId", CustomId()}};
  Backend().CallAsPlayer(*this, "GetPlayerCombinedInfo", request, [callback](const BackendAnswer& answer) {
    const json& info = answer.Member("accountInfo");
    // An answer without an accountInfo object counts as a failure even when the request itself
    // went well. Succeeded stands first so that a failed request is still logged.
    callback(
        Succeeded(answer) && info.is_object(),
        {platform::TextOf(info, "deviceId"), platform::TextOf(info, "customId"), platform::TextOf(info, "socialId")});
  });
}

bool PlayFabController::AccountInfoIncludesDeviceId(const AccountInfo& info) {
  // Without a DeviceId the answer is false, even if CustomId matches. With one, a match on either
  // of the two is enough.
  return !info.DeviceId.empty() && (info.DeviceId == CustomId() || info.CustomId == CustomId());
}

std::string PlayFabController::GenerateScriptExecutionErrorReport(const ScriptExecutionError& error) {
  return error.Name + ": " + error.Message + "\n" + error.StackTrace;
}

// Runs a server function and reduces every kind of failure to a null result, logged here, so that
// callers have one thing to test. `function` is kept as a bare pointer until the answer arrives,
// so it must be a string literal or live as long.
void PlayFabController::Execute(const char* function, const json& parameters, Callback<const json&> callback) {
  json request = {{"functionName", function}, {"functionParameter", parameters}};
  // Goes in among the function's own parameters, so none of them may be called "version".
  request["functionParameter"]["version"] = core::Constants::PLAYFAB_VERSION;
  Backend().CallAsPlayer(*this, "ExecuteFunction", request, [function, callback](const BackendAnswer& answer) {
    if (!Succeeded(answer)) {
      callback(json());
      return;
    }
    // The request can succeed while the function itself fails on the server; that error arrives
    // inside an answer that is Ok.
    if (const json& error = answer.Member("functionError"); !error.is_null()) {
      engine::LogError(
          "{}", GenerateScriptExecutionErrorReport({platform::TextOf(error, "name"), platform::TextOf(error, "message"),
                                                    platform::TextOf(error, "stackTrace")}));
      callback(json());
      return;
    }
    // A missing result is logged but not returned early: the null passed on below already means
    // failure.
    if (answer.Member("functionResult").is_null()) engine::LogError("{}: the answer holds no result", function);
    callback(answer.Member("functionResult"));
  });
}

// Execute with the result read into a Record. The compiler finds Record by itself when given a
// RecordCallback, as in GetSegmentedLeaderboard; a call that passes a lambda has to name it.
template <class Record>
void PlayFabController::Fetch(const char* function, const json& parameters, RecordCallback<Record> callback) {
  Execute(function, parameters, [function, callback](const json& result) {
    const std::optional<Record> record = ReadRecord<Record>(result);
    // A null result has been logged by Execute, so only one that is present but unreadable is
    // logged here.
    if (!record && !result.is_null()) engine::LogError("{}: the result cannot be read", function);
    callback(record.has_value(), record.value_or(Record()));
  });
}

void PlayFabController::GetArcadeLevel(RecordCallback<ArcadeLevelResult> callback) {
  Fetch<ArcadeLevelResult>("GetArcadeLevel", WithShipLevels({}),
                           [this, callback](bool success, const ArcadeLevelResult& level) {
                             if (!success) {
                               callback(false, {});
                               return;
                             }
                             if (!CanBeFlown(level)) {
                               engine::LogError("GetArcadeLevel: this game cannot fly the level \"{}\"", level.level);
                               callback(false, {});
                               return;
                             }
                             // Set before the callback, which may read it. A failed fetch does not
                             // get this far, so the level fetched before stays current.
                             CurrentArcadeLevel = level;
                             callback(true, level);
                           });
}

void PlayFabController::GetSegmentedLeaderboard(int maxResultsCount, RecordCallback<LeaderboardResponse> callback) {
  Fetch("GetSegmentedLeaderboard", WithShipLevels({{"maxResultsCount", maxResultsCount}}), std::move(callback));
}

void PlayFabController::GetFriendsLeaderboard(int maxResultsCount, RecordCallback<LeaderboardResponse> callback) {
  // The empty braces replace the default argument: this request carries a default-constructed
  // ShipsLvStruct, not the one from Create.
  Fetch("GetFriendsLeaderboard", WithShipLevels({{"maxResultsCount", maxResultsCount}}, {}), std::move(callback));
}

void PlayFabController::ShouldGetPreviousLeaderboard(Callback<bool, bool> callback) {
  using Results = ShouldGetPreviousLeaderboardResults;
  // Only asks whether results wait, so it wants no rows and no friends.
  Fetch<Results>("ShouldGetPreviousLeaderboard", {{"maxResultsCount", 0}, {"showFriends", false}},
                 [this, callback](bool success, const Results& waiting) {
                   // A failed question leaves the flag alone, so an earlier yes still holds. The
                   // callback then gets false for `waiting`, from the empty record.
                   if (success) _shouldGetPreviousLeaderboard = waiting.result;
                   callback(success, waiting.result);
                 });
}

void PlayFabController::GetPreviousLeaderboard(int maxResultsCount,
                                               RecordCallback<PreviousLeaderboardResults> callback) {
  // Refuses without asking the server, and calls back before returning.
  if (!_shouldGetPreviousLeaderboard) {
    callback(false, {});
    return;
  }
  // Friends' results are asked for only while there is a Facebook token.
  const bool showFriends = !FacebookController::CurrentAccessToken().empty();
  Fetch<PreviousLeaderboardResults>("GetPreviousLeaderboard",
                                    {{"maxResultsCount", maxResultsCount}, {"showFriends", showFriends}},
                                    [this, callback](bool success, const PreviousLeaderboardResults& results) {
                                      if (success) {
                                        // Cleared on success alone: after a failure the caller may
                                        // try again, while after a success further calls are
                                        // refused until the server reports waiting results once
                                        // more.
                                        _shouldGetPreviousLeaderboard = false;
                                        // Before the callback, so that whatever it shows already
                                        // includes the award.
                                        CreditAward(results);
                                      }
                                      callback(success, results);
                                    });
}

// The answer has marked the award collected on the backend, so it is credited now, whatever screen is up, and the
// award screen only shows it.
void PlayFabController::CreditAward(const PreviousLeaderboardResults& results) {
  if (results.rankRewards.name.empty() || !core::Status().currentProgress()) return;
  frontend::CreditLeaderboardRewards(results.rankRewards.rewards);
}

void PlayFabController::UploadArcadeScore(std::int64_t score, Callback<bool> callback) {
  if (score == 0) {
    callback(true);
    return;
  }
  // Nothing is read from the result, so this skips Fetch; any result other than null counts as
  // success.
  Execute("UploadArcadeScore", WithShipLevels({{"score", score}}),
          [callback](const json& result) { callback(!result.is_null()); });
}

}  // namespace online
