// The hub's client of the backend: the player's account, and the arcade's server functions.
//
// Every operation ends in exactly one call of its callback; failures are logged and nothing is retried. The controller
// outlives the screens that ask it, so they wrap their callbacks in `Owned`. A failure carries an empty record.
#pragma once

#include <cstdint>
#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>

#include "engine/scene/component.h"
#include "online/backend/arcade_records.h"

namespace online {

struct LoginStruct {
  bool Success = false;
  bool AccountError = false;  // there is no such account, or it is closed
};

struct RegisterStruct {
  bool Success = false;
  bool NewlyCreated = false;
  bool Cancelled = false;  // the player closed the social sign-in dialog
};

struct LinkStruct {
  bool Success = false;
  bool AlreadyClaimed = false;  // the identity belongs to another account
  bool Cancelled = false;
};

// The identities that the account carries; empty for those it does not.
struct AccountInfo {
  std::string DeviceId;
  std::string CustomId;
  std::string SocialId;
};

struct ScriptExecutionError {
  std::string Name;
  std::string Message;
  std::string StackTrace;
};

class PlayFabController : public engine::Component {
 public:
  template <class... Results>
  using Callback = std::function<void(Results...)>;
  template <class Record>
  using RecordCallback = Callback<bool, const Record&>;

  std::string PlayFabPlayerId;                          // empty while signed out; never saved
  std::optional<ArcadeLevelResult> CurrentArcadeLevel;  // as last fetched

  // These never create an account and never open a dialog.
  void LoginWithDeviceId(Callback<LoginStruct> callback);
  void LoginWithFacebook(Callback<LoginStruct> callback);
  void LoginWithAppleSignIn(Callback<LoginStruct> callback);

  // These sign in to the identity's account, which is created if there is none.
  void RegisterDeviceId(Callback<RegisterStruct> callback);
  void RegisterFacebook(Callback<RegisterStruct> callback);
  void RegisterAppleSignIn(Callback<RegisterStruct> callback);

  // These add an identity to the signed-in account; `forceLink` takes it from another.
  void LinkWithDeviceId(bool forceLink, Callback<LinkStruct> callback);
  void LinkWithFacebook(bool forceLink, Callback<LinkStruct> callback);

  void UpdateDisplayName(const std::string& displayName, Callback<bool> callback);
  void GetDisplayName(RecordCallback<std::string> callback);
  void UpdateAvatarUrl(const std::string& imageUrl, Callback<bool> callback);
  void GetPlayerCombinedInfo(RecordCallback<AccountInfo> callback);
  static bool AccountInfoIncludesDeviceId(const AccountInfo& info);

  // A level that this game cannot fly is a failure.
  void GetArcadeLevel(RecordCallback<ArcadeLevelResult> callback);
  void GetSegmentedLeaderboard(int maxResultsCount, RecordCallback<LeaderboardResponse> callback);
  void GetFriendsLeaderboard(int maxResultsCount, RecordCallback<LeaderboardResponse> callback);
  void ShouldGetPreviousLeaderboard(Callback<bool /*success*/, bool /*waiting*/> callback);
  // Succeeds once after ShouldGetPreviousLeaderboard has answered that results wait.
  void GetPreviousLeaderboard(int maxResultsCount, RecordCallback<PreviousLeaderboardResults> callback);
  // A score of 0 succeeds without being sent.
  void UploadArcadeScore(std::int64_t score, Callback<bool> callback);
  static std::string GenerateScriptExecutionErrorReport(const ScriptExecutionError& error);

 private:
  struct SignInMethod;

  static void CreditAward(const PreviousLeaderboardResults& results);

  void Login(const SignInMethod& method, const std::string& credential, Callback<LoginStruct> callback);
  void Register(const SignInMethod& method, const std::string& credential, Callback<RegisterStruct> callback);
  // The result is null after a failure.
  void Execute(const char* function, const nlohmann::json& parameters, Callback<const nlohmann::json&> callback);
  template <class Record>
  void Fetch(const char* function, const nlohmann::json& parameters, RecordCallback<Record> callback);

  bool _shouldGetPreviousLeaderboard = false;
};

// The hub's.
PlayFabController& PlayFab();

}  // namespace online
