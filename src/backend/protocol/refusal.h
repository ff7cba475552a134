// Thrown by an operation that turns a request down; the service rolls back and answers with the error.
// The message goes to the caller, so it never quotes a secret or anything else that the caller sent.
#pragma once

#include <stdexcept>
#include <string>

#include "backend/protocol/error_code.h"
#include "backend/protocol/message.h"

namespace backend {

class Refusal : public std::runtime_error {
 public:
  Refusal(ErrorCode code, const std::string& message) : std::runtime_error(message), _code(code) {}

  Response ToResponse() const;

 private:
  ErrorCode _code;
};

}  // namespace backend
