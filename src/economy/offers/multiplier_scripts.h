// The doublers of a result screen: the run's gold or experience once more, for a diamond or a video. One a run.
#pragma once

#include "core/flow/scene_controller.h"
#include "economy/offers/offer.h"

namespace frontend {
class ResultScreen;
}

namespace economy {

class MultiplierScript : public Offer {
 public:
  // Set by the result screen that opened the doubler.
  engine::Ref<frontend::ResultScreen> ResultScreen;

  void CloseAction();
  void ApplyMultiplier();

 protected:
  using Doubling = void (frontend::ResultScreen::*)();

  MultiplierScript(const OfferTerms& terms, core::Overlay overlay, Doubling doubling)
      : Offer(terms), _overlay(overlay), _doubling(doubling) {}

 private:
  void Grant() override { ApplyMultiplier(); }

  core::Overlay _overlay;
  Doubling _doubling;
};

class GoldMultiplierScript : public MultiplierScript {
 public:
  GoldMultiplierScript();
};

class XPMultiplierScript : public MultiplierScript {
 public:
  XPMultiplierScript();
};

}  // namespace economy
