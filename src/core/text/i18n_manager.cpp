/*
 * Creates the translator on first use, with the codes in Constants::LANGUAGES_CODE, and drops it
 * at shutdown; calling Instance after that would build a new one.
 */
#include "core/text/i18n_manager.h"

#include "core/tuning/constants.h"
#include "engine/base/shutdown.h"

namespace core {
namespace {

std::unique_ptr<I18nManager> instance;
const engine::OnShutdown forget([] { instance.reset(); });

}  // namespace

I18nManager::I18nManager()
    : Translator(std::vector<std::string>(Constants::LANGUAGES_CODE.begin(), Constants::LANGUAGES_CODE.end())) {}

I18nManager& I18nManager::Instance() {
  if (!instance) instance.reset(new I18nManager);
  return *instance;
}

}  // namespace core
