/*
 * Plays at random through the driver and throws a DriveError when a bug is logged, a balance turns
 * negative or the game seems stuck. Each action is drawn by weight, noted in a short history,
 * carried out with the driver's pointer and time methods, and followed by a check. The history
 * goes into the error, so a failure tells the steps that led to it.
 */
#include "driver/monkey.h"

#include <fmt/ranges.h>

#include <algorithm>
#include <deque>
#include <iterator>
#include <string_view>

#include "core/hub/game.h"
#include "core/progress/player_status.h"
#include "core/progress/progress.h"
#include "driver/driver.h"
#include "engine/base/random.h"
#include "engine/ui/input_field.h"

namespace driver {

using namespace engine;

namespace {

// Longer than any animation or time-out during which a screen may rightly offer nothing.
constexpr double LongestWithoutButtons = 45;
// No screen keeps a monkey this long unless it cannot be left. It must stay well under the tests' stretch, or that
// could never fail.
constexpr int LongestStay = 1000;
constexpr std::size_t RememberedActions = 12;

// A name that stands here twice is drawn twice as often, in 2 of 9 picks instead of 1.
constexpr const char* Stacks[] = {"verticalUpDeck",    "verticalUpDeck",     "diagonalLeftDeck",
                                  "diagonalRightDeck", "horizontalLeftDeck", "horizontalRightDeck",
                                  "verticalDownDeck",  "specialDeck",        "specialDeck"};
// Among them are blanks alone, letters beyond ASCII, and braces, quotes and a backslash, which
// careless text handling would trip over.
constexpr const char* Words[] = {"Ace", "open sesame", "x", "Zoë 星", "  ", "{0}%s'\"\\"};
// In seconds; the last is longer than a day.
constexpr double Absences[] = {2, 2, 70, 1000, 4 * 3600, 26 * 3600};

class Monkey {
 public:
  // The frame number is part of the seed, so a second monkey that starts later in the same game
  // draws other actions, while a repeated run draws the same ones.
  explicit Monkey(Driver& game) : _game(game), _random(game.Clock().Seed() * 7919 + Time::FrameNumber()) {}

  void Act() {
    struct Habit {
      int Weight;
      void (Monkey::*Do)();
    };
    // The weights must add up to 100, the range of the draw, or the search below could run past
    // the end. A draw of 65 becomes 25, then 3, then -7, and so selects TapAnywhere.
    static constexpr Habit Habits[] = {{40, &Monkey::TapButton}, {22, &Monkey::PlayCard}, {10, &Monkey::TapAnywhere},
                                       {9, &Monkey::Drag},       {15, &Monkey::Wait},     {1, &Monkey::HoldStill},
                                       {2, &Monkey::Type},       {1, &Monkey::Leave}};
    int draw = _random.Range(0, 100);
    const Habit* habit = Habits;
    while ((draw -= habit->Weight) >= 0) ++habit;
    (this->*habit->Do)();
    Check();
  }

 private:
  template <class List>
  auto Pick(const List& list) {
    // The upper bound is exclusive, so the index stays in the list, which must not be empty.
    return list[_random.Range(0, static_cast<int>(std::size(list)))];
  }

  // One pixel less than the window's size keeps the far edge inside: a width of 800 gives x from 0
  // to 799.
  Vec2 AnyPixel() { return Vec2{_random.Range(0.f, 1.f), _random.Range(0.f, 1.f)} * (Screen::WindowSize() - 1.f); }

  // Called before the action itself, so that an action that throws is already in the history.
  void Note(const std::string& action) {
    _recent.push_back(fmt::format("{}: {}", _game.Scenes().back(), action));
    if (_recent.size() > RememberedActions) _recent.pop_front();
  }

  void TapAt(Vec2 pixel) {
    _game.Press(pixel);
    _game.Release();
  }

  void TapButton() {
    std::vector<Widget*> buttons = _game.ReachableButtons();
    // A card that can be played counts as the action. Otherwise the screen is tried again every
    // quarter of a second, and the search fails after 45.25 s, the first step above the limit.
    for (double waited = 0; buttons.empty(); waited += 0.25) {
      if (PlayAnyCard()) return;
      if (waited > LongestWithoutButtons) Fail("no button can be reached");
      _game.Wait(0.25);
      buttons = _game.ReachableButtons();
    }
    Widget& button = PickButton(buttons);
    Note("tap " + button.Object().Name());
    // No frame has run since the buttons were gathered, so this one still has a reachable pixel. A
    // second tap uses the same pixel and lands on whatever the first has brought there.
    const Vec2 pixel = *_game.ReachablePixel(button);
    TapAt(pixel);
    // An impatient second tap finds what a careful player never would.
    if (_random.Range(0, 8) == 0) TapAt(pixel);
  }

