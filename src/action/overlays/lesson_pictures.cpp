/*
 * Draws the small pictures that explain the rules. AddLessonPicture() adds one panel laid out as a
 * row and fills it according to the lesson. The helpers each add a piece to the row, so the order
 * of the calls is the order in the picture. Most of them return the widget they made, so that the
 * caller can turn it, spin it or hang something on it.
 */
#include "action/overlays/lesson_pictures.h"

#include "action/pad/card_script.h"
#include "core/cards/cards_controller.h"
#include "core/text/i18n_manager.h"
#include "look/kit.h"

namespace action {

using namespace engine;
using enum core::CardType;

namespace {

// Shared by the cards and the hold slot, so that the empty slot is as large as a card.
const Vec2 SmallCard = CardSize * 0.8f;

CardScript& ShowCard(GameObject& strip, core::CardType type) {
  // GetCard() has to know the type, since its result is dereferenced at once.
  return AddCard(strip, Item(SmallCard.x, SmallCard.y), *core::CardsController::GetCard(type));
}

Image& ShowIcon(GameObject& strip, Picture picture, float size = 124) {
  return look::Icon(strip, Item(size, size), std::move(picture));
}

void ShowArrow(GameObject& strip) { look::Icon(strip, Item(40, 40), "glyphs/next", look::Mist); }

// The verdict becomes a child of the picture, anchored to its corner, so it takes up no place in
// the row.
void ShowVerdict(GameObject& picture, Picture verdict) {
  look::Icon(picture, At(anchor::TopRight, {22, -14}, {56, 56}), std::move(verdict));
}

// A picture of a key, which cannot be pressed.
look::Key& ShowKey(GameObject& strip, Placement place, look::KeyStyle style) {
  auto& key = AddWidget<look::Key>(strip, place, style, Handler());
  key.Touchable = false;
  return key;
}

void ShowCombo(GameObject& strip) {
  // The negative gap makes neighbours overlap. The three cards that get covered are given a
  // VisibleWidth; the last one is not.
  Widget& row = Group(strip, Item(Fit, Fit), Row(-50));
  for (const core::CardType type : {CardUp2, CardDiagonalRight2, CardUp3}) ShowCard(row, type).VisibleWidth = 78;
  ShowCard(row, CardSimpleLaser);
  look::Key& key = ShowKey(strip, Item(140, 120), look::Go);
  key.Layout = Column(0, {10, 4}, Align::Center);
  look::Label(key, Item(), look::Heading(), "x4");
  look::Label(key, Item(), look::Caption().In(look::Ink), core::Tr("CanvasCardsComboText"));
}

Shape& ShowHold(GameObject& strip) {
  Shape& slot = look::Panel(strip, Item(SmallCard.x, SmallCard.y), look::Slot());
  look::Label(slot, Fill(8), look::Caption().In(look::Mist), core::Tr("CanvasCardsHoldText"));
  return slot;
}

}  // namespace

// There is no default case, so a lesson added to the enum without a case here would show an empty
// strip.
void AddLessonPicture(GameObject& column, Lesson lesson) {
  Shape& strip = look::Panel(column, Item(0, 180), look::Tile(look::Night), Row(18, {}, Align::Center));
  switch (lesson) {
    case Lesson::Cards:
      for (const core::CardType type : {CardLeft1, CardUp3, CardDiagonalRight2, CardSimpleLaser}) ShowCard(strip, type);
      return;
    case Lesson::Combo: ShowCombo(strip); return;
    case Lesson::Ramming:
      ShowIcon(strip, "ships/fighter").Rotation = 90;
      ShowArrow(strip);
      ShowVerdict(ShowIcon(strip, "goals/shipsSimpleStaticDestroyed"), "icons/check");
      return;
    case Lesson::Mines:
      ShowVerdict(ShowIcon(strip, "ships/fighter"), "icons/cross");
      look::Showcase(strip, Item(170, 170), "enemy_mine", 0.55f).Spin = 40;
      ShowVerdict(ShowCard(strip, CardSimpleLaser), "icons/check");
      return;
    case Lesson::Gates:
      ShowIcon(strip, "icons/reload");
      ShowArrow(strip);
      ShowIcon(strip, "icons/cards");
      return;
    case Lesson::Hold:
      ShowCard(strip, CardUp2);
      ShowArrow(strip);
      // The inner call adds the slot to the strip first, and the hand then goes on the slot as its
      // child.
      look::PointingHand(ShowHold(strip), Centered({10, 10}, {44, -44}));
      return;
    // The braces end the scope of the key before the next label, as a jump past its initialization
    // would not compile.
    case Lesson::HoldReset: {
      look::Key& key = ShowKey(ShowHold(strip), At(anchor::TopRight, {26, -10}, {68, 68}), look::Golden);
      key.AddGlyph("glyphs/undo", 36);
      key.Object().Add<look::Breathing>(0.08f);
      // An empty item as a spacer. With one more row gap of 18 it adds 28, which makes room for
      // the key set 26 past the slot's edge.
      Group(strip, Item(10, 10));
      ShowArrow(strip);
      ShowCard(strip, CardUp2);
      return;
    }
    case Lesson::BulletTime:
      ShowIcon(strip, "icons/clock", 96);
      look::Bar(strip, Item(300, 28), look::Violet).FillAmount = 0.65f;
      return;
  }
}

}  // namespace action
