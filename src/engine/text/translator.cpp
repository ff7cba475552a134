/*
 * Holds one locale's JSON object in memory and answers lookups from it. The first lookup loads the
 * file if SetLocale has not; a later load replaces the texts as a whole. Plural forms are chosen
 * here, and placeholders are left to FormatTextWith.
 */
#include "engine/text/translator.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/base/assets.h"
#include "engine/base/errors.h"
#include "engine/base/log.h"

namespace engine {
namespace {

struct PluralForm {
  const char* operator()(const std::string&) const { return "zero"; }
  // The sign is ignored and fractions are "other": -1 gives "one", 1.5 gives "other". A flag
  // counts as 0 or 1.
  const char* operator()(auto number) const {
    const double amount = std::abs(static_cast<double>(number));
    if (amount == 0) return "zero";
    return amount == 1 ? "one" : "other";
  }
};

}  // namespace

struct Translator::Texts {
  nlohmann::json ByKey;
};

Translator::Translator(std::vector<std::string> supportedLocales, std::string folder)
    : _supportedLocales(std::move(supportedLocales)), _folder(std::move(folder)) {}

Translator::~Translator() = default;

void Translator::SetLocale(std::string code) {
  const bool supported = std::ranges::find(_supportedLocales, code) != _supportedLocales.end();
  // Must run before `_locale` changes, because Load takes its path from it.
  if (!supported && !_texts) Load();  // Better the default language than bare keys.
  _locale = std::move(code);
  if (supported) {
    Load();
  } else {
    LogWarning("Missing: locale [{}] not found in supported list", _locale);
  }
}

void Translator::Load() {
  const std::string path = _folder + _locale + ".json";
  // With exceptions off, broken JSON yields a discarded value, which is no object either, so both
  // cases end in the same error. The old texts stay until the new ones have passed.
  auto byKey = nlohmann::json::parse(ReadAsset(path), nullptr, false);
  if (!byKey.is_object()) throw FatalError(path + " does not hold a JSON object");
  _texts = std::make_unique<Texts>(Texts{std::move(byKey)});
}

std::string Translator::TranslateWith(std::string_view key, std::span<const TextArgument> arguments) {
  if (!_texts) Load();
  auto text = _texts->ByKey.find(key);
  if (text == _texts->ByKey.end()) {
    LogBug("Missing translation for:{}", key);
    return std::string(key);
  }
  if (text->is_object()) {
    const char* form = arguments.empty() ? "zero" : std::visit(PluralForm(), arguments.front().Value);
    if (!text->contains(form)) {
      LogBug("Missing singPlurKey:{} for:{}", form, key);
      return std::string(key);
    }
    text = text->find(form);
  }
  // Throws if the member is not a string.
  const auto& pattern = text->get_ref<const std::string&>();
  return arguments.empty() ? pattern : FormatTextWith(pattern, arguments);
}

}  // namespace engine
