// The list of languages, over the settings. Choosing another one builds the home screen anew in it.
#pragma once

#include "engine/scene/scene.h"

namespace engine {
class Text;
}

namespace frontend {

class LanguageRowScript : public engine::Component {
 public:
  // An index into Constants::LANGUAGES_CODE.
  void SetupView(int index);
  void SelectAction();

  engine::Ref<engine::Text> Text;
  // Shown on the current language.
  engine::Ref<engine::GameObject> Check;

 private:
  int _index = 0;
};

class CanvasLanguageScript : public engine::Component {
 public:
  void ShowLanguageSelector();
  void Close() { SetActive(false); }

  engine::Ref<engine::GameObject> Content;
  engine::Ref<engine::Text> Title;

 private:
  void Start() override;
  void FillContent();
};

// Hidden until it is asked for.
CanvasLanguageScript& AddLanguageSelector(engine::Scene& scene);
LanguageRowScript& AddLanguageRow(engine::GameObject& column, std::string_view code);

}  // namespace frontend
