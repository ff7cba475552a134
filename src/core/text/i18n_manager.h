// The game's one translator. Every visible text is a key, translated when it is shown: Tr("ShipItemLevel", level).
#pragma once

#include <string>
#include <string_view>

#include "engine/text/translator.h"

namespace core {

class I18nManager : public engine::Translator {
 public:
  static I18nManager& Instance();

 private:
  I18nManager();
};

template <class... Arguments>
std::string Tr(std::string_view key, const Arguments&... arguments) {
  return I18nManager::Instance().Translate(key, arguments...);
}

}  // namespace core
