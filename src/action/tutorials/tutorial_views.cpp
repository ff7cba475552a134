/*
 * Builds one overlay canvas for each stage tutorial, on top of the card canvas. AddTutorial picks
 * a builder, which makes a layer, adds the lesson's script to it and hands that script the widgets
 * it works with. Shared helpers draw the speech card and the pointing hand. The hands and
 * spotlights hold on to live widgets of the CanvasCardsController, so its stacks, combo button,
 * hold and pad have to exist before a builder runs.
 */
#include "action/tutorials/tutorial_views.h"

#include <cmath>

#include "action/overlays/lesson_pictures.h"
#include "action/pad/canvas_cards_controller.h"
#include "action/pad/hold_controller.h"
#include "action/tutorials/info_tutorials.h"
#include "action/tutorials/pause_tutorial_script.h"
#include "action/tutorials/spotlight.h"
#include "action/tutorials/tutorial_combo_script.h"
#include "action/tutorials/tutorial_discard_script.h"
#include "core/text/i18n_manager.h"
#include "look/kit.h"

namespace action {

using namespace engine;
using core::Tr;
using enum core::CardDeckPadType;

namespace {

// The continue and skip buttons hang from this height as well, so that they clear the speech card:
// at 176 they are offset by 212 and 208. A taller card moves them down with it.
constexpr float SpeechHeight = 176;

// The cards of the first mission's three combos, in the order in which they are asked for.
constexpr core::CardDeckPadType ComboLesson[] = {
    verticalUpDeck,      verticalUpDeck,                                           //
    horizontalRightDeck, verticalUpDeck, horizontalLeftDeck,  horizontalLeftDeck,  //
    specialDeck,         verticalUpDeck, horizontalRightDeck, verticalUpDeck,
};

// Keeps its widget on a target, or carries it from one target to another over and over.
class Following : public Component {
 public:
  // With the same widget for both ends the hand simply stays on it, which is how a plain pointer
  // is made.
  Following(Widget& from, Widget& to) : _from(from), _to(to) {}

 private:
  // Both centres are read anew in every frame, so the hand keeps up with stacks that move or are
  // laid out later.
  void LateUpdate() override {
    constexpr float Seconds = 1.8f;
    // The real clock keeps the hand moving while the game clock is slowed or stopped.
    const auto cycle = static_cast<float>(std::fmod(Time::Now(Clock::Real) / Seconds, 1.0));
    // Rests at both ends: the hand waits on the first target until cycle 0.2 (0.36 s), arrives at
    // 0.7 (1.26 s), stays there for the last 0.54 s and then jumps back to the start.
    const float way = Eased(Ease::InOutQuad, std::clamp(cycle * 2 - 0.4f, 0.f, 1.f));
    Object().Get<Widget>()->SetCenter(Mix(_from->Center(), _to->Center(), way));
  }

