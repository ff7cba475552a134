// Looks texts up by key in the file of the current locale, assets/Locales/<code>.json.
//
// A member of that file is a text, or an object with the plural forms "zero", "one" and "other", among which the first
// argument chooses. Arguments fill the placeholders as in text_format.h. A key or plural form that is missing shows
// as its key and is logged as a bug: the game asks only for texts it ships (engine/base/assets.h).
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/text/text_format.h"

namespace engine {

class Translator {
 public:
  // `folder` is an asset path. No file is read before the first lookup or SetLocale.
  explicit Translator(std::vector<std::string> supportedLocales, std::string folder = "Locales/");
  ~Translator();

  const std::string& Locale() const { return _locale; }
  // An unsupported code is logged and leaves the texts as they were.
  void SetLocale(std::string code);

  template <class... Arguments>
  std::string Translate(std::string_view key, const Arguments&... arguments) {
    return TranslateWith(key, std::initializer_list<TextArgument>{arguments...});
  }
  std::string TranslateWith(std::string_view key, std::span<const TextArgument> arguments);

 private:
  struct Texts;

  void Load();

  std::vector<std::string> _supportedLocales;
  std::string _folder;
  std::string _locale = "en-US";
  std::unique_ptr<Texts> _texts;
};

}  // namespace engine
