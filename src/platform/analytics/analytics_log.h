// Where the events of every analytics service go: JSON lines in the data folder. Nothing leaves the machine.
//
//   {"event":"Buy Gold","parameters":{"accumulated":3},"service":"engine","time":"2026-03-14T12:00:00Z"}
//
// When analytics.jsonl is full it replaces analytics.old.jsonl, so the two never hold more than twice the limit.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <variant>
#include <vector>

namespace platform {

class DataFolder;

// std::monostate is "no value", as for a user property that is cleared.
using AnalyticsValue = std::variant<std::monostate, bool, std::int64_t, double, std::string>;
using AnalyticsParameters = std::map<std::string, AnalyticsValue>;

struct AnalyticsEvent {
  std::string Service;  // Which service it is meant for, such as "engine", "app", "attribution" or "social".
  std::string Name;
  AnalyticsParameters Parameters;

  bool operator==(const AnalyticsEvent&) const = default;
};

class AnalyticsLog {
 public:
  explicit AnalyticsLog(DataFolder& folder, std::size_t maxFileBytes = 512 << 10)
      : _folder(folder), _maxFileBytes(maxFileBytes) {}

  void Record(const AnalyticsEvent& event);
  // What the files still hold, also of earlier runs, the oldest first.
  std::vector<AnalyticsEvent> Read() const;

 private:
  DataFolder& _folder;
  std::size_t _maxFileBytes;
};

// The analytics log of the running game.
AnalyticsLog& Analytics();

}  // namespace platform
