/*
 * Builds the look of a board: a card with a scrolling list, its rows and the faint places below
 * them. The builders only create widgets and set refs; LeaderboardRowScript and LeaderboardList
 * fill and show them later.
 */
#include "online/arcade/leaderboard_view.h"

#include "look/kit.h"
#include "online/arcade/leaderboard_list.h"
#include "online/arcade/leaderboard_row_script.h"

namespace online {

using namespace engine;

namespace {

constexpr float PortraitRadius = 10;
// Both the list's padding and the sum in AddVacantRows use this, and they must agree.
constexpr float ListPadding = 12;

}  // namespace

LeaderboardRowScript& AddLeaderboardRow(GameObject& column, RowKind kind) {
  const bool own = kind == RowKind::Own;
  ShapeStyle style = look::Tile(own ? look::Gold : look::Sand);
  style.Outline = look::Ink;
  style.OutlineWidth = own ? look::Outline : 0;

  Shape& background = look::Panel(column, Item(0, LeaderboardRowHeight), style, Row(12, {10, 0, 22, 0}));
  auto& row = background.Object().Add<LeaderboardRowScript>();
  row.Background = background;
  Widget& place = Group(background, Item(76, 68));
  // The number and the medal fill the same box; Config shows one and hides the other.
  row.Position = look::Label(place, Fill(), look::Number().In(own ? look::Ink : look::Slate));
  row.Medal = look::Icon(place, Fill(), {});
  Shape& portrait = look::Panel(background, Item(60, 60), {look::Ice, PortraitRadius});
  row.Avatar = look::Icon(portrait, Fill(3), "icons/avatar");
  row.Avatar->Scales = Scaling::Cover;
  // A frame with a transparent fill, added after the picture so that it lies over the picture's
  // edges.
  look::Panel(
      portrait, Fill(),
      {.Fill = look::Ink.Faded(0), .Radius = PortraitRadius, .OutlineWidth = look::Outline, .Outline = look::Ink});
  row.Name = look::Label(background, Grow(), look::Body().Left().OneLine());
  row.Score = look::Label(background, Item(150), look::Number().Right());
  return row;
}

void AddVacantRows(Widget& list) {
  // Rows have one gap fewer than their number, so one gap is added before dividing. A box 720 high
  // gives 720 - 24 + 8 = 704, and 704 / 88 = 8 rows.
  const float room = list.Box().Height() - 2 * ListPadding + LeaderboardRowGap;
  const int fitting = static_cast<int>(room / (LeaderboardRowHeight + LeaderboardRowGap));
  // Adds nothing when the rows already fill the box, or when the box has no height yet.
  for (int row = list.Object().ChildCount(); row < fitting; ++row) {
    // The 98 is a real row's padding of 10, place of 76 and gap of 12, so the glyph starts where a
    // portrait would.
    Shape& vacant =
        look::Panel(list, Item(0, LeaderboardRowHeight), look::Tile(look::Sand.Faded(0.4f)), Row(24, {98, 0}));
    look::Icon(vacant, Item(60, 44), "glyphs/user", look::Sand);
  }
}

LeaderboardList& AddLeaderboardList(GameObject& parent, Placement place) {
  Shape& card = look::Panel(parent, place);
  auto& list = card.Object().Add<LeaderboardList>();
  list.LeaderboardContent =
      AddWidget<ScrollView>(card, Fill({0, 4, 0, 4}), Column(LeaderboardRowGap, {16, ListPadding}));
  // Stays so until LeaderboardList::Show fades it in.
  list.LeaderboardContent->Alpha = 0;
  return list;
}

void FrameTrophy(ModelView& view) {
  view.Target = {0, 0.5f, 0};
  view.Pitch = 14;
  view.Yaw = 0;
  view.Sway = 18;
}

}  // namespace online
