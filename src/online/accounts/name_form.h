// What the account prompt and the user-name screen share: the field for the player's name, and the rule for it.
#pragma once

#include <optional>
#include <string>

#include "engine/ui/button.h"
#include "engine/ui/input_field.h"

namespace online {

class NameForm : public engine::Component {
 public:
  engine::Ref<engine::Text> NewAccountText;
  engine::Ref<engine::Text> HelpText;
  engine::Ref<engine::InputField> NameField;
  engine::Ref<engine::Button> SaveButton;
  engine::Ref<engine::Text> SaveButtonText;

 protected:
  void FillFormTexts();
  // The typed name. For one that is not valid: nothing, and an alert that gives the rule.
  std::optional<std::string> ValidName();
};

}  // namespace online
