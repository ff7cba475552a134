/*
 * Builds the three lesson scenes on one shared layout. BuildLesson takes the script's type,
 * because the scene's name is needed before the script exists, and hands back the place where the
 * cards go. Each builder then deals its own hand into it. The texts stay empty here and are filled
 * by the script's Start.
 */
#include "action/pad/card_script.h"
#include "core/cards/cards_controller.h"
#include "frontend/story/story_screen.h"
#include "frontend/tutorials/tut_ship_scripts.h"

namespace frontend {

using namespace engine;
using core::CardType;

namespace {

constexpr float CardScale = 1.15f;
constexpr float FanStep = 13.5f;
constexpr float FanRadius = 680;

// A place for the `index`th of `count` cards in a fanned hand. They are dealt one after the other.
Widget& AddHandSlot(GameObject& hand, size_t index, size_t count) {
  // Centres the fan on zero: four cards turn by -20.25, -6.75, 6.75 and 20.25 degrees.
  const float turn = FanStep * (static_cast<float>(index) - static_cast<float>(count - 1) / 2);
  // Puts the slots on a circle whose centre lies 680 below the middle card. At 20.25 degrees a
  // card sits about 235 to the side and 42 lower.
  const Vec2 offset = FanRadius * Vec2(std::sin(glm::radians(turn)), 1 - std::cos(glm::radians(turn)));
  Widget& slot = Group(hand, Centered(action::CardSize * CardScale, offset));
  slot.Rotation = turn;
  slot.Object().Add<look::Entrance>(0.35f + 0.14f * static_cast<float>(index));
  return slot;
}

// The fan is spread for cards and empty slots together, with the empty ones last. Two cards and
// two empty slots thus make a fan of four with question marks on its right half.
void AddHand(GameObject& hand, const std::vector<CardType>& cards, size_t emptySlots) {
  const size_t count = cards.size() + emptySlots;
  for (size_t i = 0; i < count; ++i) {
    Widget& slot = AddHandSlot(hand, i, count);
    if (i < cards.size()) {
      action::AddCard(slot, Fill(), *core::CardsController::GetCard(cards[i]));
    } else {
      look::Label(look::Panel(slot, Fill(), look::Slot()), Fill(), look::Banner().In(look::Mist), "?");
    }
  }
}

// The fighter over a hand of cards, and the pilot's words on a card below. Returns the place of the hand.
template <class Script>
Widget& BuildLesson(Scene& scene) {
  const look::ScreenParts screen = StoryScreen(scene, Script::Content.Name);
  TutShipScript& lesson = screen.Root.Add<Script>();
  screen.Sky.PlanetSize = 0;
  screen.Body.Layout = Column(28, {look::Margin, 40, look::Margin, 48});

  Widget& stage = Group(screen.Body, Grow());
  Widget& hand = Group(stage, BottomBand(116, 230));
  look::Rays(hand, Centered({1000, 1000}));
  look::Showcase(stage, Fill({0, 0, 0, 330}), "ship_fighter", 0.68f).Object().Add<look::Bobbing>();

  Shape& card = look::Panel(screen.Body, Item(), look::Card(), Column(14, {40, 88, 40, 36}));
  card.Object().Add<look::Entrance>(0.2f);
  // The portrait starts 76 above the card and is 148 high, so it reaches 72 into it. The card's
  // top padding of 88 keeps the title below that.
  look::Icon(card, At(anchor::Top, {0, -76}, {148, 148}), "pilots/pigeon");
  // These three references must be set, as the script's Start writes through them.
  lesson.Title = look::Title(card);
  lesson.Desc = look::Paragraph(card);
  lesson.Button = AddContinueKey(screen.Body, HANDLER(lesson, ButtonAction));
  return hand;
}

// The cards on show come from the same list that GiveGift adds to the deck, so the two cannot
// drift apart.
template <class Script>
void BuildGiftLesson(Scene& scene) {
  Widget& hand = BuildLesson<Script>(scene);
  AddHand(hand, Script::Content.Gift, 0);
  look::Sparkles(hand, Fill(), {320, 130});
}

}  // namespace

void BuildTutShipIncomplete(Scene& scene) {
  AddHand(BuildLesson<TutShipIncompleteScript>(scene), {CardType::CardUp2, CardType::CardSimpleLaser}, 2);
}

void BuildTutShipNewDiagonals(Scene& scene) { BuildGiftLesson<TutShipNewDiagonalsScript>(scene); }

void BuildTutShipNew3cards(Scene& scene) { BuildGiftLesson<TutShipNew3cardsScript>(scene); }

}  // namespace frontend
