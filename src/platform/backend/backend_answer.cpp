/*
 * Looks members up without throwing, even when the value is no object.
 */
#include "platform/backend/backend_answer.h"

namespace platform {

const nlohmann::json& MemberOf(const nlohmann::json& object, const char* key) {
  // Static, because the function returns a reference that has to outlive the call.
  static const nlohmann::json Absent;
  const auto member = object.find(key);
  return member == object.end() ? Absent : *member;
}

std::string TextOf(const nlohmann::json& object, const char* key) {
  const nlohmann::json& member = MemberOf(object, key);
  return member.is_string() ? member.get<std::string>() : std::string();
}

}  // namespace platform
