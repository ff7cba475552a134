// A few values by key that belong to this device rather than to the player's progress.
// Every change is written to the data folder at once. A key that is absent, or of the other type, reads as the
// fallback.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace platform {

class DataFolder;

class PreferenceStore {
 public:
  explicit PreferenceStore(DataFolder& folder);

  int GetInt(std::string_view key, int fallback = 0) const;
  std::string GetString(std::string_view key, std::string_view fallback = {}) const;
  void SetInt(std::string_view key, int value);
  void SetString(std::string_view key, std::string_view value);

 private:
  using Value = std::variant<int, std::string>;

  template <class T>
  T Get(std::string_view key, T fallback) const;
  void Set(std::string_view key, Value value);

  DataFolder& _folder;
  std::map<std::string, Value, std::less<>> _values;
  bool _stored = true;  // False while the file lags behind after a failed write.
};

// The preferences of the running game.
PreferenceStore& Preferences();

}  // namespace platform
