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

  // `credit` doubles the run's total in the record; `doubling` then shows it on the result screen.
  MultiplierScript(const OfferTerms& terms, core::Overlay overlay, Doubling credit, Doubling doubling)
      : Offer(terms), _overlay(overlay), _credit(credit), _doubling(doubling) {}

 private:
  void Credit() override;
  void Grant() override { ApplyMultiplier(); }

  core::Overlay _overlay;
  Doubling _credit;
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
