/*
 * Runs arcade functions by name and turns their results into JSON. ExecuteFunction finds the name
 * in a table, unwraps the inner arguments into a new Call, checks their version and hands that
 * Call to the function. The functions take the day from the call's time, fetch the caller's entry
 * for today or yesterday, and pass it to the record helpers. Nothing is kept here between calls:
 * entries, scores and awards live in Leaderboards.
 */
#include "backend/arcade/arcade_functions.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>
#include <nlohmann/json.hpp>

#include "backend/arcade/leaderboards.h"
#include "backend/protocol/refusal.h"

namespace backend {
namespace {

using nlohmann::json;

constexpr int ProtocolVersion = 4;
constexpr int MaxShipLevel = 100;
constexpr int MaxRows = 100;
// Far above what a run can earn, and well inside the 32 bits of a row's StatValue.
constexpr int MaxScore = 100'000'000;
constexpr std::size_t MaxFunctionNameBytes = 64;

// Rounds down to midnight UTC, so a call at 23:59:59 still belongs to the day that is ending.
std::chrono::sys_days Today(const Call& call) { return std::chrono::floor<std::chrono::days>(call.Now); }

std::int64_t RowCount(const Call& call) { return call.Input.Integer("maxResultsCount", 1, MaxRows); }

// The levels are listed by ship number, fighter first, because SegmentFor picks one by its index.
// They matter only if this call makes the day's entry; a later call gets the stored entry back,
// whatever levels it sends.
Entry EnterToday(Leaderboards& boards, const Call& call) {
  const auto level = [&](const char* key) { return static_cast<int>(call.Input.Integer(key, 0, MaxShipLevel)); };
  return boards.Enter(call.Caller, Today(call),
                      {level("fighterLv"), level("rocketLv"), level("goldDroneLv"), level("lightningLv")});
}

// An entry that was made but never got a score earns nothing, so it counts as nothing to collect.
// Only yesterday is looked up: an award left for longer is no longer offered.
std::optional<Entry> UncollectedEntry(Leaderboards& boards, const Call& call) {
  const auto entry = boards.Find(call.Caller, Today(call) - std::chrono::days(1));
  return entry && entry->Best.Score > 0 && !entry->Collected ? entry : std::nullopt;
}

// A missing text is written as null, so the key is still present in the record.
json TextOrNull(std::optional<std::string>&& text) { return text ? json(std::move(*text)) : json(); }

std::string MidnightText(std::chrono::year_month_day date) {
  return fmt::format("{:04}-{:02}-{:02}T00:00:00Z", static_cast<int>(date.year()), static_cast<unsigned>(date.month()),
                     static_cast<unsigned>(date.day()));
}

// The level is not stored but worked out again from the entry's day and segment, so yesterday's
// entry yields yesterday's level.
json LevelRecord(const Entry& entry) {
  const ArcadeLevel level = LevelFor(entry.Day, entry.Segment);
  return {{"level", level.Scene},       {"egg", level.Ship},     {"xp", 0},
          {"energy", level.Energy},     {"speed", level.Speed},  {"distance", level.Distance},
          {"maxSpeed", level.MaxSpeed}, {"length", level.Length}};
}

// The entry's day, not today, sets the reset time and version. An entry of 1970-01-11 has Version
// 10 and NextReset 1970-01-12T00:00:00Z.
json BoardRecord(Leaderboards& boards, const Call& call, const Entry& entry, Board board) {
  json record = {{"leaderboard", BoardName(board)}};
  json& results = record["results"];
  results["NextReset"] = MidnightText(entry.Day + std::chrono::days(1));
  results["Version"] = entry.Day.time_since_epoch().count();
  for (BoardRow& row : boards.RowsAround(call.Caller, entry, board, RowCount(call))) {
    json& written = results["Leaderboard"].emplace_back();
    written["Position"] = row.Position;
    written["DisplayName"] = TextOrNull(std::move(row.DisplayName));
    written["PlayFabId"] = std::move(row.PlayerId);
    written["StatValue"] = row.Score;
    written["Profile"]["AvatarUrl"] = TextOrNull(std::move(row.AvatarUrl));
  }
  return record;
}

json AwardRecord(const Award& award) {
  return {{"name", award.Name},
          {"index", award.Index},
          {"from", award.From},
          {"to", award.To},
          {"rewards", {{"diamonds", award.Diamonds}, {"gold", award.Gold}}}};
}

json GetArcadeLevel(Leaderboards& boards, const Call& call) { return LevelRecord(EnterToday(boards, call)); }

json GetSegmentedLeaderboard(Leaderboards& boards, const Call& call) {
  const Entry entry = EnterToday(boards, call);
  return BoardRecord(boards, call, entry, entry.Segment);
}

// A caller with no entry today is given one with score 0 that is never stored, so a row of their
// own can still be shown. Its segment keeps the default, which the friends board does not use.
json GetFriendsLeaderboard(Leaderboards& boards, const Call& call) {
  // This call carries no ship levels, so it must not fix the day's segment.
  const Entry unplayed{.Day = Today(call), .Best = {.Player = call.Caller.Key}};
  return BoardRecord(boards, call, boards.Find(call.Caller, Today(call)).value_or(unplayed), Board::Friends);
}

json ShouldGetPreviousLeaderboard(Leaderboards& boards, const Call& call) {
  return {{"result", UncollectedEntry(boards, call).has_value()}};
}

json GetPreviousLeaderboard(Leaderboards& boards, const Call& call) {
  const auto entry = UncollectedEntry(boards, call);
  if (!entry) return json::object();
  json results;
  results["segmentResults"] = BoardRecord(boards, call, *entry, entry->Segment);
  if (call.Input.Flag("showFriends")) results["friendsResults"] = BoardRecord(boards, call, *entry, Board::Friends);
  // Collecting marks the entry, so it comes after the steps that read the input: a refused
  // maxResultsCount or showFriends leaves the award to be fetched again.
  results["rankRewards"] = AwardRecord(boards.Collect(call.Caller, *entry));
  results["arcadeLevel"] = LevelRecord(*entry);
  return results;
}

json UploadArcadeScore(Leaderboards& boards, const Call& call) {
  // At least 1, since a score of 0 means that there is none yet. It is read before the entry is
  // made, so a refused score leaves no new entry behind.
  const std::int64_t score = call.Input.Integer("score", 1, MaxScore);
  boards.Submit(call.Caller, EnterToday(boards, call), score);
  return json::object();
}

struct Function {
  std::string_view Name;
  json (*Run)(Leaderboards&, const Call&);
};

constexpr Function Functions[] = {
    {"GetArcadeLevel", GetArcadeLevel},
    {"GetSegmentedLeaderboard", GetSegmentedLeaderboard},
    {"GetFriendsLeaderboard", GetFriendsLeaderboard},
    {"ShouldGetPreviousLeaderboard", ShouldGetPreviousLeaderboard},
    {"GetPreviousLeaderboard", GetPreviousLeaderboard},
    {"UploadArcadeScore", UploadArcadeScore},
};

}  // namespace

json ExecuteFunction(Leaderboards& boards, const Call& call) {
  const std::string_view name = call.Input.Text("functionName", 1, MaxFunctionNameBytes);
  // The match is exact, including case; no match gives the end of the table.
  const auto* function = std::ranges::find(Functions, name, &Function::Name);
  if (function == std::end(Functions)) throw Refusal(ErrorCode::NotFound, "there is no such function");

  // Only the input, time and caller are passed on, so a function in the table must not rely on the
  // call's address.
  const Call inner{call.Input.Object("functionParameter"), call.Now, call.Caller};
  // Another version gets a functionError in place of a functionResult, as an ordinary answer and
  // not a Refusal. The function has not run by then, so nothing has changed.
  if (inner.Input.Integer("version", 0, std::numeric_limits<int>::max()) != ProtocolVersion) {
    return {{"functionError",
             {{"name", "UnsupportedVersion"},
              {"message", fmt::format("this server speaks version {}", ProtocolVersion)},
              {"stackTrace", fmt::format("at {}", name)}}}};
  }
  json answer;
  answer["functionResult"] = function->Run(boards, inner);
  return answer;
}

}  // namespace backend
