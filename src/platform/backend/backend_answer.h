// How a call to the backend ended. The server is not trusted to keep to the wire format: read `Data` with Member.
#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "backend/protocol/error_code.h"

namespace platform {

// Null, and empty, unless `object` is one and has such a member.
const nlohmann::json& MemberOf(const nlohmann::json& object, const char* key);
std::string TextOf(const nlohmann::json& object, const char* key);

struct BackendAnswer {
  bool Ok() const { return Error == backend::ErrorCode::None; }

  const nlohmann::json& Member(const char* key) const { return MemberOf(Data, key); }
  std::string Text(const char* key) const { return TextOf(Data, key); }

  backend::ErrorCode Error = backend::ErrorCode::None;
  std::string Report;   // What went wrong, in one line for the log.
  nlohmann::json Data;  // Null after a failure.
};

}  // namespace platform
