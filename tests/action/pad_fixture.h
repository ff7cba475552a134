// A fixture that plays the card pad through the pointer, on a small stage and with a deck of the test's choosing.
#pragma once

#include "action/combo/combo_cards_controller.h"
#include "action/combo/combo_line_controller.h"
#include "action/pad/canvas_cards_controller.h"
#include "action/pad/card_script.h"
#include "action/pad/hold_controller.h"
#include "action/ship/player_controller.h"
#include "action/stage/run_scene.h"
#include "core/cards/cards_controller.h"
#include "frontend/story/chapter_controller.h"
#include "platform/analytics/analytics_log.h"
#include "support/game_test.h"

namespace tests {

// Tests hand a deck and markers to Fly, which stores the stage and starts the mission; the scene
// builder from SetUp then builds the run out of that stage. After that they use widget names to
// tap and drag, and read the row, the path and the ship.
class PadTest : public GameTest {
 protected:
  using Cards = std::vector<core::CardType>;
  // An offset for Drag: up from the pad, as y grows downwards.
  static inline const engine::Vec2 IntoTheLane{0, -600};

  void SetUp() override {
    // Has to be set before the launch. Only Mission101 is replaced; other scenes, such as further
    // missions opened with Begin, are the game's own.
    Options.Scenes = [this](std::string_view name) -> engine::SceneBuilder {
      if (name != "Mission101") return app::FindScene(name);
      // Captures the fixture, not a copy of the stage, so the scene gets what _stage holds when it
      // is built. A second Fly needs no new builder.
      return [this](engine::Scene& scene) { action::BuildRunScene(scene, _stage); };
    };
    LaunchWithRecord();
    core::Record().TutorialComboDone = true;
  }

  // Replaces the ship's deck. One-use cards go to the shared deck.
  static void GiveDeck(const Cards& cards) {
    // Empties the lists but keeps their keys. Both decks are cleared, or cards of an earlier deck
    // would be dealt along with the new ones.
    for (auto& [type, counts] : core::CurrentShip().ShipDeck.FullDeck) counts.clear();
    for (auto& [type, counts] : core::Record().DisposableDeck) counts.clear();
    for (const core::CardType type : cards)
      core::CardsController::AddCard(*core::CardsController::GetCard(type), core::CurrentShip());
  }

  // Starts a mission whose stage has those markers in its first `rows` rows.
  void Fly(const Cards& deck, std::vector<action::MarkerRecord> markers = {}, int rows = 30) {
    GiveDeck(deck);
    // Replaces all chunks, so nothing of an earlier stage remains, and must come before Begin,
    // which builds the scene. The last chunk holds the end of the stage.
    _stage.Chunks = {{"test", rows, false, std::move(markers)}, {"end", 12, true, {}}};
    Begin(101);
  }

  void Begin(int missionId) {
    // Dereferences the mission, so the id must exist in the story.
    core::Scenes().SelectMission(*core::Story().GetMission(missionId));
    core::Scenes().LoadCurrentMission();
    Game->Until("Mission" + std::to_string(missionId));
    Settle();
  }

  // Until every card has landed.
  void Settle() { Game->Wait(0.7); }

  // Waits after each tap, because the cards move and the next name must be found where its widget
  // comes to rest.
  void Tap(std::initializer_list<const char*> names) {
    for (const char* name : names) {
      Game->Tap(name);
      Settle();
    }
  }

  // The widget must be on screen; ask Shows first if it may not be.
  engine::Vec2 PixelOf(std::string_view name) { return engine::Screen::ToPixels(Game->FindWidget(name)->Center()); }

  // `by` is in interface units.
  void Drag(std::string_view from, engine::Vec2 by) {
    // The offset is added while both are interface units; only the finished end point is converted
    // to pixels.
    Game->Drag(PixelOf(from), engine::Screen::ToPixels(Game->FindWidget(from)->Center() + by));
    Settle();
  }
  void Drag(std::string_view from, std::string_view to) {
    Drag(from, Game->FindWidget(to)->Center() - Game->FindWidget(from)->Center());
  }

  void LongTap(std::string_view name) {
    Game->Press(PixelOf(name));
    // The pointer stays still and down for this long, which makes it a hold rather than a tap.
    Game->Wait(1.6);
    Game->Release();
    Settle();
  }

  // Lists the cards in the order of the container's children. Each child must be a card, as its
  // script is read unchecked.
  static Cards CardsIn(const engine::Widget& container) {
    Cards cards;
    for (const engine::GameObject* card : container.Object().Children())
      cards.push_back(card->Get<action::CardScript>()->Card->cardType);
    return cards;
  }
  Cards CardsIn(std::string_view stack) { return CardsIn(*Game->FindWidget(stack)); }
  static Cards Row() { return CardsIn(*action::CardCanvas().ComboCardsController->ComboCardsLogicalContainer); }
  static action::ComboLineController& Path() { return *action::CardCanvas().ComboCardsController->ComboLineController; }
  static action::PlayerController& Ship() { return *core::Hub().PlayerController(); }

  bool Shows(std::string_view widget) { return Game->FindWidget(widget) != nullptr; }
  // Matches a whole text, not a part of one.
  bool Says(const std::string& text) { return std::ranges::count(Game->Texts(), text) > 0; }
  static bool IsStopped() { return engine::Time::Scale() == 0; }

  static bool WasReported(const std::string& event) {
    return std::ranges::count(platform::Analytics().Read(), event, &platform::AnalyticsEvent::Name) > 0;
  }

 private:
  // Read by the scene builder, so it must outlive the run; it does as a member of the fixture.
  action::StageRecord _stage;
};

}  // namespace tests
