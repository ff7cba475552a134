/*
 * Keeps the preferences in a map that is filled from one JSON file at construction, so a read
 * never touches the disk. Each change goes through Set, which writes the whole map back. When that
 * write fails the map still holds the new value, and _stored remembers that the file is behind.
 */
#include "platform/storage/preference_store.h"

#include <nlohmann/json.hpp>

#include "engine/base/log.h"
#include "platform/storage/data_folder.h"

namespace platform {
namespace {

constexpr std::string_view FileName = "preferences.json";
constexpr std::string_view DamagedFileName = "preferences.damaged.json";

}  // namespace

PreferenceStore::PreferenceStore(DataFolder& folder) : _folder(folder) {
  if (!folder.Exists(FileName)) return;
  // With exceptions off, bad JSON parses to a discarded value, which is no object; a failed Read,
  // turned into empty text, ends the same way.
  const auto members = nlohmann::json::parse(folder.Read(FileName).value_or(""), nullptr, false);
  if (!members.is_object()) {
    // The device id is in there, and with it the way to the player's account: keep what is left for a rescue.
    engine::LogWarning("The preferences are damaged; they are set aside as {}", DamagedFileName);
    // The map starts empty, so without this move the next Set would overwrite what is left.
    folder.Rename(FileName, DamagedFileName);
    return;
  }
  for (const auto& member : members.items()) {
    if (member.value().is_number_integer()) _values[member.key()] = member.value().get<int>();
    if (member.value().is_string()) _values[member.key()] = member.value().get<std::string>();
  }
}

template <class T>
T PreferenceStore::Get(std::string_view key, T fallback) const {
  const auto entry = _values.find(key);
  const T* value = entry == _values.end() ? nullptr : std::get_if<T>(&entry->second);
  return value ? *value : fallback;
}

int PreferenceStore::GetInt(std::string_view key, int fallback) const { return Get(key, fallback); }

std::string PreferenceStore::GetString(std::string_view key, std::string_view fallback) const {
  return Get(key, std::string(fallback));
}

void PreferenceStore::SetInt(std::string_view key, int value) { Set(key, value); }

void PreferenceStore::SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }

void PreferenceStore::Set(std::string_view key, Value value) {
  const auto entry = _values.find(key);
  // An equal value costs no write, unless the last write failed: then setting it again is a new
  // attempt.
  if (_stored && entry != _values.end() && entry->second == value) return;
  _values[std::string(key)] = std::move(value);

  nlohmann::json members;
  for (const auto& [name, kept] : _values) {
    members[name] = std::visit([](const auto& plain) { return nlohmann::json(plain); }, kept);
  }
  // Without `replace`, dump throws on a string that is not valid UTF-8.
  _stored = _folder.Write(FileName, members.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + '\n');
}

}  // namespace platform
