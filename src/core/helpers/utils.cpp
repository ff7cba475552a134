/*
 * Implements the shared alerts, fades and picture downloads without keeping state of its own. The
 * panel and tutorial fades all go through Fade, which plays one sequence on the widget it changes,
 * and they differ in what they do to the widget's active state before and after.
 */
#include "core/helpers/utils.h"

#include "core/audio/haptic_controller.h"
#include "core/text/i18n_manager.h"
#include "core/tuning/constants.h"
#include "engine/base/log.h"
#include "engine/ui/image.h"
#include "engine/ui/widget_tweens.h"
#include "frontend/modals/modal_set_controller.h"
#include "platform/net/web_client.h"

namespace core {
namespace {

void Fade(engine::Widget& widget, float delay, float duration, float alpha, std::function<void()> ended) {
  engine::Tween fade = engine::Sequence().Wait(delay).Then(engine::FadeTo(widget, alpha, duration));
  // An empty function must not be queued, since calling one throws std::bad_function_call.
  if (ended) fade.Call(std::move(ended));
  widget.Play(fade.RealTime().Late());
}

}  // namespace

void Utils::ShowAlert(const std::string& title, const std::string& text, const std::string& accept,
                      const std::string& cancel, ButtonTapped buttonTappedCallback,
                      frontend::ModalSetController* modalSetController, bool whiteConfirm, const std::string& text2) {
  if (!modalSetController)
    modalSetController = engine::FindWithTag<frontend::ModalSetController>(Constants::TAG_MODAL_SET_CONTROLLER);
  if (!modalSetController) return;
  modalSetController->ShowConfirm(title, text, accept, cancel, std::move(buttonTappedCallback), whiteConfirm, text2);
}

void Utils::ShowAlertNoInternet(ButtonTapped buttonTappedCallback) {
  HapticController::Warning();
  ShowAlert(Tr("ProblemAlertTitle"), Tr("ModalAlertNoInternetText"), Tr("ModalAlertNoInternetAccept"), {},
            std::move(buttonTappedCallback));
}

void Utils::CanvasFadeInInitial(engine::Widget& panel) {
  // Transparent first, so that the panel cannot appear at its former alpha when it becomes active.
  panel.Alpha = 0;
  panel.SetActive(true);
}

void Utils::CanvasFadeIn(engine::Widget& panel, Done done) {
  Fade(panel, 0, Constants::TRANSITION_FADE_TIME, 1, std::move(done));
}

void Utils::CanvasFadeOut(engine::Widget& panel, Done done) {
  // The panel is hidden before `done` runs, so a callback that shows it again has the last word.
  Fade(panel, 0, Constants::TRANSITION_FADE_TIME, 0, [&panel, done = std::move(done)] {
    panel.SetActive(false);
    if (done) done();
  });
}

void Utils::TutorialObjectInitialConfig(engine::Widget* object) {
  if (!object) return;
  object->Alpha = 0;
  object->SetActive(false);
}

void Utils::TutorialObjectFade(engine::Widget* object, float duration, float delay, float alpha,
                               bool finalActiveStatus) {
  if (!object) return;
  // Active from the start, so during `delay` the object already shows at whatever alpha it has.
  object->SetActive(true);
  Fade(*object, delay, duration, alpha, [=] { object->SetActive(finalActiveStatus); });
}

void Utils::LoadImage(const std::string& loadedURL, engine::Image& image) {
  platform::Web().Send(image, {.Url = loadedURL}, [&image](const platform::WebResponse& response) {
    if (!response.Ok()) {
      engine::Log("{}", response.Error);
      return;
    }
    const engine::Picture picture = engine::Picture::Decode(response.Body);
    // A request can succeed and still bring something other than a picture, so decoding is checked
    // apart from the response.
    if (!picture) {
      engine::Log("the download is not a picture");
      return;
    }
    image.Source = picture;
  });
}

}  // namespace core
