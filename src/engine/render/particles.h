// Particles. Each one's whole flight follows from its birth, so they cost nothing unless they are drawn, and they
// never touch the game's random numbers.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>

#include "engine/render/drawables.h"

namespace engine {

struct ParticleStyle {
  Picture Source;
  int Burst = 0;          // particles at the start
  float Rate = 0;         // particles a second while emitting
  Vec2 Life{0.4f, 0.7f};  // this and the next two: from, to
  Vec2 Speed{1, 2};
  Vec2 Size{0.2f, 0.3f};
  float EndScale = 0;  // of the size, at the end of life
  Color From;
  Color To = Clear;
  Blend Blending = Blend::Normal;
  Vec3 Direction;  // relative to the object; the scatter is added to it
  Vec3 Scatter{1};
  Vec3 Area;  // half the size of the box that they are born in
  Vec3 Gravity;
  float Drag = 0;
  float Spin = 0;  // up to this many degrees a second, from a random angle
  Clock On = Clock::Game;
};

// The births of one emitter, in the world or in the interface.
class ParticleCloud {
 public:
  struct Particle {
    Vec3 Position;
    float Size;
    float Angle;
    Color Tint;
  };

  ParticleStyle Style;
  // Turns the direction and the picture of the particles born from now on: degrees about y.
  float StartRotation = 0;

  void Emit(int count, Vec3 origin, Quat rotation = {}, Vec3 scale = Vec3(1));
  // Emits at the style's rate for this frame, spread along the way that the emitter came.
  void Stream(Vec3 from, Vec3 to, Quat rotation = {}, Vec3 scale = Vec3(1));
  void ForEach(const std::function<void(const Particle&)>& visit) const;

 private:
  struct Birth {
    double When;
    Vec3 Origin;
    Quat Rotation;
    Vec3 Scale;
    float Angle;
    int Count;
    std::uint64_t Seed;
  };

  std::deque<Birth> _births;
  float _owed = 0;
};

// Particles stay where they were born when the object moves on. The object's scale widens their area and flight.
class ParticleSystem : public Drawable {
 public:
  explicit ParticleSystem(ParticleStyle style) { Cloud.Style = std::move(style); }

  void Emit(int count) { Cloud.Emit(count, Object().Position(), Object().Rotation(), Object().Scale()); }
  void Draw(WorldPass& pass) const override;

  ParticleCloud Cloud;
  bool Emitting = true;

 private:
  void Start() override;
  void LateUpdate() override;

  Vec3 _lastPosition;
};

}  // namespace engine
