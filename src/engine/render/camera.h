// The view of the world. A `Camera` shows the enabled `VirtualCamera` of the highest priority (the newest on a tie)
// and glides from one to the next; with none it stays where it is. Cameras move on real time.
#pragma once

#include "engine/scene/game_object.h"

namespace engine {

struct Shot {
  Vec3 Position;
  Quat Rotation;
  float FieldOfView = 60;  // vertical
};

class VirtualCamera : public Component {
 public:
  int Priority = 0;
  float FieldOfView = 60;

  // With a target the object trails it at this offset, closing most of the gap in `Damping` seconds on each axis.
  Ref<GameObject> Follow;
  Vec3 FollowOffset;
  Vec3 Damping;

  // With a target the object turns towards it.
  Ref<GameObject> LookAt;
  Vec3 LookOffset;

  // A hand-held sway; raise both for a shake.
  float NoiseAmplitude = 0;
  float NoiseFrequency = 1;

 private:
  friend class Camera;

  void OnEnable() override;
  void OnDisable() override;
  Shot Advance();

  bool _placed = false;
  float _noisePhase = 0;
};

class Camera : public Component {
 public:
  // The newest enabled camera, or null: then no world is drawn.
  static Camera* Main();

  Mat4 View() const;
  Mat4 Projection() const;
  // Where a world point appears, in interface units.
  Vec2 WorldToCanvas(Vec3 point) const;
  // The part of the screen that the world is seen in, in interface units.
  Rect Frame() const;

  float FieldOfView = 60;
  float BlendSeconds = 0.6f;
  // Things fade out between these distances, and are not drawn beyond.
  float FadeStart = 80;
  float FadeEnd = 100;
  // The world is seen only in the screen's column, where the interface stands, rather than across the whole screen.
  bool KeepsToColumn = false;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void Start() override { LateUpdate(); }
  void LateUpdate() override;

  Ref<VirtualCamera> _live;
  bool _hasShot = false;
  Shot _blendFrom;
  float _blend = 1;
};

// The two matrices of a view, for cameras of other kinds.
Mat4 ViewMatrix(Vec3 position, Quat rotation);
Mat4 Perspective(float fieldOfView, float aspect);

}  // namespace engine
