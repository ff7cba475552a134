// A scene that drives every part of the module by hand. The game never loads it; the tests do.
#pragma once

#include "engine/scene/scene.h"
#include "engine/ui/text.h"
#include "xpromo/module/promo_module_template.h"

namespace xpromo {

class ExampleScene : public engine::Component {
 public:
  void SingleAction();
  void DrawerAction();
  void ColorAction();
  void FontAction();
  void MoreGamesAction();
  void FullPromoAction();

  engine::Ref<engine::Text> singleLabel, drawerLabel, errorLabel;
  std::vector<const engine::Font*> fonts;

 private:
  void Awake() override;

  void Report(const char* view, bool failed);

  bool _showingSingle = false;
  bool _showingDrawer = false;
};

// The scene brings a module of its own, which is returned so that its settings can be changed.
VelnoCrossPromo& BuildExampleScene(engine::Scene& scene, const Translate& translate);

}  // namespace xpromo
