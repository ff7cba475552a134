#include "app/scenes.h"

#include <algorithm>

#include "app/hub_template.h"
#include "frontend/intro/intro_script.h"
#include "frontend/intro/welcome_first_time.h"

namespace app {
namespace {

struct Entry {
  std::string_view Name;
  void (*Build)(engine::Scene&);
};

void BuildFirstScene(engine::Scene& scene) {
  scene.Add("Loader").Add<Loader>();
  frontend::BuildIntro(scene);
}

constexpr Entry Entries[] = {
    // First steps
    {FirstScene, BuildFirstScene},
    {"WelcomeFirstTime", frontend::BuildWelcomeFirstTime},
    // Home and settings
    // Story and results
    // Ships and rewards
    // Over a run
    // Economy
    // Arcade
};

}  // namespace

engine::SceneBuilder FindScene(std::string_view name) {
  const Entry* entry = std::ranges::find(Entries, name, &Entry::Name);
  if (entry != std::end(Entries)) return entry->Build;
  // WIRE(StageController): every other scene is a stage's run scene.
  return nullptr;
}

}  // namespace app
