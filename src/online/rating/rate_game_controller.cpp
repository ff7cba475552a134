/*
 * Decides whether to show the rating dialog and notes in the record that it was shown. The answer
 * does not matter here: the note is written as soon as the dialog is up.
 */
#include "online/rating/rate_game_controller.h"

#include "core/hub/game.h"
#include "core/progress/progress.h"
#include "online/analytics/analytics_controller.h"
#include "online/rating/review_prompt.h"
#include "platform/device/device.h"

namespace online {

void RateGameController::ShowRatePrompt() {
  core::Progress& record = core::Record();
  // An empty version means that the player was never asked.
  if (!record.RateAskedVersion.empty() || !record.RateUnlocked()) return;

  // Designated initialisers must follow the order in which Texts declares its fields.
  ReviewPrompt::Show({.Title = core::Tr("AskRateTitle"),
                      .Text = core::Tr("AskRateText"),
                      .Later = core::Tr("AskRateRemindMeLater"),
                      .Never = core::Tr("AskRateNoThanks"),
                      .RateNow = core::Tr("AskRateRateItNow")});
  AnalyticsController::SendCustomEvent("RateAsked");
  record.RateAskedVersion = platform::AppVersion();
  record.RateAskedLastTime = engine::Time::UtcNow();
  core::Persist();
}

}  // namespace online
