/*
 * Shows the notifications that are due, earliest first, and drops each from the waiting list.
 */
#include "platform/device/notification_center.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/time/time.h"
#include "platform/device/desktop.h"

namespace platform {

void NotificationCenter::ShowDue() {
  while (!_pending.empty()) {
    const auto next = std::ranges::min_element(_pending, {}, &Notification::FireTime);
    // If the earliest is not due, none is.
    if (next->FireTime > engine::Time::UtcNow()) return;
    if (const auto channel = _channels.find(next->ChannelId); channel != _channels.end()) {
      _desktop.Show(*next, channel->second);
    } else {
      engine::LogBug("No notification channel {}", next->ChannelId);
    }
    // Also removes one without a channel; otherwise the loop would pick it again forever.
    _pending.erase(next);
  }
}

}  // namespace platform
