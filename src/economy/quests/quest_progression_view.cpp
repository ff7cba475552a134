/*
 * Builds the quest panel as a card of icon, texts, progress and key inside a fixed room, and hands
 * the widgets that Setup fills to the script on the card.
 */
#include "economy/quests/quest_progression_script.h"
#include "look/kit.h"

namespace economy {

using namespace engine;

namespace {

constexpr float CardHeight = 100;
constexpr float GapAbove = 20;

}  // namespace

QuestProgressionScript& AddQuestProgression(GameObject& column) {
  // The room is 120 high, 100 for the card and 20 above it.
  Widget& room = Group(column, Item(0, CardHeight + GapAbove));
  Shape& card = look::Panel(room, TopBand(GapAbove, CardHeight), look::Card(), Row(14, {14, 10, 22, 10}));
  card.Object().Add<look::Entrance>(0.15f);
  auto& panel = card.Object().Add<QuestProgressionScript>();

  look::Icon(card, Item(78, 78), "pilots/emperor");
  Widget& words = Group(card, Grow(), Column(2, {}, Align::Center));
  panel.ChallengeTitle = look::Label(words, Item(), look::Subheading().Left().OneLine());
  panel.ChallengeDesc = look::Label(words, Item(), look::Small().In(look::Slate).Left().OneLine());

  Widget& progress = Group(card, Item(160), Column(6, {}, Align::Center));
  panel.ChallengeStatus = look::Label(progress, Item(), look::Subheading().OneLine());
  panel.QuestProgressBar = look::Bar(progress, Item(0, 22), look::Pink);

  look::Key& key = look::Button(card, Item(160, 68), look::Golden, HANDLER(panel, ButtonAction));
  panel.ButtonObject = key;
  // This is the key's own label, so the text that Setup writes appears on the key.
  panel.ButtonText = key.Label;
  // Hiding the card and not the room is what keeps the space in the column.
  card.SetActive(false);
  return panel;
}

}  // namespace economy
