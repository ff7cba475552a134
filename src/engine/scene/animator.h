// Named states of an object's animation. A state is a tween; its events are that tween's `Call` steps.
//
//   animator.AddState("Open", [&] { return MoveLocalTo(door, top, 0.5f).Call([&] { Opened(); }); });
//   animator.When("Door", 1, "Open");
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/scene/component.h"

namespace engine {

class Animator : public Component {
 public:
  // `make` runs each time the state is entered.
  void AddState(std::string_view name, std::function<Tween()> make);
  // Enters `state` whenever the integer parameter changes to `value`.
  void When(std::string_view parameter, int value, std::string_view state);

  // Leaves the present state where it stands and plays this one from its start.
  void PlayState(std::string_view name);
  const std::string& State() const { return _state; }

  // Parameters start at 0.
  void SetInteger(std::string_view parameter, int value);
  int GetInteger(std::string_view parameter) const;

  // Entered when the animator starts, unless another state was by then.
  std::string DefaultState;

 private:
  struct Parameter {
    int Value = 0;
    std::map<int, std::string> States;
  };

  void Start() override;
  // A disabled or hidden animator stands still.
  void OnEnable() override { _playing.Resume(); }
  void OnDisable() override { _playing.Pause(); }

  std::map<std::string, std::function<Tween()>, std::less<>> _states;
  std::map<std::string, Parameter, std::less<>> _parameters;
  std::string _state;
  TweenHandle _playing;
};

}  // namespace engine
