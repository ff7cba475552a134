/*
 * Rebuilds the reward's picture from nothing on each call, so a view can be shown again with
 * another award.
 */
#include "economy/quests/reward_view.h"

#include "action/pad/card_script.h"
#include "core/cards/cards_controller.h"
#include "look/kit.h"

namespace economy {

using namespace engine;

void RewardView::Show(core::AwardType award, const std::string& amount, std::optional<core::CardType> card) {
  DestroyChildren(*this);
  // At a height of 100 the icon spans 4 to 62 and the amount takes the bottom 36, in type of size
  // 34, its upper limit.
  const float height = Place.Size.y;
  if (award == core::AwardType::Card) {
    if (card) action::AddCard(*this, Fill(), *core::CardsController::GetCard(*card));
    return;
  }
  const Picture currency = award == core::AwardType::Gold ? "icons/gold" : "icons/diamond";
  look::Icon(*this, TopBand(0.04f * height, 0.58f * height), currency);
  look::Label(*this, BottomBand(0, 0.36f * height), look::Number().Sized(std::min(0.34f * height, 34.f)), amount);
}

}  // namespace economy
