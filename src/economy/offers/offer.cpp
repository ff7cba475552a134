/*
 * Carries an offer from its texts to its one payment. Both ways of paying mark the offer as paid,
 * then credit, then grant; a video puts its confirmation between the last two. Offers that
 * continue a run also report the payment to the monetization controller before granting.
 */
#include "economy/offers/offer.h"

#include "core/hub/game.h"
#include "online/video/monetization_controller.h"

namespace economy {
namespace {

using core::Tr;
using online::MonetizationType;

online::MonetizationController& Monetization() { return *core::Hub().MonetizationController; }

}  // namespace

void Offer::Start() {
  TitleText->Value = Tr(_terms.Title);
  DescText->Value = Tr(_terms.Description);
  SpendDiamondButtonText->Value = Video->ViewAdButton->Label->Value = Tr(_terms.PayLabel);
  HardCurrencyButtonText->Value = std::to_string(Price());
  if (!ContinuesRun() || Monetization().CanShowActionLoopAd()) {
    Video->Offer();
    return;
  }
  Video->ShowSpent();
}

// The argument of value_or is evaluated even when a fixed price exists, so the controller must be
// there for every offer.
std::int64_t Offer::Price() const { return _terms.FixedPrice.value_or(Monetization().GetPriceActionLoopDiamond()); }

void Offer::HardCurrencyButtonAction() {
  // Read once, so that the sum taken and the sum reported agree.
  const std::int64_t price = Price();
  // The flag is tested first, so a second tap never reaches PayDiamonds. A failed payment leaves
  // the offer open.
  if (_paid || !PayDiamonds(price)) return;
  MarkPaid();
  if (ContinuesRun()) Monetization().ActionLoopMonetizationUsed(MonetizationType::Diamond, static_cast<int>(price));
  Credit();
  Grant();
}

void Offer::Credit() { core::PersistNow(); }

void Offer::ViewAdButtonAction() {
  if (_paid) return;
  WatchVideo(*this, _terms.Videos, [this] {
    MarkPaid();
    Credit();
    ConfirmVideo(Tr(_terms.VideoConfirmation), ModalSetController.Get(), Owned([this] { GrantForVideo(); }));
  });
}

void Offer::GrantForVideo() {
  if (ContinuesRun()) Monetization().ActionLoopMonetizationUsed(MonetizationType::Ad, 1);
  Grant();
}

void Offer::MarkPaid() {
  _paid = true;
  // Dead keys stop further taps; the flag also covers calls that do not come through a key.
  Keys->Object().Visit([](engine::GameObject& object) {
    if (auto* key = object.Get<engine::Button>()) key->Interactable = false;
  });
}

}  // namespace economy
