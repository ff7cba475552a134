/*
 * Shows the next hint and destroys itself once Close has been called and three seconds have
 * passed. Either may come first, so both lead to CloseView. Work done after 1 second leaves the
 * screen up until 3; work done after 5 closes it at once.
 */
#include "frontend/intro/loading_screen_script.h"

#include "core/text/i18n_manager.h"
#include "core/tuning/constants.h"
#include "engine/ui/text.h"
#include "platform/storage/preference_store.h"

namespace frontend {
namespace {

constexpr auto HintIndexKey = "HintIndex";
constexpr float LeastSeconds = 3;

int TakeNextHint() {
  const int last = platform::Preferences().GetInt(HintIndexKey);
  // Hints count from 1. With eight of them a stored 7 gives 8, and 8 gives 1 again, as does a
  // value out of range.
  const int next = last >= 0 && last < core::Constants::LOADING_SCREEN_NUM_HINTS ? last + 1 : 1;
  platform::Preferences().SetInt(HintIndexKey, next);
  return next;
}

}  // namespace

void LoadingScreenScript::Start() {
  HintText->Value = core::Tr("LoadingScreenText" + std::to_string(TakeNextHint()));
  LoadingText->Value = core::Tr("LoadingScreenBottomLoading");
  const auto timeUp = [this] {
    _stopWatchCompleted = true;
    CloseView();
  };
  Invoke(LeastSeconds, timeUp, engine::Clock::Real);
}

void LoadingScreenScript::Close() {
  _loadingCompleted = true;
  CloseView();
}

void LoadingScreenScript::CloseView() {
  if (_loadingCompleted && _stopWatchCompleted) engine::Destroy(Object());
}

}  // namespace frontend
