// The ship's own life, the stage around it from start to end, and the cameras.
#include "action/camera/free_look_script.h"
#include "action/effects/trail.h"
#include "action/pad/canvas_cards_controller.h"
#include "action/pad/card_canvas_view.h"
#include "action/ship/player_movement_effects_script.h"
#include "action/ship/ship_hulls_controller.h"
#include "action/stage/stage_controller.h"
#include "action/stage/stage_geometry.h"
#include "core/clock/time_controller.h"
#include "core/flow/scene_controller.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/ui/screen.h"
#include "support/run_test.h"

namespace tests {
namespace {

using enum action::MarkerKind;
using enum core::CardType;
using core::Constants;
using driver::SmallStage;
using engine::Vec3;

// Tests that look at a combo while it runs start it with Sandbox.Play, then wait for a position or
// a state of the ship.
class FlightTest : public RunTest {
 protected:
  static action::StageController& Stage() { return *core::Hub().StageController(); }
  // Dereferences what it finds, so it is for stages that have the wall.
  static float WallZ() { return engine::FindWithTag(Constants::TAG_DEATHWALL_COLLIDER)->Position().z; }

  // Takes the stage by value, so the result of SmallStage can be passed straight in and comes back
  // changed.
  static action::StageRecord OfKind(action::StageKind kind, action::StageRecord stage) {
    stage.Kind = kind;
    return stage;
  }

  // Real seconds until the condition holds.
  double SecondsUntil(const std::function<bool()>& condition) {
    // Taken from the driver's clock, because the game's own time slows down in bullet time and
    // stands still while the offer is open.
    const double start = Game.Clock().Seconds();
    Game.WaitFor("the condition", condition, 20);
    return Game.Clock().Seconds() - start;
  }

