// The card canvas of a run, reached by Hub().CanvasCardsController(): it deals the seven stacks, starts the tutorials
// and the enemies once the screen is open, and is what the rest of the run calls to change anything on the interface.
//
// AddCardCanvas (card_canvas_view.h) builds it. Its tweens run on real time.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "action/overlays/points_container_script.h"
#include "core/cards/card_template.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace frontend {
class ShipCardInfoScript;
}

namespace action {

class ComboCardsController;
class HoldController;
class RunHud;

class CanvasCardsController : public engine::Component {
 public:
  static constexpr int PadCount = 7;

  // By CardDeckPadType. A container's children are its cards, the top one last.
  std::array<engine::Ref<engine::Widget>, PadCount> CardsContainers;
  // The stacks and the hold. The drop zones lie under it, and are reached while it is not touchable.
  engine::Ref<engine::Widget> DeckCanvasGroup;
  engine::Ref<engine::Widget> HoldDragZone;
  engine::Ref<engine::Widget> DeckDragZone;
  engine::Ref<engine::Widget> FreeLookObject;
  // The panel with the deck and the combo row, which slides out of sight.
  engine::Ref<engine::Widget> Pad;
  // Over the pad: dragged ghosts, floating texts and the effects of played cards.
  engine::Ref<engine::Widget> Effects;

  engine::Ref<engine::Widget> ComboButton;
  engine::Ref<engine::Widget> ClearComboButton;
  engine::Ref<engine::Text> currentMultiplierText;
  engine::Ref<engine::Text> ComboText;
  engine::Ref<engine::Widget> ComboMultiplier;
  engine::Ref<engine::Text> ComboMultiplierNumber;

  engine::Ref<engine::Widget> CinematicPanels;
  engine::Ref<engine::Widget> TapToSkipText;
  engine::Ref<engine::Widget> ReloadingDeckAnimation;
  // Its tint is light added to the screen's edges: black shows nothing.
  engine::Ref<engine::Image> FrameGradient;

  engine::Ref<engine::Widget> TutorialPointer;
  engine::Ref<engine::Widget> CardInfoTutPointer;
  engine::Ref<engine::Widget> BackgroundFade;

  engine::Ref<RunHud> Hud;
  engine::Ref<HoldController> Hold;
  engine::Ref<action::ComboCardsController> ComboCardsController;
  engine::Ref<frontend::ShipCardInfoScript> ShipCardInfoScript;

  engine::Widget& CardsContainer(core::CardDeckPadType pad) const { return *CardsContainers[static_cast<size_t>(pad)]; }

  // Deals every stack anew. The combo row and the hold keep their cards.
  void BuildDecks();
  // As at a gate: also empties the hold, and says so on the screen.
  void DeckReloadAction();
  void DeleteAllCardsFromCombo();

  // Stops the game and opens the offer when nothing is left to fly forward with.
  void CheckShowOutOfCards();
  // Forward cards are in the hold only, or nowhere.
  bool CheckHiddenForwardCards() const;

  void UpdateCanvasCardsUI();
  void ShowXPPoints(engine::Vec3 worldPosition, std::int64_t xp);
  void ShowGoldPoints(engine::Vec3 worldPosition, std::int64_t coins);
  void EnableMultiplierIndicator(const std::string& text);
  void DisableMultiplierIndicator(bool force);

  // `end`: the stage is over, and a tap skips the transport's leaving.
  void EnableCinematicMode(bool end);
  void DisableCinematicMode();
  void HideCards();
  // Not after the end of the stage, nor while the ship is lost.
  void ShowCards();

  // No card moves while the ship plays a combo.
  static bool ShipIsBusy();
  // The ship is lost, or has reached the end of the stage.
  static bool RunIsHalted();
  // Not halted, and no offer or pause screen covers the run.
  static bool RunIsInPlay();

  void StartComboActions();
  // The combo button's place, under the button.
  void ComboPlaceAction();
  void ClearComboAction();
  void PauseButtonAction();
  void HelpAction();
  void TapToSkip();

 private:
  void Start() override;

  void BeginRun();
  void BuildDecksTutorial();
  void CreateCards(core::CardDeckPadType pad, const core::CardList& cards);
  bool EnoughForwardCards() const;
  bool EnoughVisibleForwardCards() const;
  PointsContainerScript& NewPoints();
  void PlacePoints(PointsContainerScript& points, engine::Vec3 worldPosition);
  void FadeCinematicPanels(float alpha, std::function<void()> done);
  void SlidePad(bool shown);

  engine::TweenHandle _padSlide;
  engine::TweenHandle _cinematicSequence;
  engine::TweenHandle _multiplierIndicatorSequence;
  RisingTexts _risingTexts;
};

// The canvas of the run on screen, for the components that live in it.
CanvasCardsController& CardCanvas();

}  // namespace action
