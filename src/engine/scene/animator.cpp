/*
 * Holds named makers of tweens and plays one at a time: `SetInteger` finds the state linked to a
 * new value and hands it to `PlayState`, which looks the name up only then.
 */
#include "engine/scene/animator.h"

#include "engine/base/log.h"

namespace engine {

void Animator::AddState(std::string_view name, std::function<Tween()> make) {
  _states[std::string(name)] = std::move(make);
}

void Animator::When(std::string_view parameter, int value, std::string_view state) {
  _parameters[std::string(parameter)].States[value] = state;
}

void Animator::PlayState(std::string_view name) {
  const auto state = _states.find(name);
  if (state == _states.end()) {
    LogBug("there is no animator state named {}", name);
    return;
  }
  _playing.Kill();
  _state = name;
  _playing = Play(state->second());
  // Entered while disabled, a state waits at its start until `OnEnable` resumes it.
  if (!IsActiveAndEnabled()) _playing.Pause();
}

void Animator::SetInteger(std::string_view parameter, int value) {
  Parameter& changed = _parameters[std::string(parameter)];
  // Only a change enters a state, so setting a fresh parameter to 0 does nothing, even with a
  // state linked to 0.
  if (std::exchange(changed.Value, value) == value) return;
  if (const auto state = changed.States.find(value); state != changed.States.end()) PlayState(state->second);
}

int Animator::GetInteger(std::string_view parameter) const {
  const auto found = _parameters.find(parameter);
  return found == _parameters.end() ? 0 : found->second.Value;
}

void Animator::Start() {
  if (_state.empty() && !DefaultState.empty()) PlayState(DefaultState);
}

}  // namespace engine
