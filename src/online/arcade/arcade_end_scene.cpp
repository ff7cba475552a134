/*
 * Builds two pages on one body, the run's result and the board excerpt, and gives the controller
 * the references with which it swaps them. The excerpt's rows are laid out in their final order.
 * The climb animation pushes them back to an earlier arrangement and lets them slide home, so the
 * layout is correct when it ends. That animation depends on the rows being configured first, since
 * it skips the hidden ones.
 */
#include "core/audio/music_controller.h"
#include "core/audio/sound_fx_manager.h"
#include "core/hub/game.h"
#include "core/text/i18n_manager.h"
#include "engine/scene/animator.h"
#include "frontend/modals/modal_set_controller.h"
#include "frontend/results/result_view.h"
#include "frontend/ships/ship_views.h"
#include "look/kit.h"
#include "online/arcade/arcade_end_controller.h"
#include "online/arcade/leaderboard_row_script.h"
#include "online/arcade/leaderboard_view.h"

namespace online {
namespace {

using namespace engine;

void AddResult(GameObject& body, ArcadeEndController& screen) {
  Widget& page = Group(body);
  screen.GameOverView = page;
  Widget& header = frontend::AddResultHeader(page);
  look::Rays(header, Centered({1100, 1100}, {0, -40}));
  frontend::AddShipView(header, Fill({100, 24, 100, 96}), core::CurrentShip().SelectedShipHullId)
      .Object()
      .Add<look::Bobbing>();
  screen.GameOverText = look::Label(header, BottomBand(0, 84), look::Banner().OneLine());

  Shape& score = look::Panel(page, Item(), look::Card(look::Gold), Column(4, {24, 24, 24, 16}));
  score.Object().Add<look::Entrance>(0.25f);
  screen.TotalScoreText = look::Label(score, Item(), look::Caption().In(look::Ink));
  screen.TotalScoreNumber = look::Label(score, Item(), look::Banner().Sized(104).OneLine());
  frontend::AddCollectedPanel(page, screen);

  // The key and the spinner share this footer of fixed size, so swapping them in SetBusy does not
  // shift the page.
  Widget& footer = Group(page, Item(ArcadeKeySize.x, ArcadeKeySize.y));
  look::Key& next = look::Button(footer, Fill(), look::Loud, HANDLER(screen, GameOverContinueButtonPressed));
  screen.GameOverContinueButton = next;
  screen.ButtonLabelText = next.Label;
  screen.LoadingObject = look::Spinner(footer, Centered({80, 80}));
}

// The player's row starts under the rows that it has passed, and changes places with them.
Tween Climb(ArcadeEndController& screen) {
  // The distance between two neighbouring rows. It has to match the column in AddExcerpt, which
  // uses the same gap.
  constexpr float Step = LeaderboardRowHeight + LeaderboardRowGap;
  constexpr float Delay = 0.6f;
  constexpr float Seconds = 0.7f;
  Shape& own = *screen.LeaderboardEntryObjects[ArcadeEndController::OwnRow]->Background;
  // The slide's target is a zero offset, the row's laid-out place. The loop below still moves the
  // row's starting point, so the slide must take its start when it begins and not here.
  Tween climb = Sequence().Wait(Delay).Then(SlideTo(own, {}, Seconds, Ease::OutBack));
  for (int row = ArcadeEndController::OwnRow + 1; row < ArcadeEndController::ExcerptRows; ++row) {
    Shape& passed = *screen.LeaderboardEntryObjects[row]->Background;
    // A row without an entry is hidden and was not passed, so it must not push the player's row
    // further down.
    if (!passed.Object().IsActive()) continue;
    // With two active rows below, each starts one step higher and the player's row two steps
    // lower. The rivals then stand in rows 2 and 3 and the player in row 4, and the slides undo
    // this.
    passed.Place.Offset.y = -Step;
    own.Place.Offset.y += Step;
    // Joined to the player's slide with the same length and easing, so the rows change places
    // together.
    climb.With(SlideTo(passed, {}, Seconds, Ease::OutBack));
  }
  // The sound and the punch come after the slides, when the rows have reached their places.
  return climb.Call([] { core::SoundFxManager::PlayClip("sounds/FX/LevelUp"); })
      .Then(PunchScale(own, 0.05f, 0.6f))
      .RealTime();
}

ModelView& AddTrophy(GameObject& stage, std::string_view model) {
  ModelView& view = look::Showcase(stage, Fill(), model, 0.62f);
  FrameTrophy(view);
  return view;
}

void AddExcerpt(GameObject& body, ArcadeEndController& screen) {
  // The large last padding keeps space free for the continue button, which is anchored to the
  // page's bottom edge instead of being stacked with the rest.
  Widget& page = Group(body, Fill(), Column(24, {look::Margin, look::Margin, look::Margin, 170}, Align::Center));
  screen.LeaderboardView = page;
  Widget& stage = Group(page, Item(0, 340));
  look::Rays(stage, Centered({760, 760}));
  // The arrow and both trophies occupy the same stage, and ConfigLeaderboardView leaves one of
  // them visible.
  screen.ArrowObject = look::Icon(stage, Centered({220, 220}), "icons/upgrade");
  screen.ArrowObject->Object().Add<look::Bobbing>();
  screen.GoldObject = AddTrophy(stage, "trophy_gold");
  screen.SilverObject = AddTrophy(stage, "trophy_silver");
  look::Label(page, Item(0, 76), look::Banner().OneLine(), core::Tr("ArcadeEndClimbed"));

  Shape& card = look::Panel(page, Item(), look::Card(), Column(LeaderboardRowGap, {16, 20}));
  card.Object().Add<look::Entrance>();
  screen.TitleLeaderboardText = look::Label(card, Item(0, 56), look::Subheading());
  for (int row = 0; row < ArcadeEndController::ExcerptRows; ++row) {
    // The row's style can be fixed while building, because the controller puts the player at
    // OwnRow whatever the position on the board.
    screen.LeaderboardEntryObjects[row] =
        AddLeaderboardRow(card, row == ArcadeEndController::OwnRow ? RowKind::Own : RowKind::Rival);
  }

  screen.LeaderboardContinueButtonText =
      look::Button(page, At(anchor::Bottom, {0, -32}, ArcadeKeySize), look::Loud, HANDLER(screen, ContinueNextScene))
          .Label;
  look::Confetti(page);
  screen.LeaderboardAnimator = page.Object().Add<Animator>();
  // The state holds a function, so the tween is made from the rows as they are when the state is
  // played. It refers to the controller, which must live as long as the animator.
  screen.LeaderboardAnimator->AddState(ArcadeEndController::ClimbState, [&screen] { return Climb(screen); });
}

}  // namespace

void BuildArcadeEnd(Scene& scene) {
  const auto parts = look::Screen(scene, "ArcadeEnd", ArcadeSky);
  parts.Sky.PlanetSize = 0;
  auto& screen = parts.Root.Add<ArcadeEndController>();
  parts.Root.Add<core::SongIndexScript>(core::SongIndexScript::Home);
  // Both pages are built visible; the controller's Start hides the excerpt.
  AddResult(parts.Body, screen);
  AddExcerpt(parts.Body, screen);
  frontend::AddModalSet(scene);
}

}  // namespace online
