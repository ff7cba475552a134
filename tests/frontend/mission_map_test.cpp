/*
 * Drives the mission selection screen in a running game and checks what a player finds there:
 * which rows are open, what the header says, how the route lies and what scrolls beneath the fixed
 * parts. Each test first writes progress into the record, then loads the map with Open and reads
 * it back through Row, which searches the loaded scene. A test that changes progress midway opens
 * the map again before it looks.
 */
#include "engine/render/renderer.h"
#include "frontend/story/mission_row_script.h"
#include "frontend/story/mission_selection_script.h"
#include "frontend/story_screens_fixture.h"

namespace tests {
namespace {

using frontend::MissionRowScript;
using testing::Contains;
using testing::Not;

class MissionMap : public StoryScreensTest {
 protected:
  // A mission id asks for the map at that mission: with 45 the header starts in the prologue
  // although play has reached 104.
  void Open(std::optional<int> missionId = {}) {
    core::Scenes().LoadMissionSelection(missionId);
    Game->Wait(1);
  }

  // The result is dereferenced unchecked, so the id must have a row on the map that is open now.
  // Fetch rows again after each Open.
  static MissionRowScript& Row(int missionId) {
    MissionRowScript* found = nullptr;
    engine::Find("MissionSelection")->Visit([&](engine::GameObject& object) {
      if (auto* row = object.Get<MissionRowScript>(); row && row->Mission.MissionId == missionId) found = row;
    });
    return *found;
  }

  // A letter a row: friendly, new, in dispute or enemy.
  static std::string Front(int chapter) {
    std::string letters;
    for (const frontend::Mission& mission : core::Story().Chapters[chapter].Missions) {
      const MissionRowScript& row = Row(mission.MissionId);
      // A visible label wins over the status and gives 'n'. Otherwise the status's number picks
      // from "fed", 0 for f, 1 for e and 2 for d, so the letters depend on the order of that enum.
      letters += row.NewLabelContainer->Object().IsActive() ? 'n' : "fed"[static_cast<int>(row.legalStatus)];
    }
    return letters;
  }