  Ref<Widget> _from;
  Ref<Widget> _to;
};

// Pass the same widget twice for a hand that points, two widgets for one that shows a drag.
Widget& AddHand(GameObject& panel, Widget& from, Widget& to) {
  Widget& hand = look::PointingHand(panel, Centered({100, 100}));
  hand.Object().SetName("TutorialHand");
  hand.Object().Add<Following>(from, to);
  return hand;
}

// Captain Pidge, talking from the top of the screen. Returns the column for what he says.
Widget& AddSpeech(GameObject& panel) {
  Shape& card =
      look::Panel(look::SafeBody(panel), TopBand(12, SpeechHeight, 12), look::Card(), Row(18, {20, 14, 24, 14}));
  look::Icon(card, Item(124, 124), "pilots/pigeon");
  return Group(card, Grow(), Column(6, {}, Align::Center));
}

// Takes a translation key, not the text itself.
void Say(GameObject& speech, const std::string& key) { look::Label(speech, Item(), look::Body().Left(), Tr(key)); }

void AddComboTutorial(Scene& scene, CanvasCardsController& canvas) {
  GameObject& root = look::Layer(scene, TutorialComboScript::ObjectName);
  auto& tutorial = root.Add<TutorialComboScript>();
  // Moves on only in steps that wait for a card. ComboLesson has ten entries (2 + 4 + 4), so
  // TriggerOf must not name more than ten card steps, or this runs past the end.
  const core::CardDeckPadType* nextCard = ComboLesson;
  for (int i = 0; i < TutorialComboScript::StepCount; ++i) {
    Widget& panel = Group(root);
    // The index is the step's number, so the panels have to be made in step order.
    tutorial.TutStepObjects[i] = panel;
    const TutorialComboTrigger trigger = TutorialComboScript::TriggerOf(TutorialComboStep{i});
    if (trigger == TutorialComboTrigger::ContinueButton) {
      // A step that waits for the button holds back touches meant for the canvas below. The card
      // and combo button steps leave this flag alone, as there the player has to reach the real
      // widget.
      panel.CatchesTouches = true;
      look::Button(look::SafeBody(panel), At(anchor::Top, {0, SpeechHeight + 36}, {340, look::ButtonHeight}),
                   look::Loud, HANDLER(tutorial, ButtonAction), Tr("ContinueButton"));
    } else {
      // Any trigger other than a card or the continue button ends up pointing at the combo button.
      // The list advances only when the card branch is taken.
      Widget& target = trigger == TutorialComboTrigger::Card ? canvas.CardsContainer(*nextCard++) : *canvas.ComboButton;
      AddWidget<Spotlight>(panel, Fill(), target, *canvas.Pad);
      AddHand(panel, target, target);
    }
    // The keys count from one: step 0 reads "TutorialComboStep1Text".
    Say(AddSpeech(panel), "TutorialComboStep" + std::to_string(i + 1) + "Text");
  }

  // Sits on the root and not on a panel, so one button serves all steps whichever panel is
  // showing.
  tutorial.SkipTutorial =
      look::Button(look::SafeBody(root), At(anchor::TopRight, {-14, SpeechHeight + 32}, {Fit, look::SmallestTarget}),
                   {look::Indigo, look::Paper}, HANDLER(tutorial, SkipButtonAction), Tr("TutorialSkipText"));
  // Up from the start, so that no card can be played before the first panel.
  tutorial.TutCompleteMask = Group(root);
  tutorial.TutCompleteMask->CatchesTouches = true;
}

void AddHoldTutorial(Scene& scene, CanvasCardsController& canvas) {
  GameObject& root = look::Layer(scene, TutorialDiscardScript::ObjectName);
  auto& tutorial = root.Add<TutorialDiscardScript>();
  Widget& forward = canvas.CardsContainer(verticalUpDeck);

  tutorial.TutStep1Object = Group(root);
  Say(AddSpeech(*tutorial.TutStep1Object), "TutorialDiscardStep1Text");
  // The hand is handed over apart from its panel, so that the script can fade it while the speech
  // stays. It travels from the forward stack to the hold, showing the drag.
  tutorial.TutStep1PointerCanvasGroup = AddHand(*tutorial.TutStep1Object, forward, *canvas.Hold->CardsContainer);

  tutorial.TutStep2Object = Group(root);
  Say(AddSpeech(*tutorial.TutStep2Object), "TutorialDiscardStep2Text");
  AddHand(*tutorial.TutStep2Object, forward, forward);
}

void AddCardInfoTutorial(Scene& scene, CanvasCardsController& canvas) {
  GameObject& root = look::Layer(scene, PauseTutorialScript::ObjectName);
  auto& tutorial = root.Add<PauseTutorialScript>();
  tutorial.HoldMask = AddWidget<Spotlight>(root, Fill(), canvas.CardsContainer(specialDeck), *canvas.Pad);
  // This pointer belongs to the card canvas; the lesson only borrows it and builds no hand of its
  // own.
  tutorial.HoldPointer = canvas.CardInfoTutPointer;
  tutorial.HoldText = Group(root);
  Widget& speech = AddSpeech(*tutorial.HoldText);
  look::Label(speech, Item(), look::Subheading().Left(), Tr("PauseTutorialHoldDesc1"));
  Say(speech, "PauseTutorialHoldDesc2");
}

// Script must derive from InfoTutorialScript and bring its own ObjectName, under which its layer
// is made. The rest of the layout is the same for all lessons that are only a dialog.
template <class Script>
void AddInfoTutorial(Scene& scene, const char* titleKey, Lesson picture, std::initializer_list<const char*> textKeys) {
  GameObject& root = look::Layer(scene, Script::ObjectName);
  InfoTutorialScript& tutorial = root.Add<Script>();
  const auto dialog = look::Dialog(root);
  tutorial.TutInfo = dialog.Root.Get<Widget>();
  look::Title(dialog.Body, Tr(titleKey));
  AddLessonPicture(dialog.Body, picture);
  for (const char* key : textKeys) look::Paragraph(dialog.Body, Tr(key));
  look::Button(dialog.Footer, Grow(), look::Loud, HANDLER(tutorial, ButtonAction), Tr("ContinueButton"));
}

}  // namespace

// There is no default case, so that a compiler can point out a new StageTutorial value that has no
// layout yet.
void AddTutorial(Scene& scene, StageTutorial tutorial, CanvasCardsController& canvas) {
  switch (tutorial) {
    case StageTutorial::None: return;
    case StageTutorial::Combo: AddComboTutorial(scene, canvas); return;
    case StageTutorial::CardInfo: AddCardInfoTutorial(scene, canvas); return;
    case StageTutorial::Hold: AddHoldTutorial(scene, canvas); return;
    case StageTutorial::Reminder:
      AddInfoTutorial<TutorialReminderComboScript>(scene, "ReminderComboTutorialTitle", Lesson::Combo,
                                                   {"ReminderComboTutorialDesc1", "ReminderComboTutorialDesc2"});
      return;
    case StageTutorial::Mines:
      AddInfoTutorial<CanvasTutorialMinesScript>(scene, "CanvasTutorialMinesTitle", Lesson::Mines,
                                                 {"CanvasTutorialMinesDesc"});
      return;
    case StageTutorial::HoldReset:
      AddInfoTutorial<CanvasTutorialResetScript>(scene, "CanvasTutorialResetTitle", Lesson::HoldReset,
                                                 {"CanvasTutorialResetDesc"});
      return;
  }
}

}  // namespace action
