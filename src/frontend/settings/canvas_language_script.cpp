/*
 * Fills the list of languages and switches the game to the one chosen. A row knows its language by
 * an index that is valid in both LANGUAGES_STRING and LANGUAGES_CODE, so the two must keep the
 * same order and length.
 */
#include "frontend/settings/canvas_language_script.h"

#include "core/flow/scene_controller.h"
#include "core/flow/transitions_controller.h"
#include "core/hub/game.h"
#include "core/progress/progress.h"
#include "engine/ui/text.h"

namespace frontend {

using core::Constants;

void LanguageRowScript::SetupView(int index) {
  _index = index;
  Text->Value = Constants::LANGUAGES_STRING.at(index);
  Check->SetActive(core::Record().Language == Constants::LANGUAGES_CODE.at(index));
}

void LanguageRowScript::SelectAction() {
  // The check marks the current language, so choosing it again neither saves nor reloads.
  if (Check->IsActive()) return;
  core::Record().Language = Constants::LANGUAGES_CODE.at(_index);
  core::Persist();
  // Set before home loads, so that its texts are looked up in the new language.
  core::I18nManager::Instance().SetLocale(core::Record().Language);
  core::Transitions().NewTransitionIn([] { core::Scenes().LoadHome(); });
}

void CanvasLanguageScript::Start() { Title->Value = core::Tr("LanguageText"); }

void CanvasLanguageScript::ShowLanguageSelector() {
  SetActive(true);
  FillContent();
}

void CanvasLanguageScript::FillContent() {
  // The list is filled at each opening; without this the rows would pile up.
  engine::DestroyChildren(*Content);
  for (int index = 0; index < std::ssize(Constants::LANGUAGES_CODE); ++index) {
    AddLanguageRow(*Content, Constants::LANGUAGES_CODE[index]).SetupView(index);
  }
}

}  // namespace frontend
