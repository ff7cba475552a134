// Particles in the interface: confetti, sparks, flying coins. The style's measures are interface units with y down;
// z is ignored. They start from the widget's centre, on real time, and are not clipped to its box.
#pragma once

#include "engine/render/particles.h"
#include "engine/ui/widget.h"

namespace engine {

class ParticleView : public Widget {
 public:
  ParticleView(Placement place, ParticleStyle style) : Widget(place) {
    Cloud.Style = std::move(style);
    Cloud.Style.On = Clock::Real;
    Cloud.Style.Scatter.z = 0;
  }

  void Emit(int count) { Cloud.Emit(count, {}); }

  ParticleCloud Cloud;
  bool Emitting = true;

 private:
  void Start() override { Emit(Cloud.Style.Burst); }

  void Update() override {
    if (Emitting) Cloud.Stream({}, {});
  }

  void Paint(Painter& painter, const Rect& box) override {
    // Drawn by scaling one size, so that the picture is rasterised once.
    const float full = Cloud.Style.Size.y;
    Cloud.ForEach([&](const ParticleCloud::Particle& particle) {
      const Vec2 center = box.Center() + Vec2(particle.Position);
      const Painter::Scope scope(painter);
      painter.SetBlend(Cloud.Style.Blending);
      painter.Transform(Affine::About(center, Vec2(particle.Size / full), particle.Angle));
      painter.DrawPicture(Cloud.Style.Source, Rect::Around(center, Vec2(full)), particle.Tint);
    });
  }
};

}  // namespace engine
