// How a call to the backend ended. The server is not trusted to keep to the wire format: read `Data` with Member.
#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "backend/protocol/error_code.h"

namespace platform {

struct BackendAnswer {
  bool Ok() const { return Error == backend::ErrorCode::None; }

  // Null when the call failed or the member is absent.
  const nlohmann::json& Member(const char* key) const;
  // Empty when the member is not a string.
  std::string Text(const char* key) const;

  backend::ErrorCode Error = backend::ErrorCode::None;
  std::string Report;  // What went wrong, in one line for the log.
  nlohmann::json Data;
};

}  // namespace platform
