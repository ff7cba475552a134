/*
 * Shows one entry of a board in its row, with either a medal or the number of its place.
 */
#include "online/arcade/leaderboard_row_script.h"

#include "core/helpers/utils.h"
#include "online/backend/arcade_records.h"

namespace online {
namespace {

constexpr int MedalPlaces = 3;

}  // namespace

void LeaderboardRowScript::Config(const LeaderboardEntry& entry) {
  Position->Value = std::to_string(entry.Place());
  Name->Value = entry.ShownName();
  Score->Value = std::to_string(entry.StatValue);
  if (!entry.Profile.AvatarUrl.empty()) core::Utils::LoadImage(entry.Profile.AvatarUrl, *Avatar);

  // A place alone earns no medal: first place with a score of 50 gets medals/1, but with a score
  // of 0 it keeps the number 1.
  const bool hasMedal = entry.StatValue > 0 && entry.Place() >= 1 && entry.Place() <= MedalPlaces;
  if (hasMedal) Medal->Source = engine::Picture("medals/" + Position->Value);
  Medal->SetActive(hasMedal);
  Position->SetActive(!hasMedal);
}

}  // namespace online
