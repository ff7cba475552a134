// What every pay-or-watch offer shares: its texts, its price, and one payment, in diamonds or by a video.
//
// An offer derives from this, states its terms and says in Grant what the payment buys. Once it is paid, all its keys
// are dead, so that nothing is paid twice or thrown away while the purchase is under way. What the purchase adds to
// the record goes in Credit, which runs as soon as the payment is made, before the alert that a video ends in: a game
// stopped on that alert keeps what the video paid for.
#pragma once

#include <cstdint>
#include <optional>

#include "economy/offers/payments.h"
#include "economy/offers/video_button.h"

namespace economy {

// The texts are keys.
struct OfferTerms {
  const char* Title;
  const char* Description;
  const char* PayLabel;
  const char* VideoConfirmation;
  VideoTally Videos;
  // In diamonds. An offer without one continues a run: the run sets its price, and allows it one video.
  std::optional<int> FixedPrice{};
};

class Offer : public engine::Component {
 public:
  engine::Ref<engine::Text> TitleText;
  engine::Ref<engine::Text> DescText;
  engine::Ref<engine::Text> SpendDiamondButtonText;
  engine::Ref<engine::Text> HardCurrencyButtonText;  // the price
  engine::Ref<VideoButton> Video;
  engine::Ref<engine::Widget> Keys;  // holds the paying keys and the refusal
  engine::Ref<frontend::ModalSetController> ModalSetController;

  virtual void HardCurrencyButtonAction();
  virtual void ViewAdButtonAction();

 protected:
  explicit Offer(const OfferTerms& terms) : _terms(terms) {}

  void Start() override;
  void MarkPaid();
  bool IsPaid() const { return _paid; }

 private:
  // Saves at once what the payment took; one that adds to the record saves that with it.
  virtual void Credit();
  virtual void Grant() = 0;

  bool ContinuesRun() const { return !_terms.FixedPrice; }
  std::int64_t Price() const;
  void GrantForVideo();

  OfferTerms _terms;
  bool _paid = false;
};

}  // namespace economy
