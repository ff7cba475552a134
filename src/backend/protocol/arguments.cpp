/*
 * Hands out members of a JSON object once their kind and bounds are checked, and leaves through
 * Refuse, which throws, when a check fails. A caller therefore never sees a bad value and needs no
 * error path of its own. Texts come back as references into the JSON object, so they are valid
 * only as long as it is.
 */
#include "backend/protocol/arguments.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "backend/protocol/names.h"
#include "backend/protocol/refusal.h"

namespace backend {
namespace {

constexpr std::size_t MaxSecretBytes = 128;

}  // namespace

Arguments::Arguments(const nlohmann::json& object) : _object(object) {
  if (!object.is_object()) throw Refusal(ErrorCode::InvalidRequest, "the body must be a JSON object");
}

bool Arguments::Has(const char* key) const { return _object.contains(key); }

bool Arguments::Flag(const char* key) const {
  // Only a missing member counts as false; one that is present but null is refused.
  if (!Has(key)) return false;
  if (!Member(key).is_boolean()) Refuse(key, "true or false");
  return Member(key).get<bool>();
}

std::int64_t Arguments::Integer(const char* key, std::int64_t min, std::int64_t max) const {
  const nlohmann::json& value = Member(key);
  // Compared as a real number: an unsigned value above the signed range would wrap.
  const bool fits = value.is_number_integer() && value.get<double>() >= static_cast<double>(min) &&
                    value.get<double>() <= static_cast<double>(max);
  // A number written as 3.0 is refused too, since the parser keeps it as a floating-point value.
  if (!fits) Refuse(key, fmt::format("a whole number from {} to {}", min, max));
  return value.get<std::int64_t>();
}

const std::string& Arguments::Text(const char* key, std::size_t minBytes, std::size_t maxBytes) const {
  // The pointer is null for anything but a string, so a wrong type gets the same refusal as a
  // wrong length.
  const auto* text = Member(key).get_ptr<const std::string*>();
  if (!text || text->size() < minBytes || text->size() > maxBytes) {
    Refuse(key, fmt::format("a text of {} to {} bytes", minBytes, maxBytes));
  }
  return *text;
}

const std::string& Arguments::Secret(const char* key) const { return Text(key, 1, MaxSecretBytes); }

const std::string& Arguments::Name(const char* key) const {
  const auto* name = Member(key).get_ptr<const std::string*>();
  if (!name || !IsValidName(*name)) {
    Refuse(key, fmt::format("a text of {} to {} printable characters", MinNameCharacters, MaxNameCharacters));
  }
  return *name;
}

Arguments Arguments::Object(const char* key) const {
  // Checked here although the constructor checks again, because only this refusal can name the
  // member.
  if (!Member(key).is_object()) Refuse(key, "an object");
  return Arguments(Member(key));
}

void Arguments::Refuse(const char* key, const std::string& expected) {
  throw Refusal(ErrorCode::InvalidRequest, fmt::format("'{}' must be {}", key, expected));
}

const nlohmann::json& Arguments::Member(const char* key) const {
  const auto member = _object.find(key);
  if (member == _object.end()) Refuse(key, "given");
  return *member;
}

}  // namespace backend
