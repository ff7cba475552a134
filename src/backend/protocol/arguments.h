// Checked reading of a request's JSON object. Operations read their input only through this:
// a member that is missing, of the wrong type or out of bounds throws a Refusal that names it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <string>

namespace backend {

class Arguments {
 public:
  // The object must outlive this view of it.
  explicit Arguments(const nlohmann::json& object);

  bool Has(const char* key) const;
  // An absent flag is false.
  bool Flag(const char* key) const;
  std::int64_t Integer(const char* key, std::int64_t min, std::int64_t max) const;
  const std::string& Text(const char* key, std::size_t minBytes, std::size_t maxBytes) const;
  // A custom id, token or other opaque credential.
  const std::string& Secret(const char* key) const;
  const std::string& Name(const char* key) const;
  Arguments Object(const char* key) const;

  [[noreturn]] static void Refuse(const char* key, const std::string& expected);

 private:
  const nlohmann::json& Member(const char* key) const;

  const nlohmann::json& _object;
};

}  // namespace backend
