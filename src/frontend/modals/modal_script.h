// One panel of the reward queue. Its builder gives it only the parts that its kind of reward needs.
#pragma once

#include "frontend/modals/modal_set_controller.h"
#include "frontend/ships/card_views.h"

namespace engine {
class Shape;
}  // namespace engine

namespace frontend {

class ModalScript : public engine::Component {
 public:
  // Fills the panel with a reward that is the player's already.
  void UpdateView();

  // Keep, or go on.
  void MainAction();
  // Sell a one-use card, or merge a special one.
  void SecondaryAction();
  // For the card-upgraded screen that a merge has opened.
  void Continue();

  ModalStruct Modal;
  engine::Ref<ModalSetController> Controller;

  engine::Ref<engine::Text> TitleText;
  engine::Ref<engine::Text> DescriptionText;
  engine::Ref<engine::Text> MainActionText;
  engine::Ref<engine::Text> SecondaryActionText;
  engine::Ref<engine::Text> LevelText;
  engine::Ref<engine::Text> ShipClassText;
  engine::Ref<engine::Text> ShipName;
  engine::Ref<engine::Text> CardText1;
  engine::Ref<engine::Text> CardDesc1;
  engine::Ref<StreamVideo> VideoPlayer;

  // The merge of a special card.
  engine::Ref<engine::Shape> ProgressBar;
  engine::Ref<engine::GameObject> DefaultAction;
  engine::Ref<engine::GameObject> MergeAction;
  MergeOffer Offer;
  engine::Ref<engine::Text> MergeLater;

 private:
  void ShowAmount(const char* descriptionKey);
  void ShowRaisedLevel();
  void ShowDisposableCard(const std::string& keyPrefix);
  void ShowUnlockedCard();
  void ShowAddedCopy();
  void ShowCardTexts();
  void Merge();

  bool _buttonPresset = false;
};

void BuildModal(engine::GameObject& object, ModalSetController& controller, const ModalStruct& modal);

}  // namespace frontend
