// The key of every screen that the game builds, and its scene name.
//
// Code names a screen by its key, never by its text: `SceneController::LoadScene` refuses a literal, and app/scenes.cpp
// must have a builder for every key, in this order, or the build fails. The names are what the driver's `until` and the
// tests read. Stages are loaded by the names that their missions, groups and the arcade give, and have no key.
#pragma once

#include <cstddef>
#include <string_view>

namespace core {

enum class SceneId {
  // First steps
  Intro,
  GDPR,
  IntroAnimation,
  UpdateAvailable,
  WelcomeFirstTime,
  // Home and settings
  NewHome,
  Configuration,
  CanvasTutorialFirstTime,
  // Story and results
  MissionSelection,
  LevelBegin,
  MissionEnd,
  InstantActionEnd,
  ChapterCompleted,
  NewShipAnimation,
  TutShipIncomplete,
  TutShipNewDiagonals,
  TutShipNew3cards,
  // Ships and rewards
  EditShips,
  BuyShips,
  CardUpgraded,
  ModalSetAdditive,
  // Over a run
  GamePaused,
  GameOver,
  InGameHelp,
  // Economy
  Store,
  Achievements,
  DailyReward,
  RaisedLevel,
  SuppliesRecovered,
  GoldMultiplier,
  XPMultiplier,
  OutOfCards,
  OutOfShips,
  OutOfEnergy,
  // Arcade
  ArcadeBegin,
  ArcadeEnd,
  ArcadeEditUsername,
  YesterdayStandings,
  ChallengeAwards,
  YesterdayFriendsStandings,
  Count
};

inline constexpr std::size_t SceneCount = static_cast<std::size_t>(SceneId::Count);

// Whether a table of {Id, ...} entries has one for each of `keys` keys, in the order of the keys.
template <class Entry, std::size_t Size>
consteval bool InKeyOrder(const Entry (&entries)[Size], std::size_t keys) {
  if (Size != keys) return false;
  for (std::size_t at = 0; at < Size; ++at) {
    if (static_cast<std::size_t>(entries[at].Id) != at) return false;
  }
  return true;
}

namespace scene_names {

struct Entry {
  SceneId Id;
  std::string_view Name;
};

inline constexpr Entry Names[] = {
    {SceneId::Intro, "Intro"},
    {SceneId::GDPR, "GDPR"},
    {SceneId::IntroAnimation, "IntroAnimation"},
    {SceneId::UpdateAvailable, "updateAvailable"},
    {SceneId::WelcomeFirstTime, "WelcomeFirstTime"},
    {SceneId::NewHome, "NewHome"},
    {SceneId::Configuration, "Configuration"},
    {SceneId::CanvasTutorialFirstTime, "CanvasTutorialFirstTime"},
    {SceneId::MissionSelection, "MissionSelection"},
    {SceneId::LevelBegin, "LevelBegin"},
    {SceneId::MissionEnd, "MissionEnd"},
    {SceneId::InstantActionEnd, "InstantActionEnd"},
    {SceneId::ChapterCompleted, "ChapterCompleted"},
    {SceneId::NewShipAnimation, "NewShipAnimation"},
    {SceneId::TutShipIncomplete, "TutShipIncomplete"},
    {SceneId::TutShipNewDiagonals, "TutShipNewDiagonals"},
    {SceneId::TutShipNew3cards, "TutShipNew3cards"},
    {SceneId::EditShips, "EditShips"},
    {SceneId::BuyShips, "BuyShips"},
    {SceneId::CardUpgraded, "CardUpgraded"},
    {SceneId::ModalSetAdditive, "ModalSetAdditive"},
    {SceneId::GamePaused, "gamePaused"},
    {SceneId::GameOver, "GameOver"},
    {SceneId::InGameHelp, "InGameHelp"},
    {SceneId::Store, "Store"},
    {SceneId::Achievements, "achievements"},
    {SceneId::DailyReward, "DailyReward"},
    {SceneId::RaisedLevel, "RaisedLevel"},
    {SceneId::SuppliesRecovered, "SuppliesRecovered"},
    {SceneId::GoldMultiplier, "GoldMultiplier"},
    {SceneId::XPMultiplier, "XPMultiplier"},
    {SceneId::OutOfCards, "outOfCards"},
    {SceneId::OutOfShips, "outOfShips"},
    {SceneId::OutOfEnergy, "outOfEnergy"},
    {SceneId::ArcadeBegin, "ArcadeBegin"},
    {SceneId::ArcadeEnd, "ArcadeEnd"},
    {SceneId::ArcadeEditUsername, "ArcadeEditUsername"},
    {SceneId::YesterdayStandings, "YesterdayStandings"},
    {SceneId::ChallengeAwards, "ChallengeAwards"},
    {SceneId::YesterdayFriendsStandings, "YesterdayFriendsStandings"},
};
static_assert(InKeyOrder(Names, SceneCount), "one name for every scene, in the order of the keys");

consteval bool AllDiffer() {
  for (std::size_t a = 0; a < SceneCount; ++a) {
    for (std::size_t b = a + 1; b < SceneCount; ++b) {
      if (Names[a].Name == Names[b].Name) return false;
    }
  }
  return true;
}
static_assert(AllDiffer(), "two scenes of one name");

}  // namespace scene_names

constexpr std::string_view SceneName(SceneId scene) { return scene_names::Names[static_cast<std::size_t>(scene)].Name; }

}  // namespace core
