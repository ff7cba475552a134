/*
 * Plays a run in a loop: wait until the ship rests, look, then follow the tutorial or take a turn
 * of its own. A turn plans a combo, lays its cards, looks again to time the launch, and presses.
 * The Attention component keeps the eyes up to date during all these waits. A halted run ends a
 * wait early, and the next AwaitRest finds out whether it was lost or finished. Losses and
 * deadlocks leave through Lose as a DriveError.
 */
#include "bot/bot.h"

#include <fmt/format.h>

#include "action/pad/canvas_cards_controller.h"
#include "action/ship/player_controller.h"
#include "action/stage/stage_controller.h"
#include "bot/eyes.h"
#include "bot/forecast.h"
#include "bot/goals.h"
#include "bot/hands.h"
#include "bot/planner.h"
#include "core/flow/scene_controller.h"
#include "core/hub/game.h"
#include "driver/driver.h"
#include "engine/time/time.h"
#include "frontend/story/mission.h"

namespace bot {

using core::Hub;
using engine::Time;

namespace {

// The pad slides in, the lessons appear and hidden treasure shows.
constexpr double OpeningSeconds = 0.8;
// In game time, after a look that gave no plan: the shots in the air may have been in the way.
constexpr double SecondsToThinkAgain = 0.5;
constexpr int MostTurnsOnOneCell = 40;

// Lets the eyes see every frame, whoever makes the driver run it.
class Attention : public engine::Component {
 public:
  bot::Eyes Eyes;

 private:
  void LateUpdate() override { Eyes.Watch(); }
};

// The mission's first goal decides; without a mission, arcade mode is played for time and other
// modes without a goal.
Priorities PrioritiesOfTheRun() {
  if (const frontend::Mission* mission = Hub().CurrentMission()) return PrioritiesFor(mission->firstGoal.goalType);
  const bool chased = core::Scenes().CurrentGameMode() == core::GameMode::ArcadeMode;
  return PrioritiesFor(chased ? frontend::GoalType::elapsedTime : frontend::GoalType::none);
}

class Pilot {
 public:
  // Needs a stage on screen, because the Eyes inside Attention read its layout as they are built.
  explicit Pilot(driver::Driver& game)
      : _game(game),
        _hands(game),
        _attention(engine::Scenes::Active().Add("Bot").Add<Attention>()),
        _priorities(PrioritiesOfTheRun()) {}
  // Also runs when a DriveError unwinds out of Fly, so no watcher stays behind for the next pilot.
  ~Pilot() { engine::Destroy(_attention); }

  void Fly(std::optional<int> untilRow) {
    _game.Wait(OpeningSeconds);
    int turnsHere = 0;
    for (Cell last; AwaitRest();) {
      const Cell cell = _attention->Eyes.Look().Ship;
      if (untilRow && cell.Z >= *untilRow) return;
      // The exchange compares with the previous cell while storing the new one, so the count falls
      // back to 0 on any move. Turns that only waited or took the row back count too.
      turnsHere = cell == std::exchange(last, cell) ? turnsHere + 1 : 0;
      if (turnsHere == MostTurnsOnOneCell) Lose("finds no way on");
      if (!_hands.FollowTutorial()) TakeTurn();
    }
  }

 private:
  // The text continues the words "the bot", so it has to start with a verb, as in "ran out of
  // cards".
  [[noreturn]] static void Lose(std::string_view how) {
    const engine::Vec3 at = Hub().PlayerController()->CurrentPlayerPosition();
    throw driver::DriveError(
        fmt::format("the bot {} at ({:.1f}, {:.1f}) in {}", how, at.x, at.z, core::Scenes().CurrentScene()));
  }

  // False once the stage is over.
  bool AwaitRest() {
    _game.WaitFor("the ship to rest",
                  [] { return !action::CardCanvas().ShipIsBusy() || action::CardCanvas().RunIsHalted(); });
    if (Hub().PlayerController()->PlayerDead) Lose("lost its ship");
    if (core::Scenes().IsLoaded(core::Overlay::OutOfCards)) Lose("ran out of cards");
    return !Hub().StageController()->playerReachedStageEnd;
  }

  // False when the run came to a halt meanwhile.
  bool WaitUntil(std::string_view what, const std::function<bool()>& condition) {
    _game.WaitFor(what, [&] { return condition() || action::CardCanvas().RunIsHalted(); });
    // Asked again because the wait ends for either reason; a halt counts even if the condition
    // holds as well.
    return !action::CardCanvas().RunIsHalted();
  }

  // Ends early by the frame and a half that a tap takes.
  bool WaitGameSeconds(double seconds) {
    // The end is fixed when the wait starts. With frames of 0.02 s it is over once 0.03 s or less
    // remain, and at once for a delay of zero.
    return WaitUntil("the right moment",
                     [end = Time::Now() + seconds] { return Time::Now() + 1.5 * Time::Delta() >= end; });
  }

  void TakeTurn() {
    const Eyes& eyes = _attention->Eyes;
    if (!WaitUntil("the enemies to show their rhythm", [&] { return eyes.KnowsTheRhythms(); })) return;
    const std::optional<Combo> combo = PlanCombo(eyes.Look(), _priorities);
    if (!combo) {
      WaitGameSeconds(SecondsToThinkAgain);
      return;
    }

    for (const Card& card : *combo) _hands.Play(card);
    // Laying the cards took time, so the delay is worked out from a fresh look rather than the one
    // used for the plan.
    const std::optional<Launch> launch = FindLaunch(eyes.Look(), *combo, _priorities);
    if (!launch) {
      // Empties the combo row so that the next turn can plan from a full hand.
      _hands.TakeBackTheRow();
      return;
    }
    if (WaitGameSeconds(launch->Delay)) _hands.PressCombo();
  }

  driver::Driver& _game;
  Hands _hands;
  engine::Ref<Attention> _attention;
  Priorities _priorities;
};

const char* ResultScene() {
  switch (core::Scenes().CurrentGameMode()) {
    case core::GameMode::InstantAction: return "InstantActionEnd";
    case core::GameMode::ArcadeMode: return "ArcadeEnd";
    default: return "MissionEnd";
  }
}

}  // namespace

void Autoplay(driver::Driver& game, std::optional<int> untilRow) {
  // Instance is tested first, so the hub is not asked for anything before a game manager exists.
  game.WaitFor("a run", [] { return core::GameManager::Instance && Hub().IsRunOnScreen(); });
  game.Until(std::string(core::Scenes().CurrentScene()));
  // The pilot is a temporary: its watcher is gone before the wait for the result scene begins.
  Pilot(game).Fly(untilRow);
  if (!untilRow) game.Until(ResultScene());
}

}  // namespace bot
