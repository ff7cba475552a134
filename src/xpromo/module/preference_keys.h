// What the module keeps in the device's preferences.
#pragma once

namespace xpromo {

// The folder name of the last full-screen promotion.
inline constexpr auto LastShownGlobalPromo = "vcp_lastShownGlobalPromo";
// 1 from the arrival of a changed configuration until the list is opened from the drawer.
inline constexpr auto JsonHasChanged = "vcp_jsonHasChanged";
// When the drawer's mark shows again, in 100 ns since the year 1.
inline constexpr auto LastNotification = "vcp_lastNotification";

}  // namespace xpromo
