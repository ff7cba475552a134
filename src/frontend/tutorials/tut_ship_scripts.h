// The three one-panel lessons about the ship's deck. Two of them give the fighter new cards, once.
#pragma once

#include <string>
#include <vector>

#include "core/cards/card_type.h"
#include "engine/ui/text.h"

namespace core {
class Progress;
class SceneController;
}  // namespace core

namespace engine {
class Scene;
}

namespace frontend {

struct ShipLesson {
  std::string Name;  // Of its scene and of its analytics event.
  std::string TitleKey;
  std::string DescKey;
  std::vector<core::CardType> Gift;
  bool core::Progress::*GiftGiven = nullptr;
  void (core::SceneController::*Next)() = nullptr;

  // Adds the gift to the fighter's deck, unless the record has had it.
  void GiveGift() const;
};

class TutShipScript : public engine::Component {
 public:
  const ShipLesson& Lesson;
  engine::Ref<engine::Text> Title;
  engine::Ref<engine::Text> Desc;
  engine::Ref<engine::Text> Button;

  void ButtonAction();

 protected:
  explicit TutShipScript(const ShipLesson& lesson) : Lesson(lesson) {}

 private:
  void Start() override;
};

// After the combo tutorial.
struct TutShipIncompleteScript : TutShipScript {
  static const ShipLesson Content;
  TutShipIncompleteScript() : TutShipScript(Content) {}
};

// These two stand in front of a mission, and start it when they are done.
struct TutShipNewDiagonalsScript : TutShipScript {
  static const ShipLesson Content;
  TutShipNewDiagonalsScript() : TutShipScript(Content) {}
};

struct TutShipNew3cardsScript : TutShipScript {
  static const ShipLesson Content;
  TutShipNew3cardsScript() : TutShipScript(Content) {}
};

void BuildTutShipIncomplete(engine::Scene& scene);
void BuildTutShipNewDiagonals(engine::Scene& scene);
void BuildTutShipNew3cards(engine::Scene& scene);

}  // namespace frontend
