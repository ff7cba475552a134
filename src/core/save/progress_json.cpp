/*
 * Renders a record as a JSON tree by recursion over its C++ types. Json::Of chooses the form at
 * compile time: a record becomes an object through the field list of its SavedForm, a map an
 * object, another container an array, and a pointer or optional its content or null. The wrappers
 * that SavedForm puts around some fields have overloads of their own, which win over the general
 * template because they are more specialised.
 */
#include "core/save/progress_json.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "core/save/saved_form.h"

namespace core {
namespace {

using nlohmann::json;

// The kind is just a label at the end and does not shift the time. A tick is a ten-millionth of a
// second, hence seven digits: 1.5 seconds after midnight gives 00:00:01.5000000.
std::string DateText(engine::DateTime time, NrbfDateKind kind) {
  // The kind's number is the index, so the order here must follow NrbfDateKind.
  static constexpr const char* KindNames[] = {"Unspecified", "Utc", "Local"};
  const auto date = engine::DateOf(time);
  const std::chrono::hh_mm_ss clock(time - engine::StartOfDay(time));
  return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:07} {}", int{date.year()}, unsigned{date.month()},
                     unsigned{date.day()}, clock.hours().count(), clock.minutes().count(), clock.seconds().count(),
                     clock.subseconds().count(), KindNames[static_cast<int>(kind)]);
}

// A class, so that the overloads can call each other in any order.
struct Json {
  template <class T>
  static json Of(const T& value) {
    if constexpr (SavedRecord<T>) {
      json object;
      SavedForm<T>::Fields(value, [&](const char* name, const auto& field) { object[name] = Of(field); });
      return object;
    } else if constexpr (requires { value.begin(); }) {
      // A default json is null, so an empty list needs this to come out as [].
      json array = json::array();
      for (const auto& element : value) array.push_back(Of(element));
      return array;
    } else if constexpr (requires { *value; }) {
      return value ? Of(*value) : json();
    } else {
      // Numbers, booleans and enumerations end here; the library turns an enumeration into its
      // number.
      return value;
    }
  }

  template <class Key, class Value>
  static json Of(const std::map<Key, Value>& map) {
    json object = json::object();
    // JSON keys are text, so an enumeration key of value 2 becomes "2".
    for (const auto& [key, value] : map) object[std::to_string(static_cast<int>(key))] = Of(value);
    return object;
  }

  // Through its shortest text, or 0.3 would read 0.30000001192092896.
  static json Of(float number) { return json::parse(fmt::format("{}", number), nullptr, false); }
  static json Of(const std::string& text) { return text; }
  static json Of(engine::DateTime time) { return DateText(time, UtcKindOf(time)); }

  template <class T>
  static json Of(LocalDate<T> date) {
    return date.Value ? json(DateText(*date.Value, NrbfDateKind::Local)) : json();
  }

  template <class T>
  static json Of(NullWhenEmpty<T> field) {
    return field.Value.empty() ? json() : Of(field.Value);
  }

  template <class T>
  static json Of(StoredAsArray<T> array) {
    return array.Value.empty() ? json() : Of(array.Value);
  }
};

}  // namespace

json ProgressToJson(const Progress& progress) { return Json::Of(progress); }

}  // namespace core
