/*
 * Builds the update prompt and hands UpdateScript its two texts, the paragraph and the button's
 * label. Neither is worded here, since the script's Start fills them in; the button calls
 * DownloadAction.
 */
#include "frontend/intro/update_script.h"
#include "look/kit.h"

namespace frontend {

using namespace engine;

void BuildUpdateAvailable(Scene& scene) {
  const auto screen = look::Screen(scene, "UpdateAvailable");
  auto& prompt = screen.Root.Add<UpdateScript>();
  screen.Body.Layout = Column(40, {44, 40}, Align::Center);
  look::Icon(screen.Body, Item(460, 300), "logo");
  auto& card = look::Panel(screen.Body, Item(), look::Card(), Column(28, 36));
  card.Object().Add<look::Entrance>();
  look::Icon(card, Item(0, 260), "scenes/update");
  prompt.UpdateText = look::Paragraph(card);
  prompt.ButtonText = look::Button(card, Item(), look::Loud, HANDLER(prompt, DownloadAction)).Label;
}

}  // namespace frontend
