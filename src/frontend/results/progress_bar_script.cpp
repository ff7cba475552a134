/*
 * Plays a gain of experience as a bar that fills once for each raised level and then up to the
 * share reached in the last one. SetupView stores the status that PointsAnimation reads, so it
 * comes first.
 */
#include "frontend/results/progress_bar_script.h"

#include "core/audio/sound_fx_manager.h"
#include "core/text/i18n_manager.h"
#include "engine/tween/tweens.h"

namespace frontend {
namespace {

constexpr float SecondsPerLevel = 1;

}  // namespace

void ProgressBarScript::SetupView(const core::XpProgressionStatusStruct& xpStatus) {
  _xpStatus = xpStatus;
  // A sequence still running would go on writing over the fill set below.
  _progressSequence.Kill();
  const core::XpLevelStatusStruct& reached = xpStatus.CurrentlevelStatus;
  NextPoints->Value = reached.IsTopLevel() ? core::Tr("EndProgresBarTop")
                                           : core::Tr("EndProgresBarNext", reached.MissingPointsNextLevel());
  ProgressView->FillAmount = xpStatus.InitialLevelStatus.Fraction();
}

// With a start at 0.4, two raised levels and an end at 0.25, the bar runs 0.4 to 1, 0 to 1 and 0
// to 0.25, in three seconds.
void ProgressBarScript::PointsAnimation() {
  const auto fillTo = [this](float share) {
    return engine::FieldTo(*ProgressView, ProgressView->FillAmount, share, SecondsPerLevel);
  };
  engine::Tween sequence;
  for (size_t i = 0; i < _xpStatus.RaisedLevels.size(); ++i)
    sequence.Then(fillTo(1)).Call([this] { CelebrateLevel(); });
  sequence.Then(fillTo(_xpStatus.CurrentlevelStatus.Fraction()));

  _progressSequence.Kill();
  _progressSequence = Play(sequence.RealTime());
}

void ProgressBarScript::CelebrateLevel() {
  // Emptied here so that the next fill starts from zero.
  ProgressView->FillAmount = 0;
  core::SoundFxManager::PlayClip("sounds/FX/LevelUp");
  Play(engine::PunchScale(Object(), 0.06f, 0.5f).RealTime());
}

}  // namespace frontend