  // A name first, then a widget of that name: sixteen cards of a list must not hide its one way back.
  Widget& PickButton(const std::vector<Widget*>& buttons) {
    std::vector<std::string_view> names;
    for (const Widget* button : buttons) {
      if (std::ranges::count(names, button->Object().Name()) == 0) names.push_back(button->Object().Name());
    }
    // With sixteen buttons of one name and one of another, each name is drawn half the time.
    const std::string_view name = Pick(names);
    std::vector<Widget*> named;
    std::ranges::copy_if(buttons, std::back_inserter(named),
                         [name](Widget* button) { return button->Object().Name() == name; });
    return *Pick(named);
  }

  bool TapStack(const char* name) {
    Widget* stack = _game.FindWidget(name);
    const std::optional<Vec2> pixel = stack ? _game.ReachablePixel(*stack) : std::nullopt;
    if (!pixel) return false;
    Note(fmt::format("tap {}", name));
    TapAt(*pixel);
    return true;
  }

  bool PlayAnyCard() {
    // Stops at the first stack that takes a tap, so at most one is tapped.
    return std::ranges::any_of(Stacks, [this](const char* name) { return TapStack(name); });
  }

  void PlayCard() {
    if (!TapStack(Pick(Stacks))) {
      TapButton();
      return;
    }
    Widget* combo = _game.FindWidget("StartComboActions");
    // Even when the widget is there, it is tapped only one time in three.
    if (!combo || _random.Range(0, 3) != 0) return;
    if (const auto pixel = _game.ReachablePixel(*combo)) TapAt(*pixel);
  }

  void TapAnywhere() {
    const Vec2 pixel = AnyPixel();
    Note(fmt::format("tap at {:.0f} {:.0f}", pixel.x, pixel.y));
    TapAt(pixel);
  }

  void Drag() {
    const Vec2 from = AnyPixel(), to = AnyPixel();
    Note(fmt::format("drag from {:.0f} {:.0f} to {:.0f} {:.0f}", from.x, from.y, to.x, to.y));
    _game.Drag(from, to, 0.1);
  }

  void HoldStill() {
    Note("hold still");
    _game.Press(AnyPixel());
    _game.Wait(1.6);
    _game.Release();
  }

  void Wait() {
    Note("wait");
    _game.Wait(_random.Range(0.05f, 1.f));
  }

  void Type() {
    // The driver throws when no field has the focus, so a button is tapped instead.
    if (!InputField::Focused()) {
      TapButton();
      return;
    }
    Note("type");
    _game.Type(Pick(Words));
  }

  void Leave() {
    Note("background");
    _game.Background(Pick(Absences));
  }

  void Check() {
    if (!_game.Bugs().empty()) Fail(fmt::format("logged {}", _game.TakeBugs()));
    const core::Progress* record = core::Status().currentProgress();
    if (record && (record->TotalGoldAmount < 0 || record->totalDiamondAmount < 0)) Fail("a balance is negative");

    // The exchange stores the present scenes and returns those after the previous action. The
    // count therefore grows only while the list stays the same, any change sets it back to 0, and
    // the 1001st unchanged action in a row fails.
    _stay = std::exchange(_scenes, _game.Scenes()) == _game.Scenes() ? _stay + 1 : 0;
    if (_stay > LongestStay) Fail("there is no way on");
  }

  [[noreturn]] void Fail(const std::string& why) const {
    throw DriveError(fmt::format("{} in {}, after {}", why, _game.Scenes(), _recent));
  }

  Driver& _game;
  RandomStream _random;
  std::deque<std::string> _recent;
  std::vector<std::string> _scenes;
  int _stay = 0;
};

}  // namespace

// A failed check throws out of the loop and ends the run early.
void RunMonkey(Driver& game, int actions) {
  // What a player sees is drawn too, now and then, so that drawing meets every screen and effect that play reaches.
  constexpr int DrawEvery = 10;
  Monkey monkey(game);
  for (int i = 0; i < actions; ++i) {
    monkey.Act();
    // Draws after actions 0, 10, 20 and so on, so even a run of one action draws once.
    if (i % DrawEvery == 0) game.Draw();
  }
}

}  // namespace driver
