#include "core/helpers/utils.h"

#include "core/audio/haptic_controller.h"
#include "core/text/i18n_manager.h"

namespace core {

void Utils::ShowAlert(const std::string& /*title*/, const std::string& /*text*/, const std::string& /*accept*/,
                      const std::string& /*cancel*/, ButtonTapped /*buttonTappedCallback*/,
                      frontend::ModalSetController* /*modalSetController*/, bool /*whiteConfirm*/,
                      const std::string& /*text2*/) {
  // WIRE(ModalSetController): if (!modalSetController) modalSetController =
  // engine::FindWithTag<frontend::ModalSetController>(Constants::TAG_MODAL_SET_CONTROLLER); if (modalSetController)
  // modalSetController->ShowConfirm(title, text, accept, cancel, buttonTappedCallback, whiteConfirm, text2);
}

void Utils::ShowAlertNoInternet(ButtonTapped buttonTappedCallback) {
  HapticController::Warning();
  ShowAlert(Tr("ProblemAlertTitle"), Tr("ModalAlertNoInternetText"), Tr("ModalAlertNoInternetAccept"), {},
            std::move(buttonTappedCallback));
}

}  // namespace core
