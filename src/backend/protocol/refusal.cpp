/*
 * Turns a Refusal into the response that the caller receives. The code is looked up in one table,
 * which supplies the HTTP status and the error's name, and the message is the one given when the
 * refusal was thrown.
 */
#include "backend/protocol/refusal.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace backend {
namespace {

struct ErrorKind {
  ErrorCode Code;
  const char* Name;
  int Status;
};

// InternalError must stay first, as ToResponse falls back to the first row for a code that has
// none, such as NoConnection. A new code without a row would be answered with status 500.
constexpr ErrorKind ErrorKinds[] = {
    {ErrorCode::InternalError, "InternalError", 500},
    {ErrorCode::InvalidRequest, "InvalidRequest", 400},
    {ErrorCode::AccountNotFound, "AccountNotFound", 404},
    {ErrorCode::AccountBanned, "AccountBanned", 403},
    {ErrorCode::WrongPassphrase, "WrongPassphrase", 401},
    {ErrorCode::LinkedAccountAlreadyClaimed, "LinkedAccountAlreadyClaimed", 409},
    {ErrorCode::InvalidToken, "InvalidToken", 401},
    {ErrorCode::NotAuthenticated, "NotAuthenticated", 401},
    {ErrorCode::InvalidAccount, "InvalidAccount", 403},
    {ErrorCode::NotAllowed, "NotAllowed", 403},
    {ErrorCode::LinkedIdentifierAlreadyClaimed, "LinkedIdentifierAlreadyClaimed", 409},
    {ErrorCode::NotFound, "NotFound", 404},
    {ErrorCode::TooLarge, "TooLarge", 413},
    {ErrorCode::Busy, "Busy", 503},
    {ErrorCode::TooManyAttempts, "TooManyAttempts", 429},
    {ErrorCode::LimitReached, "LimitReached", 429},
    {ErrorCode::AccountDeleted, "AccountDeleted", 403},
};

}  // namespace

Response Refusal::ToResponse() const {
  const auto* found = std::ranges::find(ErrorKinds, _code, &ErrorKind::Code);
  const ErrorKind& kind = found == std::end(ErrorKinds) ? ErrorKinds[0] : *found;
  // Number and name both come from the row, so they agree even after the fallback; the enum is
  // written as its integer, 1000 for InvalidRequest.
  const nlohmann::json body = {{"errorCode", kind.Code}, {"error", kind.Name}, {"errorMessage", what()}};
  return {kind.Status, body.dump()};
}

}  // namespace backend
