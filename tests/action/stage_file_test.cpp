/*
 * Feeds stage and chunk texts held in memory to ReadStage and checks the records that come out, or
 * the exact message of the StageFileError. Read supplies the files by path, so a case needs
 * nothing on disk. The layout test follows one small chunk through treasure, a gate and mirroring,
 * and the fault table reuses it where the stage itself is at fault.
 */
#include "action/stage/stage_file.h"

#include <gtest/gtest.h>

#include <map>

namespace action {
namespace {

// A row has 9 cells for X from -4 to 4, and the lowest row is the nearest. The L in the upper row
// is thus at X 4, and the second '?' at X 0.
constexpr const char* Chunks = R"(// Two rows.
L = gunship aim=90 interval=2.5
chunk pair
?.......L
>...?....
)";

std::optional<StageRecord> Read(const std::string& name, const std::string& stage, const std::string& chunks = Chunks) {
  const std::map<std::string, std::string> files = {{"stages/scramble/" + name + ".stage", stage},
                                                    {"chunks/t.chunks", chunks}};
  // A path outside the map gives nullopt, which is how the reader learns that a file does not
  // exist.
  return ReadStage(name, [&](const std::string& path) {
    return files.contains(path) ? std::optional(files.at(path)) : std::nullopt;
  });
}

TEST(StageFile, LaysOutChunksWithTheirOptions) {
  const auto stage = Read("1_1", "sky 4\ntutorial hold\nchunk t/pair treasure=diamond\ngate\nchunk t/pair mirror");
  ASSERT_TRUE(stage);
  EXPECT_EQ(stage->Kind, StageKind::Scramble);
  EXPECT_EQ(stage->Sky, 4);
  EXPECT_EQ(stage->Tutorial, StageTutorial::Hold);
  // Three come from the chunk and gate lines; the fourth is the stage end, which the reader adds
  // itself.
  ASSERT_EQ(stage->Chunks.size(), 4u);

  EXPECT_EQ(stage->Chunks[0].LengthZ, 3) << "the ship's row comes first";
  // The one treasure given goes to the first '?', and the spot left over becomes gold. Markers run
  // from the far row to the near one, here Z 2 and then 1, as the ship's row takes Z 0.
  EXPECT_EQ(stage->Chunks[0].Markers,
            (std::vector<MarkerRecord>{
                {MarkerKind::Diamond, -4, 2},
                {.Kind = MarkerKind::ShipWarStatic, .X = 4, .Z = 2, .IntervalBetweenShots = 2.5f, .EulerY = 90},
                {MarkerKind::ShipSimpleMoving, -4, 1},
                {MarkerKind::Gold, 0, 1}}));
  EXPECT_EQ(stage->Chunks[1].Markers[0].Kind, MarkerKind::DeckReload);
  // Mirroring negates X and the travel and turns the aim from 90 to 270, but keeps the order of
  // the markers. With no ship's row here, Z starts at 0.
  EXPECT_EQ(stage->Chunks[2].Markers,
            (std::vector<MarkerRecord>{
                {MarkerKind::Gold, 4, 1},
                {.Kind = MarkerKind::ShipWarStatic, .X = -4, .Z = 1, .IntervalBetweenShots = 2.5f, .EulerY = 270},
                {.Kind = MarkerKind::ShipSimpleMoving, .X = 4, .Z = 0, .Travel = -3},
                {MarkerKind::Gold, 0, 0}}));
  EXPECT_TRUE(stage->Chunks[3].IsStageEnd);
}

// The map does hold a file under the joined path, so the empty result comes from the name and not
// from a missing file.
TEST(StageFile, ANameCannotLeadToAnotherFolder) { EXPECT_FALSE(Read("../x", "chunk t/pair")); }

TEST(StageFile, FaultsSayWhere) {
  const struct {
    const char* Stage;
    const char* Chunks;
    const char* Message;
  } cases[] = {
      {"\nsky 14", Chunks, "stages/scramble/s.stage:2: skies are 1 to 13"},
      {"sky 1", Chunks, "stages/scramble/s.stage:1: a stage needs at least one chunk"},
      {"chunk t/none", Chunks, "stages/scramble/s.stage:1: unknown chunk 'none'"},
      {"chunk u/pair", Chunks, "stages/scramble/s.stage:1: there is no chunks/u.chunks"},
      {"chunk t/pair treasure=box,box,box", Chunks,
       "stages/scramble/s.stage:1: more treasure than the chunk has spots"},
      {"chunk t/a", "chunk a\n........", "chunks/t.chunks:2: a row has 9 cells"},
      {"chunk t/a", "chunk a\n....Z....", "chunks/t.chunks:2: unknown mark 'Z'"},
      {"chunk t/a", "chunk a\n.......>.", "chunks/t.chunks:2: '>' would fly out of the lane"},
      {"chunk t/a", "P = prowler aim=90", "chunks/t.chunks:1: a prowler has no setting 'aim'"},
      {"chunk t/a", "P = patrol leg=1.5", "chunks/t.chunks:1: '1.5' is not a valid number"},
      {"chunk t/a", "T = tower interval=0", "chunks/t.chunks:1: 'interval' must be above 0"},
  };
  for (const auto& fault : cases) {
    try {
      Read("s", fault.Stage, fault.Chunks);
      // Reached only when nothing was thrown; the loop then goes on to the other cases.
      ADD_FAILURE() << "accepted: " << fault.Message;
    } catch (const StageFileError& error) {
      EXPECT_STREQ(error.what(), fault.Message);
    }
  }
}

}  // namespace
}  // namespace action
