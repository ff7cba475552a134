/*
 * Builds the language dialog and its rows for the scripts that drive them. A new row has no name
 * yet and its check is not set to match the language, so SetupView has to follow AddLanguageRow.
 */
#include "frontend/settings/canvas_language_script.h"
#include "look/kit.h"

namespace frontend {

using namespace engine;

CanvasLanguageScript& AddLanguageSelector(Scene& scene) {
  const auto dialog = look::Dialog(scene, "CanvasLanguages");
  auto& selector = dialog.Root.Add<CanvasLanguageScript>();
  selector.Title = look::Title(dialog.Body);
  selector.Content = Group(dialog.Body, Item(), Column(14));
  dialog.Footer.SetActive(false);
  look::CloseButton(dialog.Card, HANDLER(selector, Close));
  // Closed only after it is wired; ShowLanguageSelector activates it again.
  selector.Close();
  return selector;
}

LanguageRowScript& AddLanguageRow(GameObject& column, std::string_view code) {
  auto& row = Group(column, Item(0, look::ButtonHeight)).Object().Add<LanguageRowScript>();
  auto& key = AddWidget<look::Key>(row, Fill(), look::Quiet, HANDLER(row, SelectAction));
  key.Layout = Row(22, {22, 0});
  // The language code picks the picture: "xx" would ask for "flags/xx".
  look::Icon(key, Item(76, 56), "flags/" + std::string(code));
  row.Text = look::Label(key, Grow(), look::Subheading().Left());
  // More than decoration: SelectAction reads whether this icon is active to tell the current
  // language.
  row.Check = key.AddIcon("icons/check", 52);
  return row;
}

}  // namespace frontend
