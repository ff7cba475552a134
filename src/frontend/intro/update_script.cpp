/*
 * Writes the translated texts into the widgets that the scene has assigned, then starts the
 * default transition; the button opens the store page.
 */
#include "frontend/intro/update_script.h"

#include "core/flow/transitions_controller.h"
#include "core/hub/game.h"
#include "engine/ui/text.h"
#include "platform/device/link_opener.h"

namespace frontend {

void UpdateScript::Start() {
  UpdateText->Value = core::Tr("UpdateScriptText");
  ButtonText->Value = core::Tr("UpdateScriptButton");
  core::Transitions().NewTransitionOutDefault();
}

void UpdateScript::DownloadAction() { platform::Links().Open(platform::Page::Store); }

}  // namespace frontend
