/*
 * Writes each analytics event as one line of JSON and reads the lines back. Record moves a full
 * file aside under the old name, and Read puts that file before the current one, which keeps the
 * events in the order they were written.
 */
#include "platform/analytics/analytics_log.h"

#include <fmt/chrono.h>

#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/time/time.h"
#include "platform/storage/data_folder.h"

namespace platform {
namespace {

using nlohmann::json;

constexpr std::string_view FileName = "analytics.jsonl";
constexpr std::string_view OldFileName = "analytics.old.jsonl";

struct ToJson {
  json operator()(std::monostate) const { return nullptr; }
  json operator()(const auto& value) const { return value; }
};

AnalyticsValue FromJson(const json& value) {
  if (value.is_boolean()) return value.get<bool>();
  // Has to come before is_number, which is true for integers as well: 3 comes back as an integer,
  // 3.5 as a double.
  if (value.is_number_integer()) return value.get<std::int64_t>();
  if (value.is_number()) return value.get<double>();
  if (value.is_string()) return value.get<std::string>();
  return {};
}

std::string Timestamp() {
  const auto now = std::chrono::floor<std::chrono::seconds>(engine::Time::UtcNow());
  return fmt::format("{:%FT%TZ}", fmt::gmtime(static_cast<std::time_t>(now.time_since_epoch().count())));
}

}  // namespace

void AnalyticsLog::Record(const AnalyticsEvent& event) {
  json record = {
      {"time", Timestamp()}, {"service", event.Service}, {"event", event.Name}, {"parameters", json::object()}};
  for (const auto& [key, value] : event.Parameters) record["parameters"][key] = std::visit(ToJson(), value);
  // Without indentation the dump holds no line break, so a record stays on one line. Invalid UTF-8
  // is replaced, where the default would throw.
  const std::string line = record.dump(-1, ' ', false, json::error_handler_t::replace) + '\n';

  std::error_code absent;
  const auto size = std::filesystem::file_size(_folder.PathOf(FileName), absent);
  // With a limit of 1000 bytes, a file of 950 is moved aside before a line of 60.
  if (!absent && size + line.size() > _maxFileBytes) _folder.Rename(FileName, OldFileName);
  _folder.Append(FileName, line);
}

std::vector<AnalyticsEvent> AnalyticsLog::Read() const {
  std::vector<AnalyticsEvent> events;
  std::istringstream lines(_folder.Read(OldFileName).value_or("") + _folder.Read(FileName).value_or(""));
  for (std::string line; std::getline(lines, line);) {
    json record = json::parse(line, nullptr, false);
    if (!record.is_object()) continue;  // Cut short by a crash.
    AnalyticsEvent event{record.value("service", ""), record.value("event", "")};
    // Missing parameters become null here, which has no items, so the event is still read.
    for (const auto& member : record["parameters"].items()) event.Parameters[member.key()] = FromJson(member.value());
    events.push_back(std::move(event));
  }
  return events;
}

}  // namespace platform
