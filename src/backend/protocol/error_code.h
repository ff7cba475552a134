// Why a call failed. The numbers are part of the wire format and never change.
#pragma once

namespace backend {

enum class ErrorCode {
  None = 0,
  // The server never sends these two; the client reports them itself.
  NoConnection = 1,
  UnreadableAnswer = 2,

  InvalidRequest = 1000,
  AccountNotFound = 1001,
  AccountBanned = 1002,
  WrongPassphrase = 1003,
  LinkedAccountAlreadyClaimed = 1012,
  InvalidToken = 1013,
  NotAuthenticated = 1074,
  InvalidAccount = 1078,
  NotAllowed = 1089,
  InternalError = 1110,
  LinkedIdentifierAlreadyClaimed = 1184,
  NotFound = 1200,
  TooLarge = 1201,
  Busy = 1202,
  TooManyAttempts = 1203,
  LimitReached = 1204,
  AccountDeleted = 1322,
};

// The account behind a sign-in is missing or closed, so asking again will not help.
constexpr bool IsAccountError(ErrorCode code) {
  return code == ErrorCode::AccountNotFound || code == ErrorCode::AccountBanned || code == ErrorCode::InvalidAccount ||
         code == ErrorCode::AccountDeleted;
}

}  // namespace backend
