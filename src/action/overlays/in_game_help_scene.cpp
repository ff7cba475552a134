/*
 * Builds the help as a scrolling column of panels, one for each entry of Pages, each with a
 * heading, a picture and a text. The title and the back button are added to the body, outside the
 * scroll view, so they do not scroll away.
 */
#include "action/overlays/in_game_help_script.h"
#include "action/overlays/lesson_pictures.h"
#include "core/text/i18n_manager.h"
#include "look/kit.h"

namespace action {

using namespace engine;
using core::Tr;

namespace {

// Page i has the texts InGameHelpTitle<i> and InGameHelpBody<i>.
constexpr Lesson Pages[] = {Lesson::Cards, Lesson::Combo, Lesson::Ramming,   Lesson::Mines,
                            Lesson::Gates, Lesson::Hold,  Lesson::BulletTime};

}  // namespace

void BuildInGameHelp(Scene& scene) {
  const auto screen = look::Screen(scene, "InGameHelp");
  screen.Sky.PlanetSize = 0;
  auto& help = screen.Root.Add<InGameHelpScript>();
  auto& pages =
      AddWidget<ScrollView>(screen.Body, Fill({0, 120, 0, 0}), Column(28, {look::Margin, 8, look::Margin, 48}));
  // The index ties the picture to its texts: page 3 shows Lesson::Mines with InGameHelpTitle3 and
  // InGameHelpBody3. Reordering Pages therefore means renumbering the texts.
  for (std::size_t i = 0; i < std::size(Pages); ++i) {
    Shape& page = look::Panel(pages, Item(), look::Card(), Column(look::Gap, 24));
    look::Label(page, Item(), look::Subheading().Left(), Tr("InGameHelpTitle" + std::to_string(i)));
    AddLessonPicture(page, Pages[i]);
    look::Label(page, Item(), look::Body().Left(), Tr("InGameHelpBody" + std::to_string(i)));
  }
  look::ScreenTitle(screen.Body, Tr("InGameHelpHeading"));
  look::BackButton(screen.Body, HANDLER(help, CloseAction));
}

}  // namespace action
