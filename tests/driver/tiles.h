// The widgets that a screen repeats under one name, named by which one they are. A widget goes by its handler's name,
// and "Name#2" is the second of that name on screen (driver.h), so a bare number says nothing of what it opens.
#pragma once

#include <string_view>

namespace driver::tiles {

// The store: the day's deals, in the order of their currencies, and the gold packs from the cheapest.
inline constexpr std::string_view DiamondDeal = "DefaultAction";
inline constexpr std::string_view GoldDeal = "DefaultAction#2";
inline constexpr std::string_view VideoDeal = "DefaultAction#3";
inline constexpr std::string_view FirstGoldPack = "ButtonAction";
inline constexpr std::string_view SecondGoldPack = "ButtonAction#2";
inline constexpr std::string_view ThirdGoldPack = "ButtonAction#3";

// The quest screen's second tab; the first is the daily quests'.
inline constexpr std::string_view CareerQuestsTab = "DefaultAction#2";

// The ship catalogue lists the ships in the order of their types; the scout is the fourth.
inline constexpr std::string_view ScoutInfo = "MoreInfoButtonAction#4";

// The briefing's fight key on the second ship's page.
inline constexpr std::string_view SecondShipFight = "FightButton#2";

// The button of an alert that stands over another.
inline constexpr std::string_view UpperAlertButton = "ButtonAction#2";

}  // namespace driver::tiles
