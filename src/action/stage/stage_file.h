// Reads stages from their text files (docs/content.md) into plain records, from which the stage builder makes objects.
//
// Records are complete: mirroring and treasure are applied, the ship's empty row 0 is part of the first chunk, a gate
// is a chunk of one row, and the last chunk is the end chunk. Chunks lie one after another from z = 0.
#pragma once

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace action {

enum class MarkerKind {
  Asteroid,
  Gold,
  Diamond,
  LootBox,
  Mine,
  ShipSimpleStatic,
  ShipSimpleMoving,
  ShipWarStatic,
  ShipWarMoving,
  AimingLaserTower,
  MissileTower,
  DeckReload,
  SpawnPoint,
};

// One thing on one cell. Each kind reads only the settings of its own behaviours.
struct MarkerRecord {
  MarkerKind Kind = MarkerKind::Asteroid;
  int X = 0;
  int Z = 0;  // Counted from the chunk's first row.

  int Travel = 3;  // Cells that a mover covers; negative when it sets off to the left.
  int LegSeconds = 4;

  float IntervalBetweenShots = 10;
  float TimeToStart = 1;
  float ShotSpeed = 10;  // Of a laser or a missile.
  float LaserRange = 10;
  float EulerY = 0;  // A static war ship fires along (-sin, -cos) of this: 0 is towards -z, 90 towards -x.
  int AimingRangeRadius = 6;
  float MissileTorque = 0.4f;
  float MissileLife = 10;

  bool operator==(const MarkerRecord&) const = default;
};

struct ChunkRecord {
  std::string Name;
  int LengthZ = 0;
  bool IsStageEnd = false;
  std::vector<MarkerRecord> Markers;
};

enum class StageKind { Story, Scramble, Arcade };
enum class StageTutorial { None, Combo, Reminder, Mines, CardInfo, Hold, HoldReset };

inline constexpr int StageSkyCount = 13;

struct StageRecord {
  std::string Name;
  StageKind Kind = StageKind::Story;
  int Sky = 1;  // 1 to StageSkyCount.
  StageTutorial Tutorial = StageTutorial::None;
  bool Flagship = false;  // Scenery at the end of the lane.
  std::vector<ChunkRecord> Chunks;
};

// A fault in a stage or chunk file. Its message starts with "path:line: ".
class StageFileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Gives the text of a file by its path below assets/, or nothing when there is no such file.
using StageFileSource = std::function<std::optional<std::string>(const std::string& path)>;

// The stage of that scene name, or nothing when no stage has it. Throws StageFileError.
std::optional<StageRecord> ReadStage(std::string_view sceneName, const StageFileSource& source);

}  // namespace action
