// The combo row: the cards that the next combo will play, in order. It keeps the preview path, the count label and the
// row's two buttons in step with them.
#pragma once

#include <vector>

#include "engine/ui/text.h"

namespace action {

class CardScript;
class ComboLineController;

class ComboCardsController : public engine::Component {
 public:
  engine::Ref<engine::Text> HelpText;
  // Holds the cards, which are invisible here; their ghosts show them from the visual container.
  engine::Ref<engine::Widget> ComboCardsLogicalContainer;
  engine::Ref<engine::Widget> ComboCardsVisualContainer;
  // Where used cards wait for their end.
  engine::Ref<engine::Widget> ClearCardsContainer;
  engine::Ref<action::ComboLineController> ComboLineController;
  int NumActiveSlots = 0;

  // A full row refuses the card, and so does a path that has crashed or reached the end of the stage.
  void AddCard(CardScript& card);
  int GetCardsCount() const { return ComboCardsLogicalContainer->Object().ChildCount(); }
  std::vector<engine::Ref<CardScript>> GetCards() const;
  void ReturnLastCardFromCombo();
  // Without playing them: one-use cards are not used up.
  void DeleteAllCardsFromCombo();
  // Hands the row to the ship. The cards stay in it until they are played.
  void StartCombo();
  // For a press where the combo button stood, hidden since its path crashed: refused as a card is then.
  void RefuseCrashedCombo();

  // Makes the count label and the two buttons match the row and its path.
  void UpdateButtons();
  void AnimateComboButton();
  void DisableAnimateComboButton();

 private:
  void Start() override;
  void Update() override;

  // The refusal: the hint shakes up over the row, saying `reason` if there is one.
  void HelpTextAnimation(std::string reason = {});
  // The refusal of a path that has crashed or reached the end of the stage.
  void RefuseOnPath();
  void ShowHelpText(bool shown);
  void TuckCards();

  engine::TweenHandle _comboButtonSequence;
  engine::TweenHandle _helpTextSequence;
  std::string _hint;
};

}  // namespace action
