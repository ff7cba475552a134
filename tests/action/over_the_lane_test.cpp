// What stands over the lane during a run: the floating texts of kills, apart from each other and in the part of the
// lane that nothing covers, and the combo's stamp, away from the ship.
#include "action/overlays/points_container_script.h"
#include "action/overlays/run_hud.h"
#include "action/pad/canvas_cards_controller.h"
#include "engine/render/camera.h"
#include "support/run_test.h"

namespace tests {
namespace {

using enum action::MarkerKind;
using enum core::CardType;
using engine::Rect;
constexpr auto Drone = ShipSimpleStatic;

class OverTheLane : public RunTest {
 protected:
  // The texts that can still be read.
  static std::vector<Rect> Readable() {
    std::vector<Rect> boxes;
    for (const engine::GameObject* points : action::CardCanvas().Effects->Object().Children()) {
      if (!points->Get<action::PointsContainerScript>()) continue;
      for (const engine::GameObject* child : points->Children()) {
        auto* text = child->Get<engine::Text>();
        if (text && text->SeenAlpha() > 0.5f) boxes.push_back(text->Bounds());
      }
    }
    return boxes;
  }

  static bool Meet(const Rect& a, const Rect& b) {
    return a.Min.x < b.Max.x && b.Min.x < a.Max.x && a.Min.y < b.Max.y && b.Min.y < a.Max.y;
  }

  // Plays the combo and watches every frame until the texts are gone; returns how many were seen.
  int Watch(const Cards& combo) {
    Sandbox.Play(combo);
    const float padTop = action::CardCanvas().Pad->Box().Min.y;
    const float screenRight = action::CardCanvas().Effects->Box().Max.x;
    size_t most = 0;
    for (int frame = 0; frame < 4 * 60; ++frame) {
      Game.Frame();
      const std::vector<Rect> boxes = Readable();
      most = std::max(most, boxes.size());
      for (size_t i = 0; i < boxes.size(); ++i) {
        EXPECT_LT(boxes[i].Max.y, padTop) << "frame " << frame;
        EXPECT_GE(boxes[i].Min.x, 0);
        EXPECT_LE(boxes[i].Max.x, screenRight);
        for (size_t j = i + 1; j < boxes.size(); ++j) EXPECT_FALSE(Meet(boxes[i], boxes[j])) << "frame " << frame;
      }
      if (HasFailure()) return 0;
    }
    return static_cast<int>(most);
  }
};

TEST_F(OverTheLane, AVolleyOfKillsSpreadsItsTexts) {
  Fly({{Drone, 0, 2},
       {Drone, 1, 3},
       {Mine, -1, 3},
       {Drone, 2, 4},
       {Drone, -2, 4},
       {Mine, 1, 5},
       {Drone, -1, 5},
       {Drone, 0, 6}});
  EXPECT_GE(Watch({CardChainEffectBomb}), 5);
}

TEST_F(OverTheLane, KillsBesideTheShipAndAtTheLanesEdgeStayAboveThePad) {
  Fly({{Drone, -1, 0}, {Mine, 1, 0}, {Drone, -4, 0}, {Drone, 4, 1}, {Drone, 0, 1}});
  EXPECT_GE(Watch({CardKamikaze}), 3);
}

TEST_F(OverTheLane, TheComboStampStandsAwayFromTheShip) {
  Fly(Markers{});
  int seen = 0;
  for (const Cards& combo : {Cards{CardRight3, CardRight1}, Cards{CardLeft3, CardLeft3, CardLeft2}}) {
    Sandbox.Play(combo);
    // The combo, and the two seconds that the stamp stays after it.
    for (int frame = 0; frame < 100; ++frame) {
      Game.Wait(1 / 30.);
      engine::Widget& stamp = *action::CardCanvas().ComboMultiplier;
      if (!stamp.Object().IsActive()) continue;
      ++seen;
      const engine::Vec2 ship = Ship().PlayerCamera->WorldToCanvas(Ship().PlayerVisibleObject->Position());
      EXPECT_FALSE(Meet(stamp.Bounds(), Rect::Around(ship, {130, 130}))) << "frame " << frame;
    }
  }
  EXPECT_GT(seen, 60);
}

}  // namespace
}  // namespace tests
