/*
 * Turns the two switches of the current progress into one mixer snapshot and moves to it over a
 * short transition.
 */
#include "core/audio/mixer_controller.h"

#include "core/hub/game.h"
#include "core/progress/player_status.h"

namespace core {
namespace {

constexpr float TimeToReach = 0.1f;

}  // namespace

void MixerController::UpdateMixerSettings() {
  const Progress* progress = Status().currentProgress();
  if (!progress) return;
  // Music picks the row and effects the column: music on with effects off is [1][0], SnapshotNoFX.
  constexpr engine::MixerSnapshot byMusicAndEffects[2][2] = {{SnapshotNoMusicNoFX, SnapshotNoMusic},
                                                             {SnapshotNoFX, SnapshotDefault}};
  engine::AudioMixer::TransitionTo(byMusicAndEffects[progress->MusicEnabled][progress->FXEnabled], TimeToReach);
}

}  // namespace core
