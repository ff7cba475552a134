// A piece of behaviour on a `GameObject`. Override the hooks you need (privately); the engine calls them.
//
// `Awake` runs once the template that holds the component is fully built and wired, whether it is active or not.
// `Start` runs once, when the component is first active, before its first update or contact and before it is drawn.
// The update hooks run only while it is enabled and its object active.
#pragma once

#include <functional>
#include <vector>

#include "engine/base/ref.h"
#include "engine/time/scheduler.h"
#include "engine/tween/tween.h"

namespace engine {

class Collider;
class GameObject;

class Component : public Entity {
 public:
  // Not available in the constructor.
  GameObject& Object() const { return *_object; }
  // A component may be passed wherever an object is wanted.
  operator GameObject&() const { return *_object; }

  // Shows or hides the whole object.
  void SetActive(bool active) const;

  bool IsEnabled() const { return _enabled; }
  void SetEnabled(bool enabled);
  bool IsActiveAndEnabled() const { return _running; }

  // Delayed calls and tweens go on while the object is inactive, and end with the component.
  Timer Invoke(float delay, std::function<void()> call, Clock clock = Clock::Game);
  Timer InvokeRepeating(float delay, float interval, std::function<void()> call, Clock clock = Clock::Game);
  bool IsInvoking() const;
  void CancelInvoke();
  TweenHandle Play(Tween tween) { return PlayTween(*this, std::move(tween)); }

  // Runs up to its first wait at once. Routines stop for good when the object is deactivated.
  Timer StartRoutine(Routine routine);
  void StopAllRoutines();

 private:
  friend class GameObject;
  friend class Physics;
  friend class World;

  virtual void Awake() {}
  virtual void Start() {}
  virtual void OnEnable() {}
  virtual void OnDisable() {}
  // The component's handles still work here.
  virtual void OnDestroy() {}

  // The defaults take the component off that list, so that unused hooks cost nothing.
  virtual void FixedUpdate() { _wants[FixedPass] = false; }
  virtual void Update() { _wants[NormalPass] = false; }
  virtual void LateUpdate() { _wants[LatePass] = false; }

  // Heard by every component on the object of either collider.
  virtual void OnTriggerEnter(Collider& /*other*/) {}
  virtual void OnTriggerExit(Collider& /*other*/) {}

  // The game went to the background, or came back.
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationQuit() {}

  // Follows a change of `_enabled` or of the object's activity.
  void Refresh();

  enum Pass { FixedPass, NormalPass, LatePass, PassCount };

  GameObject* _object = nullptr;
  bool _enabled = true;
  bool _awake = false;
  bool _running = false;
  bool _started = false;
  bool _dying = false;
  bool _wants[PassCount] = {true, true, true};
  bool _listed[PassCount] = {};
  std::vector<Timer> _invocations;
  std::vector<Timer> _routines;
};

}  // namespace engine
