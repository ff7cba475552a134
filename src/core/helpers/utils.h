// Small services that many screens share: alerts, fades of panels, pictures from the web.
//
// Fades run on real time, so they also play in bullet time and over a stopped game.
#pragma once

#include <functional>
#include <string>

namespace engine {
class Image;
class Widget;
}  // namespace engine

namespace frontend {
class ModalSetController;
}

namespace core {

class Utils {
 public:
  using Done = std::function<void()>;
  // Takes the index of the tapped button: 0 for `accept`, 1 for `cancel`.
  using ButtonTapped = std::function<void(int)>;

  // An empty `cancel` leaves one button. Without `modalSetController` the scene's is used; when the scene has none,
  // nothing is shown and the callback never runs.
  static void ShowAlert(const std::string& title, const std::string& text, const std::string& accept,
                        const std::string& cancel = {}, ButtonTapped buttonTappedCallback = {},
                        frontend::ModalSetController* modalSetController = nullptr, bool whiteConfirm = false,
                        const std::string& text2 = {});
  static void ShowAlertNoInternet(ButtonTapped buttonTappedCallback = {});

  // Shows the panel, still transparent.
  static void CanvasFadeInInitial(engine::Widget& panel);
  // `done` is skipped when the panel is destroyed first.
  static void CanvasFadeIn(engine::Widget& panel, Done done = {});
  // Also hides it.
  static void CanvasFadeOut(engine::Widget& panel, Done done = {});

  // Both ignore null. The first makes the object hidden and transparent; the second shows it at once, fades it after
  // `delay` and leaves it shown or hidden.
  static void TutorialObjectInitialConfig(engine::Widget* object);
  static void TutorialObjectFade(engine::Widget* object, float duration, float delay, float alpha,
                                 bool finalActiveStatus);

  // A failure is logged, and the image keeps its picture.
  static void LoadImage(const std::string& loadedURL, engine::Image& image);
};

}  // namespace core
