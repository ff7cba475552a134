// Offered when the ship is destroyed: it flies again. Refusing is up to the give-up countdown on the same screen.
#pragma once

#include "economy/offers/offer.h"

namespace economy {

class OutOfShipsScript : public Offer {
 public:
  OutOfShipsScript();

  engine::Ref<engine::GameObject> ShipContainer;

  // Both stop the countdown, whether or not the payment goes through.
  void HardCurrencyButtonAction() override;
  void ViewAdButtonAction() override;

 private:
  void Start() override;
  void Grant() override;
};

}  // namespace economy
