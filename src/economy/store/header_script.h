// The player's gold and diamonds at the top of a screen, always up to date but for amounts whose reward panels are
// still to come (core/progress/unshown_rewards.h). A tap opens the store.
#pragma once

#include "engine/ui/text.h"

namespace economy {

class HeaderScript : public engine::Component {
 public:
  engine::Ref<engine::Text> goldAmount;
  engine::Ref<engine::Text> diamondAmount;

  void OpenStore();
  void GoldAnimation();
  // On the header that started last, while it is there.
  static void DiamondsAnimation();

 private:
  void Start() override;
  void Update() override;
  static void ForgetUnlessOverAResult();

  static inline engine::Ref<HeaderScript> _currentInstance;
};

// Two counters side by side; about 440 by 64 suits them.
HeaderScript& AddHeader(engine::GameObject& parent, engine::Placement place);

}  // namespace economy