  // Needs a ship that has just been lost. The revive runs as the callback of the offer's
  // unloading, so the ship is not back when that call returns; hence the wait at the end.
  void Revive() {
    Game.Until("outOfShips");
    core::Scenes().UnloadOutOfShips([] { Ship().RevivePlayer(); });
    Game.WaitFor(
        "the revive", [] { return !Ship().PlayerDead; }, 5);
  }
};

TEST_F(FlightTest, AComboTakesItsTimeEndsOnItsCellAndBringsBulletTime) {
  Sandbox.Fly(SmallStage({}));
  Sandbox.Play({CardUp2, CardSimpleLaser, CardDiagonalLeft3});
  // Three cards, the laser among them, make a multiplier of 3.
  EXPECT_EQ(Ship().ComboMultiplier(), 3);
  EXPECT_NEAR(SecondsUntil([] { return !Ship().PlayerIsTweening(); }), 0.85, 0.02);

  // Two cells up and three diagonally to the left end at x = -3, z = 2 + 3 = 5. The multiplier is
  // back to 1, and the whole combo has counted as one action.
  EXPECT_EQ(Ship().CurrentPlayerPosition(), Vec3(-3, 0, 5));
  EXPECT_EQ(Ship().ComboMultiplier(), 1);
  EXPECT_EQ(core::Status().CurrentActionLoopActions, 1);
  EXPECT_TRUE(core::GameClock().BulletTimeEnabled());
}

TEST_F(FlightTest, ShieldAndGoldMultiplierCountRealSecondsAndTheShieldHoldsWhileItBlinks) {
  Sandbox.Fly(SmallStage({}));
  Sandbox.Play({CardShieldSmall, CardGoldMultiplier});
  // Lets the combo begin first: a shield that is not shown yet would satisfy the first condition
  // at once.
  Game.Frame();
  // Each measurement starts where the one before ended. The shield is first hidden at 1.2 seconds,
  // protects until 1.2 + 1.8 = 3, and the gold multiplier ends at 3 + 7.25 = 10.25.
  EXPECT_NEAR(SecondsUntil([] { return !Ship().shieldObject->IsActive(); }), 1.2, 0.04);
  EXPECT_NEAR(SecondsUntil([] { return !Ship().ShieldEnabled; }), 1.8, 0.04);
  EXPECT_NEAR(SecondsUntil([] { return Ship().SpecialGoldMultiplier() == 0; }), 7.25, 0.04);
}

TEST_F(FlightTest, AHarvesterEarnsExperienceWithGoldAndTreasureIsCounted) {
  Fly(SmallStage({{Gold, 0, 1}, {Diamond, 0, 2}, {LootBox, 0, 3}}), core::ShipType::ShipTypeHarvester);
  Game.Wait(1);
  Play({CardUp2, CardUp1});
  EXPECT_EQ(Xp(), 20);
  // The two-card combo does not multiply treasure: one diamond and one loot box count as 1 each.
  EXPECT_EQ(core::Status().CurrentActionLoopDiamondAmount(), 1);
  EXPECT_EQ(core::Status().CurrentActionLoopLootBoxAmount(), 1);
}

TEST_F(FlightTest, TreasureOfEarlierAttemptsNeverAppears) {
  auto status = std::make_shared<core::MissionStatusModel>(101);
  status->DiamondsCollected = 2;
  status->LootBoxesCollected = 5;
  // Must be in the record before Fly, since the stage decides from it what to show. Two of the
  // three diamonds were collected earlier, which leaves one; five loot boxes against a single
  // marker leave none, not a negative number.
  core::Record().SetMissionStatus(status);
  Fly({{Diamond, 1, 1}, {Diamond, 2, 1}, {Diamond, 3, 1}, {LootBox, 1, 2}});
  Game.Wait(1);
  EXPECT_EQ(Count(Constants::TAG_DIAMOND_ITEM_TYPE), 1);
  EXPECT_EQ(Count(Constants::TAG_LOOTBOX_ITEM_TYPE), 0);
}

TEST_F(FlightTest, AScrambleShowsAboutOneDiamondInTwoRuns) {
  int diamonds = 0;
  for (int run = 0; run < 60; ++run) {
    Fly(OfKind(action::StageKind::Scramble, SmallStage({{Diamond, 1, 1}, {Diamond, 2, 1}, {Diamond, 3, 1}})));
    Game.Wait(0.3);
    diamonds += Count(Constants::TAG_DIAMOND_ITEM_TYPE);
  }
  // Chance decides, so the band is wide: 19 to 49 diamonds in 60 runs pass. Showing all three
  // markers each time would give 180.
  EXPECT_NEAR(diamonds, 34, 15);
}

TEST_F(FlightTest, TheOfferOpensFourSecondsAfterAHitAndAStoryReviveFindsTheStartAwake) {
  action::StageRecord stage = SmallStage({{.Kind = ShipWarStatic, .X = 2, .Z = 5, .IntervalBetweenShots = 2}}, 6);
  // Goes in between the first chunk and the end, so that the ship can leave the gunship's chunk
  // far behind.
  stage.Chunks.insert(stage.Chunks.begin() + 1, {"long", 40, false, {{Asteroid, 0, 23}}});
  Fly(stage);
  // Six moves of five cells are up to 30 cells, well past the first chunk's six rows and on to the
  // asteroid.
  Play({CardUp5, CardUp5, CardUp5, CardUp5, CardUp5, CardUp5});
  ASSERT_TRUE(Ship().PlayerDead);
  EXPECT_NEAR(SecondsUntil([this] { return Game.HasScene("outOfShips"); }), 4, 0.05);
  EXPECT_EQ(engine::Time::Scale(), 0);
  // The gunship still exists but is not found by its tag while its chunk is asleep.
  EXPECT_EQ(Count("foe") + Count(Constants::TAG_FOE_PROJECTILE), 0) << "the first chunk sleeps";

  Revive();
  // In a story mission the ship returns to the start, not to the place where it was lost, so the
  // first chunk has to wake up again.
  EXPECT_EQ(Ship().CurrentPlayerPosition(), Vec3(0));
  EXPECT_TRUE(Ship().ShieldEnabled && Ship().PlayerVisible);
  Game.WaitFor(
      "the gunship's next shot", [] { return Count(Constants::TAG_FOE_PROJECTILE) > 0; }, 2);
  // One cell back from the start crosses the rear boundary, so the loss doesn't depend on the
  // gunship's aim.
  Play({CardDown1});
  EXPECT_TRUE(Ship().PlayerDead) << "and it can be lost again";
}

TEST_F(FlightTest, TheWallSweepsUpWithoutScoreAndFallsBackForAReviveAtTheLastSpawnPoint) {
  // The mine, the gold and the asteroid stand in column 3, where the ship never goes, so nothing
  // but the wall can remove them.
  Fly(OfKind(
      action::StageKind::Arcade,
      SmallStage(
          {{SpawnPoint, 0, 2}, {SpawnPoint, 0, 4}, {SpawnPoint, 0, 8}, {Mine, 3, 1}, {Gold, 3, 2}, {Asteroid, 3, 3}})));
  EXPECT_NEAR(WallZ(), -6.7, 0.1);
  Play({CardUp5, CardLeft1});
  EXPECT_FALSE(Ship().WallAlert->IsActive());
  Game.WaitFor("the alert", [] { return Ship().WallAlert->IsActive(); });
  // The alert comes on when the wall reaches row 0, five cells behind the ship.
  EXPECT_NEAR(WallZ(), 0, 0.05);

  // Outlasts the rest of the approach, which shows that a shield doesn't stop the wall.
  Ship().ShieldSeconds(60);
  // The wall covers 4.5 cells, to half a cell short of the ship in row 5, at 0.8 + 0.7 * 5 / 220,
  // about 0.816 cells a second. That takes about 5.5 seconds.
  EXPECT_NEAR(SecondsUntil([] { return Ship().PlayerDead; }), 4.5 / (0.8 + 0.7 * 5 / 220), 0.08);
  EXPECT_EQ(Count("foe") + Count(Constants::TAG_ITEM_COLLIDER) + Count(Constants::TAG_OBSTACLE_COLLIDER), 0);
  EXPECT_EQ(Xp() + GoldCollected(), 0);

  Revive();
  // The ship had passed the spawn points in rows 2 and 4 but not the one in row 8, so it returns
  // to row 4.
  EXPECT_EQ(Ship().CurrentPlayerPosition(), Vec3(0, 0, 4));
  Game.Wait(1.2);
  // The wall had come up to about 4.5; now it is some six cells behind the ship again.
  EXPECT_NEAR(WallZ(), -2.2, 0.1);
}

TEST_F(FlightTest, TheTransportTakesTheShipFromTheFinishLineToTheResult) {
  Fly(SmallStage({{Gold, 0, 1}}, 4));
  // The combo leads ten cells up a stage of four rows, so the finish line interrupts both the
  // moves and the burst.
  Sandbox.Play({DisposableCardGatlingGun, CardUp5, CardUp5});
  Game.WaitFor(
      "the end", [] { return Stage().playerReachedStageEnd; }, 1);
  Game.Wait(0.1);
  // The first move alone would have ended on row 5, so the ship was taken out of it on the way.
  EXPECT_LT(Ship().CurrentPlayerPosition().z, 5);
  EXPECT_EQ(Count(Constants::TAG_PLAYER_PROJECTILE), 0);

  Ship().PlayerDamageReceived();
  EXPECT_FALSE(Ship().PlayerDead) << "a finished stage cannot be lost";
  Game.WaitFor(
      "the boarding", [] { return !Ship().PlayerVisible; }, 5);
  Game.Until("MissionEnd");
}

TEST_F(FlightTest, AGateDealsTheDeckAnew) {
  Fly({{DeckReload, 0, 3}});
  // Each round plays one card. The first leaves 4; the second would leave 3, but its move crosses
  // the gate in row 3, and the pad is full again with 5.
  for (const int cardsLeft : {4, 5}) {
    Game.Tap("verticalUpDeck");
    Game.Tap("StartComboActions");
    Game.Wait(1);
    EXPECT_EQ(action::CardCanvas().CardsContainer(core::CardDeckPadType::verticalUpDeck).Object().ChildCount(),
              cardsLeft);
  }
}

TEST_F(FlightTest, OnEveryScreenTheShipSitsAboveThePadWithTheWholeLaneAndTwelveCellsInView) {
  Fly(Markers{});
  for (const engine::Vec2& window : {engine::Vec2(540, 960), {540, 1040}, {540, 1170}, {768, 1024}}) {
    engine::Screen::SetWindowSize(window);
    Game.Wait(2);
    const auto seen = [](Vec3 point) { return Ship().PlayerCamera->WorldToCanvas(point); };
    // Interface y grows downwards, so the ship's place is measured up from the bottom: the pad's
    // height and 100 more.
    EXPECT_NEAR(seen({}).y, engine::Screen::Size().y - action::PadHeight - 100, 30) << window.y;
    EXPECT_GT(seen({-action::SideBoundaryX, 0, 0}).x, 0) << window.y;
    // Twelve cells ahead must still be lower than the top 130 units of the screen.
    EXPECT_GT(seen({0, 0, 12}).y, 130) << window.y;
  }
}

// On a screen wider than the column, from 3:4 to 21:9 and on its side, the lane fills the column as it fills a
// portrait screen, and nothing of the run, its sky, lane or pad, is drawn beside it.
TEST_F(FlightTest, OnAWideScreenTheRunKeepsToTheColumn) {
  Fly(Markers{});
  const auto laneShare = [] {
    const auto seen = [](Vec3 point) { return Ship().PlayerCamera->WorldToCanvas(point).x; };
    return (seen({action::SideBoundaryX, 0, 0}) - seen({-action::SideBoundaryX, 0, 0})) /
           engine::Screen::Column().Width();
  };
  // Measured before the window changes, as the reference for all the wide shapes.
  const float portrait = laneShare();
  // The driver's window is made at its first drawing, large enough for every shape.
  engine::Screen::SetWindowSize({1680, 960});
  Game.Draw();
  const Vec3 margin(0x07, 0x06, 0x1A);
  for (const engine::Vec2& window : {engine::Vec2(720, 960), {960, 720}, {1280, 720}, {1680, 720}}) {
    engine::Screen::SetWindowSize(window);
    // Gives the camera time to settle into the new shape before it is measured and drawn.
    Game.Wait(2);
    EXPECT_NEAR(laneShare(), portrait, 0.01f) << window.x << " x " << window.y;

    const engine::Bitmap shot = Game.Draw().Capture();
    // Reads the drawing at a point given in interface units. The bitmap has four bytes per pixel,
    // row after row, so the point is first turned into whole pixels and then into an index.
    const auto pixel = [&](float x, float y) {
      const engine::Vec2 at = engine::Screen::ToPixels({x, y});
      const std::uint8_t* rgba = &shot.Pixels[4 * (static_cast<int>(at.y) * shot.Width + static_cast<int>(at.x))];
      return Vec3(rgba[0], rgba[1], rgba[2]);
    };
    const engine::Rect column = engine::Screen::Column();
    // Samples just outside both edges of the column, every 50 units from top to bottom.
    for (float y = 10; y < column.Max.y; y += 50) {
      EXPECT_EQ(pixel(column.Min.x - 4, y), margin) << window.x << " x " << window.y << ", left, at " << y;
      EXPECT_EQ(pixel(column.Max.x + 4, y), margin) << window.x << " x " << window.y << ", right, at " << y;
    }
  }
}

TEST_F(FlightTest, DraggingTheWorldLooksAroundUntilItIsReleased) {
  Fly(Markers{});
  const auto eye = [] { return Ship().PlayerCamera->Object().Position(); };
  const Vec3 standby = eye();
  Game.Press({100, 350});
  Game.Move({370, 350});
  Game.Wait(1);
  EXPECT_TRUE(action::FreeLookScript::Dragging);
  // A drag of 270 units is a quarter turn around the ship: untouched, the view would be at (0, 8,
  // -7).
  EXPECT_NEAR(glm::distance(eye(), Vec3(-7, 8, 0)), 0, 0.1);

  Game.Release();
  Game.Wait(2.1);
  EXPECT_NEAR(glm::distance(eye(), standby), 0, 0.1);
  // A press without a move shows where a new drag begins. After two seconds of rest that is the
  // unturned view.
  Game.Press({100, 350});
  Game.Wait(1);
  EXPECT_NEAR(glm::distance(eye(), Vec3(0, 8, -7)), 0, 0.1);

  // In bullet time the view is put back after two seconds of the game's time, not of the player's.
  Game.Move({370, 350});
  core::CurrentShip().HasBulletTime = true;
  // Long enough to last through all the waits that follow, about 21 seconds.
  core::GameClock().StartBulletTimeWithDuration(60);
  Game.Release();
  Game.Wait(9);
  Game.Press({100, 350});
  Game.Wait(1);
  // Nine real seconds are less than two of the slowed game, so the view is still turned. After
  // 10.5 they have passed and it is back.
  EXPECT_GT(glm::distance(eye(), Vec3(0, 8, -7)), 1);
  Game.Release();
  Game.Wait(10.5);
  Game.Press({100, 350});
  Game.Wait(1);
  EXPECT_NEAR(glm::distance(eye(), Vec3(0, 8, -7)), 0, 0.1);
}

TEST_F(FlightTest, TheShipLeansIntoEachMoveIsLevelAfterASpecialCardOrTheComboAndTrailsWhileItMoves) {
  Fly(Markers{});
  auto& effects = *Ship().Object().Get<action::PlayerMovementEffectsScript>();
  // A quaternion and its negative are the same rotation, hence the absolute value. The dot product
  // is the cosine of half the angle between them, so 0.9999 allows about 1.6 degrees.
  const auto leans = [&effects](float pitch, float roll) {
    return std::abs(glm::dot(effects.ObjectToRotate->LocalRotation(), engine::Euler(pitch, 0, roll))) > 0.9999f;
  };
  const auto trails = [&effects] { return effects.Trail->Emitting; };
  const float tilt = effects.Tilt;
  EXPECT_FALSE(trails());

  Sandbox.Play({CardLeft1, CardUp1, CardSimpleLaser, CardRight1});
  // Each wait stops halfway through a move of one cell, where the lean must be complete.
  Game.WaitFor("the move left", [] { return Ship().CurrentPlayerPosition().x < -0.5f; });
  EXPECT_TRUE(leans(0, tilt));
  EXPECT_TRUE(trails());
  Game.WaitFor("the move up", [] { return Ship().CurrentPlayerPosition().z > 0.5f; });
  EXPECT_TRUE(leans(tilt, 0));
  // An exact comparison works because a move ends precisely on its cell. The ship then stays there
  // while the laser fires, long enough to see it level out.
  Game.WaitFor("the laser", [] { return Ship().CurrentPlayerPosition().z == 1; });
  Game.Wait(0.15);
  EXPECT_TRUE(leans(0, 0));
  EXPECT_FALSE(trails());
  Game.WaitFor("the move right", [] { return Ship().CurrentPlayerPosition().x > -0.5f; });
  EXPECT_TRUE(leans(0, -tilt));
  EXPECT_TRUE(trails());
  Game.WaitFor("the end of the combo", [] { return !Ship().PlayerIsTweening(); });
  Game.Wait(0.15);
  EXPECT_TRUE(leans(0, 0));
  EXPECT_FALSE(trails());

  // A special card on a ship that is already level must not tilt it.
  effects.TiltShip(core::CardDeckPadType::specialDeck);
  EXPECT_TRUE(leans(0, 0));
  effects.StopTrail();
  Sandbox.Play({CardUp1});
  // The ship starts this move at row 1, so 1.5 is halfway, where the trail would normally show;
  // StopTrail() has ended it.
  Game.WaitFor("the last move", [] { return Ship().CurrentPlayerPosition().z > 1.5f; });
  EXPECT_FALSE(trails());
}

TEST_F(FlightTest, EveryShipHasItsHullAndAnUnknownIdHasNone) {
  const auto& hulls = *core::Hub().ShipHullsController;
  for (const auto& [type, options] : Constants::DEFAULT_SHIP_OPTIONS) {
    // Works on an instance of the hull, as the game would fly it, so a hull that is missing from
    // the list fails here.
    const auto& hull = engine::Instantiate(hulls.GetShipHull(options.SelectedShipHullId));
    EXPECT_EQ(hull.Get<action::ShipHullScript>()->ShipType, type);
  }
  // The result is empty for an id without a hull, so a caller must check it before making an
  // instance.
  EXPECT_FALSE(hulls.GetShipHull(7));
}

}  // namespace
}  // namespace tests
