// What the friends tab shows in place of a board until the player has connected the social network.
#pragma once

#include "engine/ui/text.h"

namespace online {

class ArcadeBeginController;

class FacebookRowScript : public engine::Component {
 public:
  engine::Ref<engine::Text> DescText;
  engine::Ref<engine::Text> ButtonText;
  engine::Ref<online::ArcadeBeginController> ArcadeBeginController;

  void ConnectAction();

 private:
  void Start() override;
};

FacebookRowScript& AddFacebookRow(engine::GameObject& list);

}  // namespace online
