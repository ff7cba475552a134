/*
 * Fills in the row's two texts at the start and passes a tap on to ArcadeBeginController to link
 * the account.
 */
#include "online/accounts/facebook_row_script.h"

#include "core/text/i18n_manager.h"
#include "online/arcade/arcade_begin_controller.h"

namespace online {

void FacebookRowScript::Start() {
  DescText->Value = core::Tr("ArcadeBeginFacebookDesc");
  ButtonText->Value = core::Tr("ConnectButton");
}

void FacebookRowScript::ConnectAction() { ArcadeBeginController->LinkCurrentAccountWithFacebook(); }

}  // namespace online