  void TapRow(int missionId) { Game->Tap(*Row(missionId).ButtonLevel->ParentWidget()); }
};

// As the rows, signs and routes scroll by, none of them shows through the header, nor rests under the key at the foot.
TEST_F(MissionMap, TheHeaderAndTheFootCoverWhatScrollsUnderThem) {
  PlayUpTo(305);
  Open();
  auto& map = *engine::Find("MissionSelection")->Get<frontend::MissionSelectionScript>();
  const engine::Vec2 size = engine::Screen::Size();
  const engine::Rect key = map.ContinueButton->Box();
  // The header strip is the right 28% of the width down to the bottom of the progress text. The
  // foot strip ends 10 units short of the key's left side, which keeps the key itself out of the
  // comparison.
  const std::pair<engine::Rect, const char*> covers[] = {
      {{{0.72f * size.x, 0}, {size.x, map.ChapterProgressText->Box().Max.y}}, "header"},
      {{{0, key.Min.y - 10}, {key.Min.x - 10, size.y}}, "foot"}};
  std::map<const char*, std::vector<std::uint8_t>> first;
  const float start = map.ScrollRect->Offset();
  for (int step = 0; step < 12; ++step) {
    // The twelve steps run from 1260 below the starting offset to 270 below it, 90 at a time.
    map.ScrollRect->SetOffset(start - 1260 + step * 90.f);
    Game->Wait(0.3);
    const engine::Bitmap seen = Game->Draw().Capture();
    for (const auto& [cover, name] : covers) {
      const engine::Vec2 from = engine::Screen::ToPixels(cover.Min), to = engine::Screen::ToPixels(cover.Max);
      std::vector<std::uint8_t> pixels;
      for (int y = static_cast<int>(from.y); y < static_cast<int>(to.y); ++y) {
        // A pixel takes 4 bytes, so row y begins at byte 4 * y * Width.
        const auto row = seen.Pixels.begin() + 4 * (y * seen.Width);
        pixels.insert(pixels.end(), row + 4 * static_cast<int>(from.x), row + 4 * static_cast<int>(to.x));
      }
      // Step 0 supplies the reference and later steps must match it byte for byte. The map is
      // keyed by the pointer, which works because each name comes from the same array entry every
      // time.
      if (!first.contains(name)) first[name] = pixels;
      EXPECT_TRUE(pixels == first[name]) << name << ", step " << step;
    }
  }
}

TEST_F(MissionMap, TheFrontStandsAtTheFirstMissionNotYetPassed) {
  PlayUpTo(104);
  core::Record().CurrentChapterPercentProgress = 0.3f;
  Open();
  EXPECT_EQ(Front(0), "ffffffffff");
  EXPECT_EQ(Front(1), "fffdeeeeee");
  EXPECT_EQ(Front(2), "eeeeeeeeee");

  // The unpassed 45 turns new among friendly rows. Passing 105 moves the disputed row on to 106,
  // while 104, now behind the front, becomes new too.
  SaveGoals(45, false);
  SaveGoals(105, true);
  core::Record().CurrentChapterPercentProgress = 0.5f;
  Open();
  EXPECT_EQ(Front(0), "ffffnfffff");
  EXPECT_EQ(Front(1), "fffnfdeeee");
}

TEST_F(MissionMap, OnlyOpenRowsLeadToABriefingWhoseBackKeyReturns) {
  PlayUpTo(104);
  Open();
  // With the front at 104, row 105 is still the enemy's, so the tap must leave the map in place.
  // Mission 42 is long passed and opens.
  TapRow(105);
  Game->Wait(1);
  EXPECT_TRUE(Game->HasScene("MissionSelection"));

  TapRow(42);
  Game->Until("LevelBegin");
  EXPECT_EQ(core::Hub().CurrentMission()->MissionId, 42);
  Game->Tap("BackButtonAction");
  Game->Until("MissionSelection");
  EXPECT_THAT(SettledTexts(), Contains(MissionTemplate(42).MissionDesc()));
}

TEST_F(MissionMap, TheHeaderFollowsTheScrollAndOffersTheNextMissionInTheCurrentChapterOnly) {
  PlayUpTo(104);
  Open(45);
  const auto& map = *engine::Find<frontend::MissionSelectionScript>("MissionSelection");
  EXPECT_EQ(map.ChapterNameText->Value, "Prologue");
  EXPECT_EQ(map.ChapterProgressText->Value, "33% complete");
  EXPECT_THAT(Game->Buttons(), Not(Contains("ContinueButtonAction")));

  // The finger moves down the screen, which brings in chapter 1 from above the prologue. The
  // continue key appears only there, since the next mission, 104, belongs to that chapter.
  for (int swipe = 0; swipe < 2; ++swipe) Game->Drag({500, 250}, {500, 850}, 3);
  Game->Wait(1);
  EXPECT_EQ(map.ChapterNameText->Value, "Chapter 1");
  Game->Tap("ContinueButtonAction");
  Game->Until("LevelBegin");
  EXPECT_EQ(core::Hub().CurrentMission()->MissionId, 104);
}

TEST_F(MissionMap, TheRouteIsDrawnOnceAndItsConnectorsLeanWithIt) {
  // Column 99 stands for a saved position far too large: the check below still wants no row to the
  // right of mission 41.
  for (const auto& [mission, column] : {std::pair{42, 3}, {43, 4}, {44, 4}, {45, 99}}) {
    SaveGoals(mission, false);
    core::Record().GetMissionStatus(mission)->HorizontalPosition = column;
  }
  const auto route = [] {
    std::vector<float> places;
    for (int id = 41; id <= 50; ++id) places.push_back(Row(id).LevelGroup->Center().x);
    return places;
  };
  Open();
  const std::vector<float> first = route();
  EXPECT_THAT(first, testing::Each(testing::Le(first.front())));
  // Missions 43 and 44 share column 4, so the connector between them is upright. From 42 to 43 the
  // route moves one column and leans 20 degrees, and 50, the last row, has nothing to connect to.
  EXPECT_NEAR(Row(41).ConectorUp->Rotation, -35, 1);
  EXPECT_NEAR(Row(42).ConectorUp->Rotation, 20, 1);
  EXPECT_EQ(Row(43).ConectorUp->Rotation, 0);
  EXPECT_FALSE(Row(50).ConectorUp->Object().IsActive());

  // Most rows had no column saved by the test, so equal places show that a second opening keeps
  // the route of the first.
  Open();
  EXPECT_EQ(route(), first);
}

}  // namespace
}  // namespace tests
