/*
 * Walks a JSON value and the record it should fill side by side, steered by the type of each
 * field. ReadRecord hands an empty record to Read, which asks the matching Members overload for
 * the fields and calls itself on each one, down to plain values that Take checks and stores. A
 * false anywhere runs back up through the && chains and ends as nullopt, so a half-filled record
 * never reaches the caller.
 */
#include "online/backend/record_reader.h"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "online/backend/arcade_records.h"

namespace online {
namespace {

using nlohmann::json;

// Each record's members by their name on the wire; `member` says whether it could read one.
#define MEMBER(name) member(#name, record.name)

// MEMBER makes the key from the field's own name, so renaming a field also changes the key that is
// looked up, and the old key is then skipped as unknown.
bool Members(ArcadeLevelResult& record, auto member) {
  return MEMBER(level) && MEMBER(egg) && MEMBER(xp) && MEMBER(energy) && MEMBER(speed) && MEMBER(distance) &&
         MEMBER(maxSpeed) && MEMBER(length);
}
bool Members(PlayerProfile& record, auto member) { return MEMBER(AvatarUrl); }
bool Members(LeaderboardEntry& record, auto member) {
  return MEMBER(Position) && MEMBER(DisplayName) && MEMBER(PlayFabId) && MEMBER(StatValue) && MEMBER(Profile);
}
bool Members(LeaderboardResults& record, auto member) {
  return MEMBER(Leaderboard) && MEMBER(NextReset) && MEMBER(Version);
}
bool Members(LeaderboardResponse& record, auto member) { return MEMBER(leaderboard) && MEMBER(results); }
bool Members(Rewards& record, auto member) { return MEMBER(diamonds) && MEMBER(gold); }
bool Members(RankRewards& record, auto member) {
  return MEMBER(name) && MEMBER(index) && MEMBER(from) && MEMBER(to) && MEMBER(rewards);
}
bool Members(ShouldGetPreviousLeaderboardResults& record, auto member) { return MEMBER(result); }
bool Members(PreviousLeaderboardResults& record, auto member) {
  return MEMBER(segmentResults) && MEMBER(friendsResults) && MEMBER(rankRewards) && MEMBER(arcadeLevel);
}

#undef MEMBER

// No number of the arcade needs more than 32 bits, and within them none can overflow a balance.
bool IsModestNumber(const json& value) {
  // Compared as a double, so that a huge value is judged before it is narrowed: 2147483647 passes,
  // 2147483648 and -2147483648 do not.
  return value.is_number() && std::abs(value.get<double>()) <= std::numeric_limits<int>::max();
}

template <class Field>
bool Take(const json& value, bool fits, Field& field) {
  // The library's get throws on a value of another kind, so it runs only once the check has
  // passed.
  if (fits) field = value.get<Field>();
  return fits;
}

template <class Field>
bool Read(const json& value, Field& field) {
  if constexpr (std::is_same_v<Field, bool>) {
    return Take(value, value.is_boolean(), field);
  } else if constexpr (std::is_same_v<Field, float>) {
    return Take(value, IsModestNumber(value), field);
  } else if constexpr (std::is_integral_v<Field> || std::is_enum_v<Field>) {
    // An integer field refuses 5.0 as well as 5.5, since the parser holds both as floating point;
    // a float field takes 5 and 5.5 alike.
    return Take(value, IsModestNumber(value) && value.is_number_integer(), field);
  } else if constexpr (std::is_same_v<Field, std::string>) {
    return Take(value, value.is_string(), field);
  } else if constexpr (std::is_same_v<Field, std::optional<std::string>>) {
    return Read(value, field.emplace());
  } else if constexpr (std::is_same_v<Field, std::vector<LeaderboardEntry>>) {
    // A null row is refused, unlike a null member, because Read finds no object in it.
    return value.is_array() &&
           std::all_of(value.begin(), value.end(), [&](const json& row) { return Read(row, field.emplace_back()); });
  } else {
    // On a value that is no object, find reports nothing found; without is_object an array would
    // pass as a record full of defaults.
    return value.is_object() && Members(field, [&](const char* name, auto& member) {
             const auto found = value.find(name);
             return found == value.end() || found->is_null() || Read(*found, member);
           });
  }
}

}  // namespace

template <class Record>
std::optional<Record> ReadRecord(const json& result) {
  Record record;
  return Read(result, record) ? std::optional(std::move(record)) : std::nullopt;
}

// The template's body is visible only here, so another result record needs its own line in this
// list, or its callers fail to link.
template std::optional<ArcadeLevelResult> ReadRecord(const json&);
template std::optional<LeaderboardResponse> ReadRecord(const json&);
template std::optional<ShouldGetPreviousLeaderboardResults> ReadRecord(const json&);
template std::optional<PreviousLeaderboardResults> ReadRecord(const json&);

}  // namespace online
