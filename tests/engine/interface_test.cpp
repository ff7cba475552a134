/*
 * Lays out widgets on a canvas and drives them with simulated pointer, wheel and key input. Input
 * takes effect as frames run, so the helpers run frames around each gesture. Expected positions
 * are worked out from the canvas of 720 by 1280.
 */
#include "look/kit.h"
#include "support/engine_test.h"

namespace tests {
namespace {

using namespace engine;

class InterfaceTest : public EngineTest {
 protected:
  // The same as the canvas's reference size, so window pixels and canvas units agree.
  InterfaceTest() { Screen::SetWindowSize({720, 1280}); }

  Button& Counting(GameObject& parent, Placement place) {
    return look::TapArea(parent, place, {"Count", [this] { ++Clicks; }});
  }

  // The first frames let newly made widgets settle before the press. The pointer then moves in six
  // equal steps, a frame before each.
  void Swipe(Vec2 from, Vec2 to) {
    RunFrames();
    Input::Press(MousePointer, from);
    for (float step = 1; step <= 6; ++step) {
      RunFrames();
      Input::Move(MousePointer, glm::mix(from, to, step / 6));
    }
    Input::Release(MousePointer, to);
    RunFrames();
  }

  void Tap(Vec2 point) { Swipe(point, point); }

  Canvas& Root = look::Layer(Scenes::Active(), "Root");
  int Clicks = 0;
};

TEST_F(InterfaceTest, TheCanvasKeepsItsReferenceSizeAndAWideWindowAPortrait) {
  // A narrow window fixes the width at 720: 1170 * 720 / 540 = 1560. A wider one fixes the height
  // at 1280, and the very wide one gets the same 960 as the 3:4 window, centered.
  const std::pair<Vec2, Vec2> cases[] = {
      {{540, 960}, {720, 1280}}, {{540, 1170}, {720, 1560}}, {{768, 1024}, {960, 1280}}, {{1920, 1024}, {960, 1280}}};
  for (const auto& [window, canvas] : cases) {
    Screen::SetWindowSize(window);
    EXPECT_LT(glm::distance(Screen::Size(), canvas), 0.01f);
    EXPECT_LT(glm::distance(Screen::ToCanvas(window / 2.f), canvas / 2.f), 0.01f);
  }
}

TEST_F(InterfaceTest, AColumnIsAsHighAsItsActiveItemsAndARowSharesWhatIsLeft) {
  Widget& column = Group(Root, At(anchor::Bottom, {}, {400, Fit}), Column(10, 20));
  Group(column, Item(0, 500)).SetActive(false);
  Group(column, Item(0, 100));
  Widget& row = Group(column, Item(), Row(10));
  Group(row, Item(50, 60));
  Widget& rest = Group(row, Grow());

  // Padding 20 twice, items of 100 and 60 and a gap of 10 make 210; the hidden item adds neither
  // height nor gap.
  EXPECT_EQ(column.Box().Min, Vec2(160, 1280 - 210));
  EXPECT_EQ(rest.Box().Min, Vec2(240, 1200));
  // 400 less the padding of 40, the fixed 50 and the gap of 10.
  EXPECT_EQ(rest.Box().Size(), Vec2(300, 60));

  column.Object().SetScale(0.5f);
  rest.SetCenter({10, 20});
  EXPECT_LT(glm::distance(rest.Center(), Vec2(10, 20)), 0.01f);
}

TEST_F(InterfaceTest, ATextWrapsThenShrinksThenAdmitsThatItOverflows) {
  Text& text = look::Label(Root, Centered({300, Fit}), look::Body(), "Cards steer");
  const float oneLine = text.Box().Height();
  text.Value = "Cards steer the ship, and the pilot only holds on";
  EXPECT_GE(text.Box().Height(), 2 * oneLine);
  // Too low for two lines at full size, so the text has to shrink to fit.
  text.Place.Size.y = 1.5f * oneLine;
  EXPECT_FALSE(text.Overflows());
  text.Value = std::string(80, 'W');
  EXPECT_TRUE(text.Overflows());
}

TEST_F(InterfaceTest, AClickNeedsAnUncoveredInteractableButtonAndAReleaseOverIt) {
  Button& button = Counting(Root, Centered({200, 100}));
  const Vec2 center = button.Center();
  Tap(center);
  EXPECT_EQ(Clicks, 1);

  // Released 200 below the center of a button that reaches only 50 down.
  Swipe(center, center + Vec2(0, 200));
  button.Interactable = false;
  Tap(center);
  button.Interactable = true;
  Shape& scrim = look::Scrim(look::Layer(Scenes::Active(), "Overlay"));
  Tap(center);
  EXPECT_EQ(Clicks, 1);

  scrim.Touchable = false;
  Tap(center);
  EXPECT_EQ(Clicks, 2);
}

TEST_F(InterfaceTest, AListTakesTheDragFromItsButtonsCoastsAndStopsAtItsEnd) {
  auto& list = AddWidget<ScrollView>(Root, TopBand(0, 600), Column());
  for (int i = 0; i < 5; ++i) Counting(list, Item(0, 200));
  // Below the list's 600, where its fourth button would lie if it were not clipped.
  Tap({300, 700});
  Swipe({300, 500}, {300, 420});
  EXPECT_EQ(Clicks, 0) << "neither a clipped button nor a dragged one is clicked";
  const float atRelease = list.Offset();
  RunFor(0.3);
  EXPECT_GT(list.Offset(), atRelease + 50);

  Input::Wheel({300, 300}, -30);
  RunFor(2);
  // Five items of 200 in a view of 600 leave 400 to scroll.
  EXPECT_NEAR(list.Offset(), 400, 0.5);
}

TEST_F(InterfaceTest, APagingListRestsWithOnePageInTheMiddle) {
  auto& list = AddWidget<ScrollView>(Root, TopBand(0, 600), Row(20));
  list.Paging = true;
  Group(list, Item(500));
  Widget& second = Group(list, Item(500));
  Group(list, Item(500));
  Swipe({500, 300}, {380, 300});
  RunFor(1);
  EXPECT_EQ(list.CurrentPage(), 1);
  EXPECT_NEAR(second.Center().x, 360, 0.5);
}

TEST_F(InterfaceTest, AFieldCountsAndErasesCharactersNotBytes) {
  InputField& field = look::Field(Root, Centered({400, 80}));
  field.MaxLength = 3;
  RunFrames();
  Input::Type("aé€😀");
  RunFrames();
  // One, two and three bytes; the fourth character exceeds the limit. Backspace then removes all
  // three bytes of the last.
  EXPECT_EQ(field.Value, "aé€");
  Input::Hit(Key::Backspace);
  RunFrames();
  EXPECT_EQ(field.Value, "aé");
}

}  // namespace
}  // namespace tests
