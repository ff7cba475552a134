/*
 * Lays out the consent dialog and wires it to a GdprScript on the dialog's root. The labels are
 * made without text and handed to the script, whose Start fills them and sets the tick and the
 * button, so each of its references must be assigned here.
 */
#include "look/kit.h"
#include "online/consent/gdpr_script.h"

namespace online {

using namespace engine;

void BuildGdpr(Scene& scene) {
  const auto dialog = look::Dialog(scene, "GDPR");
  auto& consent = dialog.Root.Add<GdprScript>();
  look::Icon(dialog.Body, Item(0, 240), "scenes/consent");
  consent.Title = look::Title(dialog.Body);
  consent.Body = look::Paragraph(dialog.Body);

  auto& link = look::TapArea(dialog.Body, Item(0, look::SmallestTarget), HANDLER(consent, ReadAction));
  link.Layout = Row(10, {}, Align::Center);
  look::Icon(link, Item(32, 32), "glyphs/link", look::Violet);
  consent.Read = look::Label(link, Item(), look::Body().In(look::Violet));

  // The tap area encloses both the box and its sentence, so a tap on the words toggles the tick
  // too.
  auto& choice = look::TapArea(dialog.Body, Item(), HANDLER(consent, CheckBoxAction));
  auto& tile = look::Panel(choice, Item(), look::Tile(), Row(20, 20));
  auto& box = look::Panel(tile, Item(68, 68), {White, 16, look::Outline, look::Ink});
  consent.CheckIcon = look::Icon(box, Fill(8), "glyphs/check", look::DeepTeal);
  consent.CheckIcon->Add<look::Entrance>();
  consent.Consent = look::Label(tile, Grow(), look::Small().Left());

  auto& key = look::Button(dialog.Footer, Grow(), look::Loud, HANDLER(consent, ContinueAction));
  consent.ContinueButton = key;
  consent.Continue = key.Label;
}

}  // namespace online
