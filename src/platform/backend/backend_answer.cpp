#include "platform/backend/backend_answer.h"

namespace platform {

const nlohmann::json& BackendAnswer::Member(const char* key) const {
  static const nlohmann::json Absent;
  const auto member = Data.find(key);
  return member == Data.end() ? Absent : *member;
}

std::string BackendAnswer::Text(const char* key) const {
  return Member(key).is_string() ? Member(key).get<std::string>() : std::string();
}

}  // namespace platform
