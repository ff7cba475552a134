// Offered when the current ship lacks the energy for a mission: a few missions' worth at once.
#pragma once

#include <memory>

#include "economy/offers/offer.h"

namespace core {
struct ShipModel;
}

namespace economy {

class OutOfEnergyScript : public Offer {
 public:
  OutOfEnergyScript();

  // Runs once the ship is charged and the offer is gone; not when it is refused.
  std::function<void()> Callback;

  void CancelButtonAction();

 private:
  void Start() override;
  void Credit() override;
  void Grant() override;

  std::shared_ptr<core::ShipModel> _shipModel;
};

}  // namespace economy
