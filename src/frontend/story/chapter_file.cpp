/*
 * Turns the chapter files into chapters, one mission and one goal at a time. The readers let the
 * JSON library throw on a missing key or a wrong type, and ParseChapter is the one place that
 * catches this and adds the file's name. LoadChapters then checks what a single file cannot show:
 * that the ids match the positions.
 */
#include "frontend/story/chapter_file.h"

#include <nlohmann/json.hpp>

#include "core/helpers/parse_enum.h"
#include "engine/base/assets.h"
#include "engine/base/errors.h"

namespace frontend {
namespace {

using nlohmann::json;

GoalStruct ReadGoal(const json& source) {
  return {.goalType = core::ParseEnum<GoalType>(source.at("goalType").get<std::string>()),
          .valueToMet = source.at("valueToMet"),
          .points = source.at("points")};
}

Mission ReadMission(const json& source) {
  Mission mission;
  mission.MissionId = source.at("MissionId");
  mission.SceneName = source.at("SceneName");
  // The one optional key: without it the mission keeps the default from its own declaration.
  mission.EnergyCost = source.value("EnergyCost", mission.EnergyCost);
  mission.firstGoal = ReadGoal(source.at("firstGoal"));
  mission.secondGoal = ReadGoal(source.at("secondGoal"));
  mission.thirdGoal = ReadGoal(source.at("thirdGoal"));
  return mission;
}

}  // namespace

Chapter ParseChapter(std::string_view fileName, std::string_view text) {
  try {
    const json source = json::parse(text);
    Chapter chapter;
    chapter.ChapterId = source.at("ChapterId");
    for (const json& mission : source.at("Missions")) chapter.Missions.push_back(ReadMission(mission));
    // Thrown inside the try block, so it gets the file's name like the other errors.
    // Chapter::GetCurrentMission relies on there being a mission.
    if (chapter.Missions.empty()) throw std::invalid_argument("a chapter needs a mission");
    return chapter;
  } catch (const std::exception& error) {
    throw engine::FatalError(fmt::format("{}: {}", fileName, error.what()));
  }
}

std::vector<Chapter> LoadChapters() {
  std::vector<Chapter> chapters;
  for (const std::string& file : engine::ListAssets("chapters")) {
    // Taken before the chapter is added, so it is the index the chapter will have: the third file
    // must hold ChapterId 2.
    const int position = static_cast<int>(chapters.size());
    chapters.push_back(ParseChapter(file, engine::ReadAsset(file)));
    if (chapters.back().ChapterId != position) {
      throw engine::FatalError(fmt::format("{}: ChapterId must be {}", file, position));
    }
  }
  // ChapterController takes the front and the back of this list without checking.
  if (chapters.empty()) throw engine::FatalError("assets/chapters holds no chapter");
  return chapters;
}

}  // namespace frontend
